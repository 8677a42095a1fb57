#include "Fixture.h"
#include "HouseTypeUtils.h"
#include "TestSuites.h"

namespace {

// A zone query reply read back field by field, as the client reads it.
struct Zones {
    QList<QStringList> records; // 27 fields, then 3 x 5 soil fields
    QList<QStringList> lists; // the 16 trailing lists
    qsizetype end = 0;
};

// Walks the reply with one running offset: parseFromString takes it and returns where the next
// field starts. The wire order is the code, the count n, n records and then the lists, so one name
// out of place shifts everything read after it.
Zones parseZones(const QString &replyWithLead)
{
    // These strings go to Dictory::clone as they stand, so their spelling is part of the lookup.
    // The positions also fix the Record indices below. With fewer than 27 names the array would
    // end in null pointers.
    static const char *const record[27] = {"serial", "name", "temprature", "wet", "light", "innet_status",
        "innet_percent", "outnet_status", "outnet_percent", "sidewin_status", "sidewin_percent",
        "skywin_status", "skywin_percent", "inwarm_status", "inwarm_percent", "water_status",
        "switcher_status", "comm_status", "control_type", "side3value", "manual_water", "onebyte0",
        "air_temp", "air_wet", "air_light", "wind_speed", "has_rain"};
    static const char *const soil[5] = {"gndtemp", "gndwet", "gndec", "gndsalt", "gndtds"};
    // A list is known by its position alone, since the prototypes repeat. Index 10, for example,
    // is the first "lldata", whose value for one zone is itself several numbers joined by "^".
    static const char *const lists[16] = {"ldata", "ldata", "ldata", "ldata", "ldata", "ldata", "ldata",
        "ldata", "ldata", "ldata", "lldata", "ec", "ph", "lldata", "ldata", "ldata"};
    // Offsets count bytes, not characters, so the text is converted before parsing. A name such as
    // 东区番茄 is 4 characters but 12 bytes in UTF-8.
    const QByteArray reply = replyWithLead.mid(1).toUtf8();
    Zones z;
    qsizetype at = 0;
    // The code is read only to move the offset past it.
    Field f = Dictory::clone("messageCode");
    at = f.parseFromString(reply, at);
    Field size = Dictory::clone("size");
    at = size.parseFromString(reply, at);
    // A count that is no number gives 0, and then neither records nor list values are read.
    const int n = size.getData().toInt();
    for (int i = 0; i < n; ++i) {
        QStringList r;
        for (const char *name : record) {
            Field x = Dictory::clone(name);
            at = x.parseFromString(reply, at);
            r << x.getData();
        }
        for (int p = 0; p < 3; ++p)
            for (const char *name : soil) {
                Field x = Dictory::clone(name);
                at = x.parseFromString(reply, at);
                r << x.getData();
            }
        z.records << r;
    }
    for (const char *kind : lists) {
        QStringList values;
        // An older controller may end its reply after any whole list, so the remaining bytes are
        // checked once before each list. With no zones there is nothing to read for a list.
        if (n > 0 && at < reply.size())
            for (int i = 0; i < n; ++i) {
                Field x = Dictory::clone(kind);
                at = x.parseFromString(reply, at);
                values << x.getData();
            }
        // A list that was not sent is added empty, which keeps the later indices in place and the
        // total at 16.
        z.lists << values;
    }
    z.end = at == reply.size() ? -1 : at; // -1: the reply was read to its last byte
    return z;
}

// Reads the fields of a reply (after its leading character) by prototype name.
QStringList fields(const QString &replyWithLead, const QList<const char *> &names)
{
    const QByteArray reply = replyWithLead.mid(1).toUtf8();
    QStringList out;
    qsizetype at = 0;
    // The names must be the reply's first fields in their order, since nothing can be skipped.
    // Trailing fields may be left out: signInServerError reads two of the five that signIn reads.
    for (const char *name : names) {
        Field f = Dictory::clone(name);
        at = f.parseFromString(reply, at);
        out << f.getData();
    }
    return out;
}

// Positions in a parsed record, counted from Serial = 0 in the order of the name array in
// parseZones. Soil fields start at 27 with five for each probe, so the third probe's temperature
// is 27 + 2 x 5 = 37.
enum Record {
    Serial,
    Name,
    Temp,
    Wet,
    Light,
    SkyStatus = 11,
    Comm = 17,
    Control = 18,
    Side3 = 19,
    Probe3Temp = 37
};

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills the table for the slot of the same
// name, which then runs once for each row.
class TestStandInMessages : public QObject {
    Q_OBJECT
private slots:
    void zoneQueryLayout()
    {
        Fixture f;
        QVERIFY(f.started);
        const Zones z = parseZones(f.request(zoneQuery(QStringLiteral("wanggong"))));
        // Checked first, because an offset that stops short of the end means the fields below may
        // have been read from the wrong places.
        QCOMPARE(z.end, -1);
        QCOMPARE(z.records.size(), 4);
        QStringList serials, names;
        for (const QStringList &r : z.records) {
            QCOMPARE(r.size(), 27 + 15);
            serials << r[Serial];
            names << r[Name];
        }
        QCOMPARE(serials, QStringList({"1", "2", "3", "4"}));
        QCOMPARE(names, QStringList({"东区番茄", "西区黄瓜", "育苗区", "南区辣椒"}));
        QCOMPARE(z.records[0][Comm], "1");
        QCOMPARE(z.records[3][Comm], "0"); // offline zone
        QCOMPARE(z.records[1][Control], "1"); // manual
        QCOMPARE(z.records[2][Wet], "65535"); // failed sensor
        QCOMPARE(z.records[2][Probe3Temp], "65535");
        for (const QStringList &r : z.records) {
            const int tenths = r[Temp].toInt();
            // Readings from 101 to 399 pass, which is 10.1 to 39.9 in whole units. The 65535 of a
            // failed sensor would not, so the third zone's air temperature must still be good
            // although its humidity is not.
            QVERIFY2(tenths > 100 && tenths < 400, qPrintable(r[Temp]));
        }
        QCOMPARE(z.lists.size(), 16);
        for (const QStringList &l : z.lists)
            QCOMPARE(l.size(), 4);
        QCOMPARE(z.lists[10][0].split(QLatin1Char('^')).size(), 10); // ten valve run times
    }

