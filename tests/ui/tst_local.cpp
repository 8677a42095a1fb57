/*
 * Qt Test checks for the wall of zone tiles: how houses are laid out, how the house list is parsed
 * and stored, and how a controller's reply ends up as text and colour on a tile. Replies are
 * mostly synthetic: a builder appends fields in wire order and packs them,
 * QueryLocalRoomListRequest::read unpacks the bytes, and LocalHouseRoom::zoneOf turns a parsed
 * record into what a LocalItem shows. Truncated copies of such replies check that partial data is
 * cut back to whole values. The tests share the local monitor and Device state, which is renewed
 * around each run.
 */
#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "LocalMonitor.h"
#include "LocalView.h"
#include "QueryLocalRoomListRequest.h"
#include "SavedSignIns.h"
#include "TestSuites.h"

namespace {
// A zone query reply built field by field, as a controller packs it.
struct ReplyBuilder {
    // These two header fields must stay first, because bytes() fills them by index.
    QList<Field> fields{Dictory::clone("messageCode"), Dictory::clone("size")};
    int zones = 0;
    // Appends one zone's record and counts it. Add every zone before calling lists(), since the
    // lists follow all the records and hold one value for each zone counted so far.
    ReplyBuilder &zone(const QString &serial, const QString &temp, const QString &wet, const QString &light,
        const QString &comm = QStringLiteral("1"), const QString &control = QStringLiteral("0"))
    {
        QList<Field> record = QueryRoomListRequest::recordFields();
        // Fields the caller does not set below are packed as "0" instead of whatever the cloned
        // field holds.
        for (Field &f : record)
            f.setStringData(QStringLiteral("0"));
        record[ZoneRecord::serial].setStringData(serial);
        record[ZoneRecord::name].setStringData(QStringLiteral("番茄区"));
        record[ZoneRecord::temprature].setStringData(temp);
        record[ZoneRecord::wet].setStringData(wet);
        record[ZoneRecord::light].setStringData(light);
        record[ZoneRecord::comm_status].setStringData(comm);
        record[ZoneRecord::control_type].setStringData(control);
        fields << record;
        // The comma operator finishes the append before last() is evaluated, so the value goes
        // into the field just added.
        for (int i = 0; i < 15; ++i)
            fields << Dictory::clone("gndtemp"), fields.last().setStringData(QStringLiteral("0"));
        ++zones;
        return *this;
    }
    // Lists 1 to n, each value of list l for zone z being `value(l, z)`.
    ReplyBuilder &lists(int n, const std::function<QString(int, int)> &value)
    {
        // The order is list by list, not zone by zone. With 3 zones, the three values of list 1
        // come first, then the three of list 2. Lists count from 1, but z counts from 0.
        for (int l = 1; l <= n; ++l)
            for (int z = 0; z < zones; ++z) {
                fields << Dictory::clone(l == ZoneExtraLists::valveTimes ? "lldata" : "ldata");
                fields.last().setStringData(value(l, z));
            }
        return *this;
    }
    // The zone count is written only here, once all zones are known. Without a call to lists(),
    // the result ends right after the last record, which the truncation test uses to measure
    // record lengths.
    QByteArray bytes()
    {
        fields[0].setStringData(QStringLiteral("009"));
        fields[1].setNonStringData(zones);
        return MessageUtil::pack(fields);
    }
};

} // namespace