    void zoneQueryOfOtherControllers()
    {
        Fixture f;
        // The tomato factory: temporary control, a second screen padded with blanks, a failed radiation
        // sensor.
        const Zones tomato = parseZones(f.request(zoneQuery(QStringLiteral("lisi")), 3551));
        QCOMPARE(tomato.end, -1);
        QCOMPARE(tomato.records.size(), 3);
        QCOMPARE(tomato.records[1][Control], "2");
        // The padding blank is part of the value, so it has to survive the parsing untrimmed.
        QCOMPARE(tomato.records[1][Side3], " 35");
        QCOMPARE(tomato.records[2][SkyStatus], "2");
        QCOMPARE(tomato.lists[3][2], "65535");
        // The strawberry house's older controller sends only the first seven lists.
        const Zones strawberry = parseZones(f.relay(1000002, zoneQuery(QStringLiteral("zhoumin"))));
        QCOMPARE(strawberry.end, -1);
        QCOMPARE(strawberry.records.size(), 2);
        // Index 6 is the seventh list and the last with values. Together with the end of -1 this
        // shows that the reply stops exactly there.
        QCOMPARE(strawberry.lists[6].size(), 2);
        QVERIFY(strawberry.lists[7].isEmpty());
        // A user the house does not know sees no zones.
        const Zones none = parseZones(f.request(zoneQuery(QStringLiteral("nobody"))));
        // With a count of 0 parseZones reads nothing more, so -1 here means that the reply ends
        // right after its count.
        QCOMPARE(none.end, -1);
        QVERIFY(none.records.isEmpty());
    }