// Each slot with a _data twin runs once per row of that table, and QFETCH reads the row's columns
// by name.
class TestLocal : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so no row sees monitor
    // state left by an earlier one. cleanup() runs afterwards even when a check failed.
    void init() { freshLocalMonitor(); }
    void cleanup() { Device::reset(); }

    void wallPlacesHousesWithoutGapsOrOverlaps_data()
    {
        // Zones flow along a row and wrap at the last column. In "2,2,2" with 5 columns, the third
        // house needs two cells but only column 4 is free, so it moves down whole to row 1. In
        // "7,3" the first house leaves columns 2 to 4 free on its second row, and the three zones
        // fit there exactly, while the 4 zones of "7,4" do not.
        QTest::addColumn<std::vector<int>>("zones");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<QList<int>>>("places"); // column, row, rows
        QTest::newRow("2,2,2") << std::vector<int>{2, 2, 2} << 5
                               << QList<QList<int>>{{0, 0, 1}, {2, 0, 1}, {0, 1, 1}};
        QTest::newRow("7,4") << std::vector<int>{7, 4} << 5 << QList<QList<int>>{{0, 0, 2}, {0, 2, 1}};
        QTest::newRow("10,1") << std::vector<int>{10, 1} << 5 << QList<QList<int>>{{0, 0, 2}, {0, 2, 1}};
        QTest::newRow("7,3 beside the last row")
            << std::vector<int>{7, 3} << 5 << QList<QList<int>>{{0, 0, 2}, {2, 1, 1}};
        QTest::newRow("no zones take no place") << std::vector<int>{
            3, 0, -4, 2} << 5 << QList<QList<int>>{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {3, 0, 1}};
        QTest::newRow("one column") << std::vector<int>{2, 1} << 1 << QList<QList<int>>{{0, 0, 2}, {0, 2, 1}};
    }
    void wallPlacesHousesWithoutGapsOrOverlaps()
    {
        QFETCH(std::vector<int>, zones);
        QFETCH(int, columns);
        QFETCH(QList<QList<int>>, places);
        const auto got = LocalWall::place(zones, columns);
        QCOMPARE(int(got.size()), int(places.size()));
        QSet<std::pair<int, int>> cells;
        for (size_t i = 0; i < got.size(); ++i) {
            QCOMPARE((QList<int>{got[i].column, got[i].row, got[i].rows}), places[int(i)]);
            // A negative zone count occupies no cell, just like zero, so the loop is skipped for
            // it. Otherwise cell k lies k % columns to the right and k / columns down from the
            // house's corner.
            for (int k = 0; k < std::max(0, zones[i]); ++k) {
                const int c = got[i].column + k % columns, r = got[i].row + k / columns;
                QVERIFY2(c < columns && !cells.contains({c, r}), "tiles overlap or leave the wall");
                cells.insert({c, r});
            }
        }
    }

    void columnsAndBlockGeometry()
    {
        // The expected values match whole tiles of 360 pixels: 1920 / 360 is 5.3, giving 5, and
        // 1366 / 360 is 3.8, giving 3. The block width below agrees, as 5 * 360 is 1800.
        QCOMPARE(LocalWall::columnsFor(1920), 5);
        QCOMPARE(LocalWall::columnsFor(1366), 3);
        QCOMPARE(LocalWall::columnsFor(1080), 3);
        QCOMPARE(LocalWall::columnsFor(300), 1); // always one column
        LocalHouseRoom block(0, 1, nullptr);
        // Seven zones in five columns fill one row and put two tiles on a second, so tile 5 is
        // back at the left edge and the sequence numbers restart at 0.
        block.setRoom(
            LocalRoom{QStringLiteral("棚"), QStringLiteral("not a host!"), QStringLiteral("1"), {}, {}, 7, 0},
            5, 2);
        QCOMPARE(block.height(), 800);
        QCOMPARE(block.width(), 1800);
        QCOMPARE(block.property("y").toInt(), 390);
        QCOMPARE(int(block.roomarray().size()), 7);
        QList<int> sequences;
        for (LocalItem *t : block.roomarray())
            sequences << t->sequence();
        QCOMPARE(sequences, (QList<int>{0, 1, 2, 3, 4, 0, 1}));
        QCOMPARE(block.roomarray()[5]->property("x").toInt(), 10);
        QCOMPARE(block.roomarray()[5]->property("y").toInt(), 380);
        QCOMPARE(block.roomarray()[6]->firstColor(), QStringLiteral("#00FF00"));
        // An address that is no plain host is never asked.
        QVERIFY(!block.polling());
    }

    void houseListFile()
    {
        // The entries have different tag names and still all count. Their attributes cover a
        // fraction (3.9 is cut to 3), text where a number belongs (read as 0) and a huge count
        // (limited to kMaxZones).
        const QByteArray xml
            = "<?xml version=\"1.0\"?><list><a ip=\"127.0.0.9\" name=\"一号\" port=\"3550\" user=\"u\" "
              "password=\"pw\" housetype=\"3\" zone=\"3.9\"/><b name=\"二号\" housetype=\"x\"/>"
              "<c zone=\"1e12\" port=\"80/../x\" ip=\"a.example/evil\"/></list>";
        const auto rooms = LocalConfig::parse(xml);
        QVERIFY(rooms);
        QCOMPARE(int(rooms->size()), 3);
        QCOMPARE((*rooms)[0].zonesize, 3);
        QCOMPARE((*rooms)[0].housetype, 3);
        QCOMPARE((*rooms)[0].pass, QStringLiteral("pw"));
        QCOMPARE((*rooms)[1].zonesize, 0); // no zone attribute: no tile
        QCOMPARE((*rooms)[1].housetype, 0);
        QCOMPARE((*rooms)[2].zonesize, LocalConfig::kMaxZones);
        QCOMPARE(LocalConfig::reachablePort((*rooms)[0]), std::optional<int>(3550));
        // No port is given for an entry without address and port, for one whose address or port
        // carries a path, or for a number above the 16-bit limit of 65535.
        QVERIFY(!LocalConfig::reachablePort((*rooms)[1]));
        QVERIFY(!LocalConfig::reachablePort((*rooms)[2]));
        QVERIFY(!LocalConfig::reachablePort(
            {{}, QStringLiteral("127.0.0.9"), QStringLiteral("70000"), {}, {}, 1, 0}));
        // The stored form drops the password attribute but keeps all three entries and their
        // names, and it can be parsed again. Malformed XML yields an empty optional from both
        // functions.
        const auto stored = LocalConfig::forStorage(xml);
        QVERIFY(stored && !stored->contains("password") && stored->contains("一号"));
        QCOMPARE(int(LocalConfig::parse(*stored)->size()), 3);
        QVERIFY(!LocalConfig::parse("<list><a></list>"));
        QVERIFY(!LocalConfig::forStorage("<list><a></list>"));
    }

    void listPathIsOneSegment_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("blank and slash") << QStringLiteral("a b/c");
        QTest::newRow("dot segment") << QStringLiteral("..");
        QTest::newRow("climbing") << QStringLiteral("../../etc");
        QTest::newRow("chinese") << QStringLiteral("张三");
    }
    void listPathIsOneSegment()
    {
        QFETCH(QString, code);
        AppFixture f;
        CommonInformation::get().setOrvelAddr(QStringLiteral("127.0.0.2"));
        const QUrl url = LocalView::listUrl(code);
        // Percent-encoding leaves dots as they are, so ".." could not be made harmless by
        // encoding; the result is an empty URL instead.
        if (code == QLatin1String("..")) {
            QVERIFY(url.isEmpty()); // a dot segment names no list
            return;
        }
        // The path is split while still encoded, so a slash inside the code stays as %2F and does
        // not add a segment. For "a b/c" the parts are an empty string, "localrooms", "a%20b%2Fc"
        // and the file name. Splitting the decoded path would give five parts.
        const QStringList parts = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[1], QStringLiteral("localrooms"));
        QCOMPARE(parts[3], QStringLiteral("localhouseconfig.xml"));
        QCOMPARE(QUrl::fromPercentEncoding(parts[2].toUtf8()), code);
    }

    void tileTexts_data()
    {
        QTest::addColumn<int>("housetype");
        QTest::addColumn<QStringList>("record"); // temp, wet, light, comm, control, radiation
        QTest::addColumn<QStringList>("shown"); // temperature, wet, light, online, status
        QTest::addColumn<QStringList>("colors");
        const QString w = QStringLiteral("#FFFFFF"), r = QStringLiteral("#FF0000"),
                      y = QStringLiteral("#FFFF00");
        // Readings are in tenths, so 235 shows as 23.5 and 250 as 25 with no trailing zero. 65535
        // marks a fault and turns the label red. Any nonzero comm value tried here counts as
        // online, and the unknown control value 9 falls back to automatic. The radiation of 956 is
        // ignored for house type 0.
        QTest::newRow("plain") << 0 << QStringList{"235", "681", "22005", "1", "0", "956"}
                               << QStringList{"温度:23.5℃", "湿度:68.1%", "光照:22005lux", "在线", "自动"}
                               << QStringList{w, w, w, w, w};
        QTest::newRow("whole and faults") << 0 << QStringList{"250", "65535", "65535", "0", "1", "1"}
                                          << QStringList{"温度:25℃", "湿度:故障", "光照:故障", "离线", "手动"}
                                          << QStringList{w, r, r, r, r};
        // For house type 3 the light label shows radiation in hundredths, 956 becoming 9.56, and
        // the record's own light value of 100 is not used.
        QTest::newRow("torvane radiation")
            << 3 << QStringList{"65535", "700", "100", "7", "2", "956"}
            << QStringList{"温度:故障", "湿度:70%", "光照:9.56w/m^2", "在线", "临控"}
            << QStringList{r, w, w, w, y};
        QTest::newRow("torvane fault") << 3 << QStringList{"1", "1", "1", "1", "9", "65535"}
                                       << QStringList{"温度:0.1℃", "湿度:0.1%", "光照:故障", "在线", "自动"}
                                       << QStringList{w, w, r, w, w};
    }
    void tileTexts()
    {
        QFETCH(int, housetype);
        QFETCH(QStringList, record);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, colors);
        // Radiation is not part of the zone record: it travels in list 4, while the other ten
        // lists hold "0".
        const QByteArray reply
            = ReplyBuilder{}
                  .zone(QStringLiteral("2"), record[0], record[1], record[2], record[3], record[4])
                  .lists(11, [&](int l, int) { return l == 4 ? record[5] : QStringLiteral("0"); })
                  .bytes();
        const auto parsed = QueryLocalRoomListRequest::read(reply);
        QVERIFY(parsed);
        LocalItem tile(10, 0, 0, nullptr);
        tile.setZone(LocalHouseRoom::zoneOf({QStringLiteral("一号棚"), QStringLiteral("127.0.0.9"),
                                                QStringLiteral("3550"), {}, {}, 1, housetype},
            *parsed, 0));
        // The number in the title is the record's serial, "2", not its index 0 in the reply.
        QCOMPARE(tile.lbname->text(), QStringLiteral("一号棚2区"));
        const QList<LabelValue *> labels{tile.temperature, tile.wet, tile.light, tile.online, tile.status};
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i]->text(), shown[i]);
            QCOMPARE(labels[i]->color(), colors[i]);
        }
        QCOMPARE(tile.zone()->port, 3550);
    }

    void cutRepliesShowOnlyWholeRecords()
    {
        ReplyBuilder b;
        b.zone("1", "200", "500", "10").zone("2", "210", "510", "11").zone("3", "220", "520", "12");
        const QByteArray whole
            = b.lists(11, [](int l, int z) { return QString::number(l * 10 + z); }).bytes();
        const auto all = QueryLocalRoomListRequest::read(whole);
        QCOMPARE(all->held, 3);
        QCOMPARE(all->extra.list(11).size(), 3);
        // Cut inside the second record: only the first is held, no list is read.
        const qsizetype one = ReplyBuilder{}.zone("1", "200", "500", "10").bytes().size();
        const qsizetype two
            = ReplyBuilder{}.zone("1", "200", "500", "10").zone("2", "210", "510", "11").bytes().size();
        const auto cut = QueryLocalRoomListRequest::read(whole.left((one + two) / 2));
        QVERIFY(cut);
        QCOMPARE(cut->held, 1);
        QVERIFY(cut->extra.list(1).isEmpty());
        // A reply that ends before or inside its zone count says nothing of the zones.
        for (const qsizetype at : {3, 4}) {
            const auto uncounted = QueryLocalRoomListRequest::read(whole.left(at));
            QVERIFY(uncounted && !uncounted->counted && uncounted->held == 0 && !uncounted->complete());
        }
        // A cut list keeps only the values that it holds.
        const auto shortList = QueryLocalRoomListRequest::read(whole.left(whole.size() - 2));
        QCOMPARE(shortList->held, 3);
        QCOMPARE(shortList->extra.list(11).size(), 2);

        // Records of a real controller's reply with Chinese names still give their 11 lists.
        standin::Farm farm = standin::demoFarm(QStringLiteral("127.0.0.1"), 3550, QStringLiteral("127.0.0.2"),
            QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
        const auto real = QueryLocalRoomListRequest::read(
            farm.zoneQueryReply(farm.houses[1], QDateTime(QDate(2026, 6, 1), QTime(12, 0))));
        QCOMPARE(real->held, 3);
        for (int l = 1; l <= 11; ++l)
            QCOMPARE(real->extra.list(l).size(), 3);
        // Asking for a list beyond the eleventh gives an empty list.
        QVERIFY(real->extra.list(12).isEmpty());
    }
};
// The class uses Q_OBJECT in a source file, so its moc output has to be included after the full
// class definition; Qt Test finds the slots through that metaobject.
TW_TEST_SUITE(TestLocal);
#include "tst_local.moc"