    void readingsMoveWithTheClock()
    {
        Fixture f;
        const QString user = QStringLiteral("wanggong");
        const Zones first = parseZones(f.request(zoneQuery(user)));
        // Two queries at the same clock time must agree, or the differences checked below would
        // not show that the clock causes them.
        QCOMPARE(parseZones(f.request(zoneQuery(user))).records, first.records);
        // Three hours in milliseconds.
        f.clock.advance(3 * 3600 * 1000);
        const Zones later = parseZones(f.request(zoneQuery(user)));
        QVERIFY(later.records[0][Temp] != first.records[0][Temp]);
        QVERIFY(later.records[0][Light] != first.records[0][Light]);
        // An offline zone keeps its last readings.
        QCOMPARE(later.records[3][Temp], first.records[3][Temp]);
        QCOMPARE(later.records[3][Light], first.records[3][Light]);
        // Noon is warmer and brighter than night.
        f.clock.setNow(QDateTime(QDate(2026, 6, 1), QTime(2, 0)));
        const Zones night = parseZones(f.request(zoneQuery(user)));
        f.clock.setNow(QDateTime(QDate(2026, 6, 1), QTime(14, 0)));
        const Zones noon = parseZones(f.request(zoneQuery(user)));
        // The margin rules out a mere wobble: with 180 at night, noon must read at least 211.
        QVERIFY(noon.records[0][Temp].toInt() > night.records[0][Temp].toInt() + 30);
        QCOMPARE(night.records[0][Light], "0");
        QVERIFY(noon.records[0][Light].toInt() > 20000);
    }

    // Each row streams its values in column order, and their types must match the columns, hence
    // qint64(0) instead of a plain 0. Qt Test turns the string literals into QString.
    void signIn_data()
    {
        QTest::addColumn<qint64>("remote"); // 0: house 1 directly
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("expected"); // code, user type, house type, house id
        const QList<const char *> reply = {"messageCode", "responseCode", "usertype", "housetype", "houseid"};
        QTest::newRow("worker") << qint64(0) << "wanggong"
                                << "wang123" << QStringList{"040", "00", "0", "1", "1"};
        QTest::newRow("supervisor") << qint64(0) << "admin"
                                    << "lvye01" << QStringList{"040", "00", "1", "1", "1"};
        QTest::newRow("visitor") << qint64(0) << "guest"
                                 << "kan123" << QStringList{"040", "00", "2", "1", "1"};
        // A refusal carries user type 0, the same as a worker's, so only the response code 01
        // tells them apart. House type and id are filled in all the same.
        QTest::newRow("wrong password") << qint64(0) << "wanggong"
                                        << "wang124" << QStringList{"040", "01", "0", "1", "1"};
        QTest::newRow("capitals") << qint64(0) << "wanggong"
                                  << "WANG123" << QStringList{"040", "01", "0", "1", "1"};
        QTest::newRow("unknown") << qint64(0) << "nobody"
                                 << "x" << QStringList{"040", "01", "0", "1", "1"};
        QTest::newRow("relayed type 7") << qint64(1000001) << "chenjie"
                                        << "chen789" << QStringList{"040", "00", "0", "7", "3"};
        // The user and password of the row above, sent to another house: users belong to one
        // house, and the reply names the house that answered, type 2 and id 4.
        QTest::newRow("relayed other house's user") << qint64(1000002) << "chenjie"
                                                    << "chen789" << QStringList{"040", "01", "0", "2", "4"};
    }
    void signIn()
    {
        QFETCH(qint64, remote);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QStringList, expected);
        Fixture f;
        // Inside the class the plain name finds this slot, so the leading colons are needed to
        // reach the helper that builds the message.
        const QString message = ::signIn(user, password);
        const QString reply = remote ? f.relay(remote, message) : f.request(message);
        QCOMPARE(
            fields(reply, {"messageCode", "responseCode", "usertype", "housetype", "houseid"}), expected);
    }

    void signInServerError()
    {
        Fixture f;
        // The first argument picks the server: 1 is the house that f.request reaches by default,
        // and 0 is the cloud.
        QVERIFY(f.standIn->setSignInError(1, QStringLiteral("err database locked")));
        // The client drops the first character and sees "rr...".
        QCOMPARE(f.request(::signIn(QStringLiteral("wanggong"), QStringLiteral("wang123"))),
            "err database locked");
        // An empty text removes the error, and the same sign-in succeeds again.
        QVERIFY(f.standIn->setSignInError(1, {}));
        QCOMPARE(fields(f.request(::signIn(QStringLiteral("wanggong"), QStringLiteral("wang123"))),
                     {"messageCode", "responseCode"}),
            QStringList({"040", "00"}));
        QVERIFY(f.standIn->setSignInError(0, QStringLiteral("err cloud busy")));
        const QString cloud = pack(
            {{"messageCode", "84"}, {"usercode", "farmadmin"}, {"userpsswd", "yun2024"}, {"lllldata", "1"}});
        QCOMPARE(f.request(cloud, 3550, kCloud), "err cloud busy");
    }

    void uploadThenFetch()
    {
        Fixture f;
        const QString path = QStringLiteral("config/auto/2.properties");
        // Element 1 is the file's text, with its lines joined by "^".
        const QString original = fields(f.request(fetch(2, path)), {"messageCode", "lllllldata"})[1];
        const QStringList lines = original.split(QLatin1Char('^'));
        QVERIFY2(lines.size() > 60, qPrintable(QString::number(lines.size())));
        for (const char *key : {"size=8", "rule.1.dev=1", "weatherlight=1", "rule.1.groupsize=3"})
            QVERIFY2(lines.contains(QLatin1String(key)), key);

        // The last line has a second "=" and Chinese characters, so the round trip also covers a
        // value that contains the separator and a text with more bytes than characters.
        const QString edited = QStringLiteral("size=8^version=12^rule.1.dev=1^warn.1.name=检查=水泵");
        // "^#$" marks the end of an upload and is not stored: the fetch below returns the edited
        // text without it.
        QCOMPARE(f.request(upload(2, edited + QStringLiteral("^#$"), QStringLiteral("wanggong"))), "0ok");
        QCOMPARE(
            fields(f.request(fetch(2, path)), {"messageCode", "lllllldata"}), QStringList({"010", edited}));
        // The next zone's file is untouched, and an empty upload stores an empty file.
        QVERIFY(fields(
            f.request(fetch(1, QStringLiteral("config/auto/1.properties"))), {"messageCode", "lllllldata"})[1]
                    .startsWith(QStringLiteral("size=8^")));
        QCOMPARE(f.request(upload(2, QStringLiteral("^#$"), QStringLiteral("admin"))), "0ok");
        // The leading 0, the code 010 and a six-digit length of 000000, with no text after it.
        QCOMPARE(f.request(fetch(2, path)), "0010000000");
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reply");
        // The text lacks the closing "^#$", which is how a broken-off upload is recognised.
        QTest::newRow("cut short") << upload(
            1, QStringLiteral("size=8^version=3"), QStringLiteral("wanggong"))
                                   << "err incomplete upload";
        QTest::newRow("visitor") << upload(1, QStringLiteral("size=8^#$"), QStringLiteral("guest"))
                                 << "err no permission";
        QTest::newRow("unknown user")
            << upload(1, QStringLiteral("size=8^#$"), QStringLiteral("nobody")) << "err unknown user";
        // Sent as admin, whose uploads are accepted elsewhere, so the missing zone is the reason
        // for the refusal.
        QTest::newRow("no such zone")
            << upload(9, QStringLiteral("size=8^#$"), QStringLiteral("admin")) << "err no such zone";
    }
    void uploadRefusals()
    {
        QFETCH(QString, message);
        QFETCH(QString, reply);
        Fixture f;
        const QString path = QStringLiteral("config/auto/1.properties");
        // Whole replies are compared before and after, so a refused upload must leave zone 1's
        // file exactly as it was.
        const QString before = f.request(fetch(1, path));
        QCOMPARE(f.request(message), reply);
        QCOMPARE(f.request(fetch(1, path)), before);
    }

    void fetchOtherFiles()
    {
        Fixture f;
        const auto text = [&](const QString &reply) {
            return fields(reply, {"messageCode", "lllllldata"})[1];
        };
        QVERIFY(text(f.request(fetch(1, QStringLiteral("runtime/1.properties"))))
                    .contains(QStringLiteral("101.status=2")));
        // Zone number 0 goes with files that belong to the house and not to one zone.
        QVERIFY(text(f.request(fetch(0, QStringLiteral("runtime/greenhouse.properties"))))
                    .contains(QStringLiteral("ws.rain_delay=")));
        QCOMPARE(f.request(fetch(1, QStringLiteral("../etc/passwd"))), "err bad path");
        QVERIFY(f.request(fetch(1, QStringLiteral("config/auto/77.properties")))
                    .startsWith(QStringLiteral("err")));
        QCOMPARE(f.request(QStringLiteral("099")), "err unknown message 99");
        // An empty message has no code to read and is reported as -1.
        QCOMPARE(f.request(QStringLiteral("")), "err unknown message -1");
    }

    void catalogue()
    {
        Fixture f;
        // House and cloud share the port here, so the address alone decides which of them answers.
        // Both must deliver a usable catalogue.
        for (const auto &[port, address] : {std::pair{quint16(3550), kAddress}, {quint16(3550), kCloud}}) {
            const QString text
                = fields(f.request(fetch(0, QStringLiteral("config/house_ui.xml")), port, address),
                    {"messageCode", "lllllldata"})[1];
            // Its lines travel joined by "^"; as a file they are lines again.
            QCOMPARE(text.mid(2, 3), "xml");
            QVERIFY(!text.contains(QLatin1Char('\n')));
            const QString file = QString(text).replace(QLatin1Char('^'), QLatin1Char('\n'));
            QVERIFY(HouseTypeUtils::isCatalogueText(file));
            // lookup takes only a type number, so the catalogue has to be loaded before the names
            // below are checked.
            QVERIFY(HouseTypeUtils::loadFromText(file));
            QCOMPARE(HouseTypeUtils::lookup(7).deviceName(16), "备用网1");
            QCOMPARE(HouseTypeUtils::lookup(7).switchName(22), "循环风机3");
            QCOMPARE(HouseTypeUtils::lookup(7).period_lights.size(), std::size_t(3));
            QCOMPARE(HouseTypeUtils::lookup(3).switchName(20), "遮阳幕进");
            QCOMPARE(HouseTypeUtils::lookup(3).switchName(23), "浇水1");
            QCOMPARE(HouseTypeUtils::lookup(3).nets.size(), std::size_t(3));
            QCOMPARE(HouseTypeUtils::lookup(0).switchName(1), "风机1");
        }
        // The cloud keeps no zone files.
        QVERIFY(
            f.request(fetch(1, QStringLiteral("config/auto/1.properties")), 3550, kCloud).startsWith("err"));
    }

    void cloudHouseList()
    {
        Fixture f;
        // Credentials and page number travel in one message, so each page is asked for with a full
        // sign-in. In the result, index 3 is the house list and index 4 the page size.
        const auto login = [&](const char *user, const char *password, const char *page) {
            return fields(f.request(pack({{"messageCode", "84"}, {"usercode", user}, {"userpsswd", password},
                                        {"lllldata", page}}),
                              3550, kCloud),
                {"messageCode", "responseCode", "usertype", "lllldata", "lldata"});
        };
        const QStringList first = login("farmadmin", "yun2024", "1");
        QCOMPARE(first.mid(0, 3), QStringList({"084", "00", "1"}));
        QCOMPARE(first[4], "4");
        // The separators nest and are split from the outside in: "^" between houses, "@" between a
        // house and its zones, "#" between zones and "|" between a zone's fields. Commas part the
        // house's own fields.
        const QStringList houses = first[3].split(QLatin1Char('^'));
        QCOMPARE(houses.size(), 4);
        for (const QString &house : houses) {
            const QStringList parts = house.split(QLatin1Char('@'));
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts[0].split(QLatin1Char(',')).size(), 6);
            for (const QString &zone : parts[1].split(QLatin1Char('#')))
                QCOMPARE(zone.split(QLatin1Char('|')).size(), 18);
        }
        // Houses reached directly name their controller; the others the relay and their remote code.
        QCOMPARE(houses[1].split(QLatin1Char('@'))[0],
            QStringLiteral("番茄工厂示范温室,%1,3551,1,7,2").arg(kAddress));
        // The third field is a port for a direct house and a remote code for a relayed one. The
        // last two are house type and id: 7 and 3, as in the sign-in reply relayed from 1000001.
        QCOMPARE(houses[2].split(QLatin1Char('@'))[0],
            QStringLiteral("育苗中心温室,%1,1000001,1,7,3").arg(kCloud));
        QCOMPARE(
            houses[0].split(QLatin1Char('@'))[1].split(QLatin1Char('#'))[3].split(QLatin1Char('|'))[1], "0");

        const QStringList second = login("farmadmin", "yun2024", "2");
        QVERIFY(second[3].startsWith(QStringLiteral("花卉温室,%1,3552,0,7,5@").arg(kAddress)));
        // A page past the last house gives an empty list, not an error.
        QCOMPARE(login("farmadmin", "yun2024", "3")[3], "");
        QCOMPARE(login("zhaoyun", "zhao88", "1")[3].split(QLatin1Char('^')).size(), 2);
        // mid(1, 3) leaves out the echoed code and takes response code, user type and list, which
        // is empty on a refusal.
        QCOMPARE(login("farmadmin", "wrong", "1").mid(1, 3), QStringList({"01", "0", ""}));
        // A controller does not answer the cloud's own messages.
        QVERIFY(f.request(pack({{"messageCode", "84"}, {"usercode", "farmadmin"}, {"userpsswd", "yun2024"},
                              {"lllldata", "1"}}))
                    .startsWith("err unknown message"));
    }

    void relayReachesTheRightHouse()
    {
        Fixture f;
        const Zones seedlings = parseZones(f.relay(1000001, zoneQuery(QStringLiteral("chenjie"))));
        QCOMPARE(seedlings.records.size(), 3);
        QCOMPARE(seedlings.records[0][Name], "穴盘育苗区");
        const Zones strawberries = parseZones(f.relay(1000002, zoneQuery(QStringLiteral("zhoumin"))));
        QCOMPARE(strawberries.records[1][Name], "草莓二区");
        // Fetched before the relay calls further down, so it holds just the two zone queries sent
        // above, in order.
        const auto heard = f.standIn->heard(9);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].server, "cloud");
        QCOMPARE(heard[0].operation, "requestRemote");
        // Remote code 1000001 leads to house 3 and 1000002 to house 4.
        QCOMPARE(heard[0].house, 3);
        QCOMPARE(heard[1].house, 4);

        QCOMPARE(f.relay(4242, zoneQuery(QStringLiteral("chenjie"))), "err unknown remote code 4242");
        // The switch takes the house id, while the error text names the remote code the caller
        // used. House 4 goes on answering below.
        QVERIFY(f.standIn->setHouseOnline(3, false));
        QCOMPARE(f.relay(1000001, zoneQuery(QStringLiteral("chenjie"))), "err house 1000001 is offline");
        // An upload through the relay lands in that house alone.
        QCOMPARE(
            f.relay(1000002, upload(1, QStringLiteral("size=8^version=40^#$"), QStringLiteral("zhoumin"))),
            "0ok");
        QCOMPARE(fields(f.relay(1000002, fetch(1, QStringLiteral("config/auto/1.properties"))),
                     {"messageCode", "lllllldata"})[1],
            "size=8^version=40");
        // Both houses have a file at this path, so only the route tells them apart. The literal is
        // the leading 0, the code 010, the length 000017 and the 17 bytes of text just stored in
        // house 4.
        QVERIFY(
            f.request(fetch(1, QStringLiteral("config/auto/1.properties"))) != "0010000017size=8^version=40");
    }
};
TW_TEST_SUITE(TestStandInMessages);

#include "tst_messages.moc"
