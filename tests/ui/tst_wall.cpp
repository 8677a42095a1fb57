#include "AlarmLimits.h"
#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "HouseEntry.h"
#include "OrvelLoginOutBox.h"
#include "OrvelLoginRequest.h"
#include "Properties.h"
#include "RoomItemGroup.h"
#include "RoomListWinView.h"
#include "SavedSignIns.h"
#include "TestSuites.h"

namespace {
const QString kScreens = qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/");

RoomListWinView *wallOf(AppFixture &f) { return qobject_cast<RoomListWinView *>(f.view()); }

// One zone's eighteen fields: id, online, automatic, 25 ℃, 65 %, 20,000 lux, positions, house type.
QString zoneText(int id, int houseType = 1, const QString &temperature = QStringLiteral("250"))
{
    return QStringLiteral("%1|1|0|%2|650|20000|10|20|30|40|50|60|%3|956|456|70|80|450")
        .arg(id)
        .arg(temperature)
        .arg(houseType);
}
// A house list with houses of `zonesEach` zones until `zones` zones in all.
QString houseList(int zones, int zonesEach = 4, int firstPort = 3550)
{
    QStringList houses;
    for (int h = 0; zones > 0; ++h) {
        QStringList z;
        for (int i = 1; i <= zonesEach && zones > 0; ++i, --zones)
            z << zoneText(i);
        houses << QStringLiteral("温室%1,127.0.0.9,%2,1,7,%3@").arg(h + 1).arg(firstPort + h).arg(h + 1)
                + z.join(QLatin1Char('#'));
    }
    return houses.join(QLatin1Char('^'));
}

// Starts the client on a desktop of that screen size, once the stand-in runs.
bool startOn(FarmFixture &f, QSize screen = {1920, 1080})
{
    if (!f.started)
        return false;
    f.start();
    Device::setScreenSize(screen);
    return true;
}
// Signs in to the cloud as the demo supervisor and opens the wall from the cloud list.
bool openWall(FarmFixture &f)
{
    if (!f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")))
        return false;
    f.click(QStringLiteral("chgmonitor"));
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("RoomListWinView"); }, 3000);
}
// Opens the wall on a stored house list, as after a cloud sign-in.
void openWallWith(AppFixture &f, const QString &houses)
{
    auto &ci = CommonInformation::get();
    ci.orvelHouses = houses;
    ci.usercode = ci.orvelUserCode = QStringLiteral("farmadmin");
    ci.passwd = ci.orvelUserPwd = QStringLiteral("yun2024");
    f.app->navigator()->replace(QStringLiteral("RoomListWinView"));
}
// The laid-out tile of index i, once the wall's grid has placed it.
QQuickItem *tileItem(AppFixture &f, int i)
{
    const QString name = QStringLiteral("tile%1").arg(i);
    QQuickItem *item = nullptr;
    (void)QTest::qWaitFor([&] { return (item = f.find(name)) != nullptr; }, 2000);
    return item;
}
CloudReply accepted(const QString &houses) { return {QStringLiteral("00"), QStringLiteral("1"), houses}; }

// A tile outside a wall, showing one zone in the wall's form.
struct LoneTile {
    QObject owner;
    RoomItemGroup *tile = new RoomItemGroup(0, 0, nullptr, nullptr, &owner);
    void show(const QString &zone, const QString &port = QStringLiteral("3550"))
    {
        HouseRoomItem item = tile->data();
        HouseList::updateItemData(item,
            QStringList{QStringLiteral("温室"), QStringLiteral("127.0.0.9"), port, QStringLiteral("1"),
                QStringLiteral("7"), QStringLiteral("1")},
            zone.split(QLatin1Char('|')), HouseList::Form::Wall);
        tile->setData(item);
        if (!tile->isInit())
            tile->create();
    }
};
} // namespace

// The desktop monitoring wall: its tiles, sizes, alarm colours, pictures and
// the house password box.
class TestWall : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A delegate that outlives its tile reads a dead object, whichever tiles come and go.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot read property")));
        RoomListWinView::multiple = 1;
        RoomListWinView::width_show = 480;
        RoomListWinView::height_show = 440;
        OrvelLoginRequest::pageSize = 99;
    }
    void cleanup() { Device::reset(); }

    void cellSizes_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("cell");
        const std::pair<double, QSize> table[] = {{1.0, {480, 440}}, {1.1, {503, 461}}, {1.2, {525, 481}},
            {1.3, {547, 501}}, {1.4, {567, 520}}, {1.5, {587, 538}}, {1.6, {607, 556}}, {1.7, {625, 573}},
            {1.8, {643, 590}}, {1.9, {661, 606}}, {2.0, {678, 622}}, {2.5, {758, 695}}, {2.6, {773, 709}},
            {3.0, {831, 762}}, {4.0, {960, 880}}};
        for (const auto &[factor, cell] : table)
            QTest::addRow("%.1f", factor) << factor << cell;
    }
    void cellSizes()
    {
        QFETCH(double, factor);
        QTEST(RoomListWinView::cellFor(factor), "cell");
    }

    void columnsAndSteps()
    {
        QCOMPARE(RoomListWinView::columnsFor(1920, 480), 4);
        QCOMPARE(RoomListWinView::columnsFor(1366, 480), 2);
        // A cell wider than the screen still stands in a column of its own.
        QCOMPARE(RoomListWinView::columnsFor(400, 480), 1);
        QCOMPARE(RoomListWinView::capacity({1920, 1080}, {773, 709}), 12);
        double m = 1;
        for (int i = 0; i < 30; ++i)
            m = RoomListWinView::nextFactor(m);
        QCOMPARE(m, 4.0);
    }

    // One press jumps to the largest factor whose cell fits the tiles into twice the screen.
    void enlarge_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("zones");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QString>("alert");
        QTest::newRow("1920x1080, 12") << QSize(1920, 1080) << 12 << 2.6 << QSize(773, 709) << QString();
        QTest::newRow("1366x768, 12") << QSize(1366, 768) << 12 << 1.3 << QSize(547, 501) << QString();
        QTest::newRow("1920x1080, 33")
            << QSize(1920, 1080) << 33 << 1.0 << QSize(480, 440) << QStringLiteral("已经到最大");
        // Without tiles every size fits: nothing happens rather than a search without end.
        QTest::newRow("no tiles") << QSize(1920, 1080) << 0 << 1.0 << QSize(480, 440) << QString();
    }
    void enlarge()
    {
        QFETCH(QSize, screen);
        QFETCH(int, zones);
        FarmFixture f(QStringLiteral("127.0.181"));
        QVERIFY(startOn(f, screen));
        openWallWith(f, houseList(zones));
        QCOMPARE(wallOf(f)->tiles->count(), zones);
        const int asked = f.farm.heard(84).size();
        QVERIFY(f.click(QStringLiteral("btn_big")));
        QTEST(RoomListWinView::multiple, "factor");
        QTEST(QSize(RoomListWinView::width_show, RoomListWinView::height_show), "cell");
        QFETCH(QString, alert);
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), alert);
        if (!alert.isEmpty()) {
            // The notice stands in the middle of the wall, as over any other screen.
            const QRectF shown = f.popupTextRect(QStringLiteral("MobileAlert"));
            QVERIFY2(qAbs(shown.center().x() - f.window()->width() / 2.0) < 2,
                qPrintable(QString::number(shown.x())));
            QVERIFY(shown.width() > 300);
            f.screenshot().save(kScreens + QStringLiteral("wall-largest.png"));
        }
        QFETCH(double, factor);
        if (factor == 1.0) {
            // Nothing changed: the tiles stay and nothing is asked.
            QCOMPARE(wallOf(f)->tiles->count(), zones);
            QCOMPARE(f.farm.heard(84).size(), asked);
            return;
        }
        // The tiles go, and come back at the new size with the refresh sent at once.
        QCOMPARE(wallOf(f)->tiles->count(), 0);
        QCOMPARE(RoomListWinView::sum, 0);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 1);
        QTRY_COMPARE(wallOf(f)->tiles->count(), 12);
        const RoomItemGroup *third = wallOf(f)->tiles->at(2);
        QCOMPARE(third->width(), RoomListWinView::width_show - 10);
        const int columns = screen.width() / RoomListWinView::width_show;
        QCOMPARE(third->x(), (2 % columns) * RoomListWinView::width_show);
        QCOMPARE(third->y(), (2 / columns) * RoomListWinView::height_show);
        QCOMPARE(third->fontSize(), int(10 * factor + 18));
        f.screenshot().save(kScreens + QStringLiteral("wall-enlarged-%1.png").arg(screen.width()));
    }

    // Enlarge and shrink restart the refresh; there is never more than one pending.
    void sizesAndRefreshes()
    {
        FarmFixture f(QStringLiteral("127.0.181"));
        QVERIFY(startOn(f));
        QVERIFY(openWall(f));
        auto *wall = wallOf(f);
        QCOMPARE(wall->tiles->count(), 12);
        // Worked placement: four columns at factor 1; the fifth tile starts the second row.
        QCOMPARE(wall->columns(), 4);
        QCOMPARE(wall->tiles->at(4)->x(), 0);
        QCOMPARE(wall->tiles->at(4)->y(), 440);
        QCOMPARE(wall->tiles->at(3)->x(), 1440);
        QCOMPARE(wall->tiles->at(4)->width(), 470);
        QCOMPARE(wall->tiles->at(4)->height(), 430);
        f.screenshot().save(kScreens + QStringLiteral("wall-1920.png"));

        QVERIFY(f.click(QStringLiteral("btn_small")));
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("已经到最小"));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));

        const int before = f.farm.heard(84).size();
        for (const char *button : {"btn_big", "btn_small", "btn_big", "btn_small"}) {
            QTRY_VERIFY(tileItem(f, 0));
            QVERIFY(f.click(QLatin1String(button)));
        }
        QTRY_COMPARE(f.farm.heard(84).size(), before + 4);
        QCOMPARE(RoomListWinView::multiple, 1.0);
        f.tick(4999);
        QCOMPARE(f.farm.heard(84).size(), before + 4);
        f.tick(1);
        QTRY_COMPARE(f.farm.heard(84).size(), before + 5);
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), before + 6);
        QCOMPARE(f.farm.heard(84).last().message, QStringLiteral("08409farmadmin07yun202400011"));

        // The factor outlives the wall; sum counts the tiles of the new wall only.
        QTRY_VERIFY(tileItem(f, 0));
        QVERIFY(f.click(QStringLiteral("btn_big")));
        QCOMPARE(RoomListWinView::multiple, 2.6);
        QTRY_COMPARE(wallOf(f)->tiles->count(), 12);
        f.app->navigator()->replace(QStringLiteral("OrvelRoomListView"));
        f.app->navigator()->replace(QStringLiteral("RoomListWinView"));
        QCOMPARE(RoomListWinView::multiple, 2.6);
        QCOMPARE(RoomListWinView::width_show, 773);
        QCOMPARE(RoomListWinView::sum, 12);
        QCOMPARE(wallOf(f)->tiles->at(2)->y(), 709);
        // The wall that went does not take the new one's refresh with it.
        QQuickItem *gone = f.view();
        f.app->navigator()->replace(QStringLiteral("RoomListWinView"));
        delete gone;
        const int asked = f.farm.heard(84).size();
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 1);
    }

    // Tiles are matched to zones by position: updated in place, appended, and
    // those beyond the last zone removed.
    void refreshUpdatesInPlace()
    {
        FarmFixture f(QStringLiteral("127.0.182"));
        QVERIFY(startOn(f));
        QVERIFY(openWall(f));
        auto *wall = wallOf(f);
        QCOMPARE(wall->tiles->count(), 12);
        std::vector<RoomItemGroup *> before = wall->tiles->all();
        const QString first = before[0]->lb_temperature->text();

        // Only houses 1 and 2 (seven zones) are left for the account.
        f.farm.farm().account(QStringLiteral("farmadmin"))->houses = {1, 2};
        f.tick(5000);
        QTRY_COMPARE(wall->tiles->count(), 7);
        QCOMPARE(RoomListWinView::sum, 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(wall->tiles->at(i), before[size_t(i)]);

        // House 3 comes back after house 1: the tiles of house 2 now show house 3.
        f.farm.farm().account(QStringLiteral("farmadmin"))->houses = {1, 3, 2};
        f.tick(5000);
        QTRY_COMPARE(wall->tiles->count(), 10);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(wall->tiles->at(i), before[size_t(i)]);
        QCOMPARE(wall->tiles->at(4)->data().port, QStringLiteral("1000001"));
        QCOMPARE(wall->tiles->at(7)->data().port, QStringLiteral("3551"));
        QCOMPARE(wall->tiles->at(4)->title->text(), QStringLiteral("育苗中心温室1号区:在线"));
        QVERIFY(!first.isEmpty());

        // The wall's refresh requests go once answered: weeks of them leave nothing behind.
        for (int i = 0; i < 20; ++i)
            f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), 23);
        QTRY_COMPARE(wall->findChildren<OrvelLoginRequest *>().size(), 0);
    }

    // An answer that comes after the wall was left finds nothing to act on.
    void answerAfterLeavingIsDropped()
    {
        FarmFixture f(QStringLiteral("127.0.180"));
        QVERIFY(startOn(f));
        QVERIFY(openWall(f));
        standin::ReplyRule late;
        late.kind = standin::ReplyRule::Delay;
        late.server = QStringLiteral("cloud");
        late.ms = 3000;
        f.farm.addRule(late);
        const int asked = f.farm.heard(84).size();
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 1);
        const QString houses = CommonInformation::get().orvelHouses;
        QQuickItem *gone = f.view();
        f.app->navigator()->replace(QStringLiteral("OrvelRoomConstraintView"));
        delete gone;
        f.tick(3000);
        QTRY_VERIFY(!f.farm.heard(84).last().reply.isEmpty());
        QTest::qWait(100);
        QCOMPARE(CommonInformation::get().orvelHouses, houses);
        QCOMPARE(f.kind(), QStringLiteral("OrvelRoomConstraintView"));
    }

    // A cloud that does not answer leaves the tiles as they were; the wall
    // picks up again by itself when it is back.
    void recoversAfterTheServerWasAway()
    {
        FarmFixture f(QStringLiteral("127.0.182"));
        QVERIFY(startOn(f));
        QVERIFY(openWall(f));
        auto *wall = wallOf(f);
        QSignalSpy shown(wall, &RoomListWinView::refreshed);
        standin::ReplyRule away;
        away.kind = standin::ReplyRule::Drop;
        away.server = QStringLiteral("cloud");
        away.times = 0;
        f.farm.addRule(away);
        const int asked = f.farm.heard(84).size();
        for (int i = 0; i < 3; ++i)
            f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 3);
        QTest::qWait(100);
        QCOMPARE(wall->tiles->count(), 12);
        QCOMPARE(shown.size(), 0);
        // An answer that ends after its code holds no house list: the tiles and the stored list stay.
        f.farm.clearRules();
        f.farm.addRule(standin::ReplyRule{
            .kind = standin::ReplyRule::Cut, .server = QStringLiteral("cloud"), .code = 84, .bytes = 5});
        const QString houses = CommonInformation::get().orvelHouses;
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 4);
        QTest::qWait(100);
        QCOMPARE(wall->tiles->count(), 12);
        QCOMPARE(CommonInformation::get().orvelHouses, houses);
        QCOMPARE(shown.size(), 0);
        f.farm.setHouseOnline(2, false);
        f.tick(5000);
        QTRY_COMPARE(shown.size(), 1);
        // The offline house's tiles turn red, and back once it is online again.
        QCOMPARE(wall->tiles->at(4)->background(), QStringLiteral("#ff0000"));
        QCOMPARE(wall->tiles->at(0)->background(), QStringLiteral("#ffffff"));
        f.farm.setHouseOnline(2, true);
        f.tick(5000);
        QTRY_COMPARE(wall->tiles->at(4)->background(), QStringLiteral("#ffffff"));
    }

    // An answer overtaken by a newer one is dropped; a refusal changes nothing.
    void onlyTheNewestAnswerCounts()
    {
        FarmFixture f(QStringLiteral("127.0.183"));
        QVERIFY(startOn(f));
        openWallWith(f, houseList(3));
        auto *wall = wallOf(f);
        wall->onOrvelLoginBack(2, accepted(houseList(5)));
        QCOMPARE(wall->tiles->count(), 5);
        wall->onOrvelLoginBack(1, accepted(houseList(2)));
        QCOMPARE(wall->tiles->count(), 5);
        wall->onOrvelLoginBack(3, {QStringLiteral("01"), QStringLiteral("1"), houseList(1)});
        QCOMPARE(wall->tiles->count(), 5);
        QCOMPARE(CommonInformation::get().orvelHouses, houseList(5));
    }

    // A tile that shows another zone drops the old zone's limits, picture and password box.
    void anotherZoneDropsWhatWasItsOwn()
    {
        FarmFixture f(QStringLiteral("127.0.183"), {}, 18183);
        QVERIFY(startOn(f));
        QVERIFY(Properties::writeFile(
            QStringLiteral("35501constraintbyair.dat"), "enable_status=1\ntemp_high=20\ntemp_low=\n"));
        openWallWith(f, houseList(2));
        auto *wall = wallOf(f);
        RoomItemGroup *tile = wall->tiles->at(0);
        QCOMPARE(tile->lb_temperature->color(), QStringLiteral("#ff0000"));
        QTRY_VERIFY(tile->roompic->shown());
        QVERIFY(f.click(QStringLiteral("bt_enter")));
        QVERIFY(tile->box() && tile->box()->shown());

        // The file goes: the same zone keeps the limits read before.
        QVERIFY(QFile::remove(Properties::configFolder() + QStringLiteral("35501constraintbyair.dat")));
        wall->onOrvelLoginBack(100, accepted(houseList(2)));
        QCOMPARE(tile->lb_temperature->color(), QStringLiteral("#ff0000"));
        QVERIFY(tile->box());

        // Another house in its place: no limits, no picture until its own arrives, no box.
        wall->onOrvelLoginBack(101, accepted(houseList(2, 4, 3600)));
        QCOMPARE(wall->tiles->at(0), tile);
        QCOMPARE(tile->data().port, QStringLiteral("3600"));
        QCOMPARE(tile->lb_temperature->color(), QStringLiteral("#000000"));
        QVERIFY(tile->limits().temp_high.isEmpty());
        QVERIFY(!tile->roompic->shown());
        QVERIFY(!tile->box());
        // Its box was open: the wall is back under the cloud account and going on.
        QCOMPARE(HostConnection::getServerAddr(), CommonInformation::get().orvelAddr());
        QVERIFY(RoomListWinView::timeout.pending());
        const auto asked = [&] {
            for (const standin::Heard &h : f.farm.heard())
                if (h.path == QLatin1String("/pics/3600/1/default.jpg"))
                    return true;
            return false;
        };
        QTRY_VERIFY(asked());
    }

    // A refresh that takes away the tile whose box is open closes the box, and the wall goes on.
    void aTileThatGoesTakesItsBox()
    {
        FarmFixture f(QStringLiteral("127.0.183"), {}, 18183);
        QVERIFY(startOn(f));
        openWallWith(f, houseList(6));
        auto *wall = wallOf(f);
        QCOMPARE(wall->tiles->count(), 6);
        QVERIFY(f.click(f.find(QStringLiteral("bt_enter"), tileItem(f, 5))));
        QPointer<OrvelLoginOutBox> box = wall->tiles->at(5)->box();
        QVERIFY(box && box->shown());
        QVERIFY(!RoomListWinView::timeout.pending());

        wall->onOrvelLoginBack(100, accepted(houseList(4)));
        QCOMPARE(wall->tiles->count(), 4);
        QVERIFY(!box || !box->shown());
        QVERIFY(!RoomItemGroup::clob_compare);
        QCOMPARE(HostConnection::getServerAddr(), CommonInformation::get().orvelAddr());
        QVERIFY(RoomListWinView::timeout.pending());
        const int refreshes = f.farm.heard(84).size();
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), refreshes + 1);
        // The box is gone from the screen, and the remaining tiles take presses again.
        QTRY_VERIFY(!box);
        QVERIFY(f.click(f.find(QStringLiteral("bt_enter"), tileItem(f, 1))));
        QVERIFY(wall->tiles->at(1)->box()->shown());
    }

    void alarmColours_data()
    {
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("wet");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QStringList>("colours"); // temperature, humidity, light
        const QString red = QStringLiteral("#ff0000"), yellow = QStringLiteral("#ffff00"),
                      black = QStringLiteral("#000000");
        const auto row = [](const char *name, const char *limits, const char *temperature, const char *wet,
                             const char *light, const QStringList &colours) {
            QTest::newRow(name) << limits << temperature << wet << light << colours;
        };
        row("above high", "enable_status=1\ntemp_high=30\n", "315", "650", "20000", {red, black, black});
        row("back within", "enable_status=1\ntemp_high=30\n", "250", "650", "20000", {black, black, black});
        row("below low", "enable_status=1\ntemp_low=10\n", "80", "650", "20000", {yellow, black, black});
        row("light and humidity", "enable_status=1\nlight_high=20000\nwet_high=80\n", "250", "850", "25000",
            {black, red, red});
        row("alarms off", "enable_status=0\ntemp_high=30\nwet_high=10\nlight_low=99999\n", "315", "650",
            "20000", {black, black, black});
        row("fault, alarms on", "enable_status=1\ntemp_low=10\n", "65535", "65535", "65535", {red, red, red});
        row("fault, alarms off", "enable_status=0\n", "65535", "650", "20000", {red, black, black});
        row("empty or no number", "enable_status=1\ntemp_high=\ntemp_low=\nwet_high=abc\n", "315", "950",
            "20000", {black, black, black});
        row("no file", "", "315", "650", "20000", {black, black, black});
    }
    void alarmColours()
    {
        QFETCH(QString, limits);
        QFETCH(QString, temperature);
        QFETCH(QString, wet);
        QFETCH(QString, light);
        TestHome home;
        if (!limits.isEmpty())
            QVERIFY(Properties::writeFile(QStringLiteral("35501constraintbyair.dat"), limits.toUtf8()));
        LoneTile t;
        t.show(QStringLiteral("1|1|0|%1|%2|%3|0|0|0|0|0|0|1|0|0|0|0|450").arg(temperature, wet, light));
        QTEST((QStringList{
                  t.tile->lb_temperature->color(), t.tile->lb_wet->color(), t.tile->lb_light->color()}),
            "colours");
        QCOMPARE(t.tile->lb_co2Density->color(), QStringLiteral("#000000"));
    }

    // Light for every house type but the one with radiation and photosynthetic flux.
    void houseTypeSetsTheValuesShown()
    {
        TestHome home;
        LoneTile t;
        t.show(zoneText(1, 3));
        QVERIFY(!t.tile->lb_light->visible() && !t.tile->txt_light->visible());
        QVERIFY(t.tile->lb_radiation->visible() && t.tile->txt_photosyn->visible());
        QCOMPARE(t.tile->lb_radiation->text(), QStringLiteral("9.56"));
        QCOMPARE(t.tile->lb_photosyn->text(), QStringLiteral("456"));
        t.show(zoneText(1, 5));
        QVERIFY(t.tile->lb_light->visible() && t.tile->txt_light->visible());
        QVERIFY(!t.tile->lb_radiation->visible() && !t.tile->lb_photosyn->visible());
        QCOMPARE(t.tile->lb_light->text(), QStringLiteral("20000lux"));
        // Position captions are the device names of the zone's own house type.
        QVERIFY(t.tile->txt_outernet->text().endsWith(QLatin1Char(':')));
        QCOMPARE(t.tile->lb_outnet->label(), t.tile->txt_outernet->text());
        QCOMPARE(t.tile->title->text(), QStringLiteral("温室1号区:在线"));
    }

    // Pictures come from the cloud's web host; what the server sends cannot steer the address.
    void pictureAddress()
    {
        QCOMPARE(RoomItemGroup::pictureUrl("127.0.0.2", 8080, "10312", "1").toString(),
            QStringLiteral("http://127.0.0.2:8080/pics/10312/1/default.jpg"));
        QCOMPARE(RoomItemGroup::pictureUrl("127.0.0.2", 80, "1000001", "3").toString(),
            QStringLiteral("http://127.0.0.2/pics/1000001/3/default.jpg"));
        for (const auto &[port, room] :
            {std::pair{"../..", "1"}, {"3550", "1/../../x"}, {"3550", "1?a=b"}, {"3550@evil", "1"},
                {"3550", ""}, {"", "1"}, {"3550", "1#x"}, {" 3550", "1"}, {"3550\n", "1"}, {"3550", "1\n"}})
            QVERIFY2(RoomItemGroup::pictureUrl("127.0.0.2", 8080, QLatin1String(port), QLatin1String(room))
                         .isEmpty(),
                port);
        QVERIFY(RoomItemGroup::pictureUrl("evil.example/x", 80, "3550", "1").isEmpty());
        QVERIFY(RoomItemGroup::pictureUrl("cloud.example\n", 80, "3550", "1").isEmpty());
    }

    // The demonstration zone's picture plays the built-in camera; others do nothing.
    void demonstrationPicture()
    {
        FarmFixture f(QStringLiteral("127.0.184"));
        QVERIFY(startOn(f));
        openWallWith(f,
            QStringLiteral("演示温室,127.0.0.9,10312,1,9,1@") + zoneText(1) + QLatin1Char('#') + zoneText(2));
        auto *wall = wallOf(f);
        QVERIFY(wall->tiles->at(0)->isDemonstration());
        QVERIFY(!wall->tiles->at(1)->isDemonstration());
        QVERIFY(f.click(f.find(QStringLiteral("roompic"), tileItem(f, 1))));
        QTest::qWait(50);
        QVERIFY(!f.find(QStringLiteral("ShowVideoTitleView")));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(f.click(f.find(QStringLiteral("roompic"), tileItem(f, 0))));
            QTRY_VERIFY(f.find(QStringLiteral("ShowVideoTitleView")));
            if (round == 0)
                f.screenshot().save(kScreens + QStringLiteral("wall-demonstration.png"));
            QVERIFY(f.click(QStringLiteral("bt_close")));
            QTRY_VERIFY(!f.find(QStringLiteral("ShowVideoTitleView")));
        }
    }

    // The house password box: one open at a time, a refusal shown for 1.5 s,
    // back to the cloud on close, and into the house on an accepted password.
    void passwordBox()
    {
        FarmFixture f(QStringLiteral("127.0.184"), {}, 18184);
        QVERIFY(startOn(f));
        // The house's administrator has a password with capitals and a blank.
        for (standin::User &u : f.farm.farm().house(1)->users)
            if (u.code == QLatin1String("admin"))
                u.password = QStringLiteral("LvYe01 ");
        const QSize phone = f.window()->size();
        QVERIFY(openWall(f));
        auto *wall = wallOf(f);
        QCOMPARE(f.window()->size(), QSize(1920, 1080));
        auto &ci = CommonInformation::get();
        QTRY_VERIFY(wall->tiles->at(0)->roompic->shown());

        QVERIFY(f.click(f.find(QStringLiteral("bt_enter"), tileItem(f, 1))));
        OrvelLoginOutBox *second = wall->tiles->at(1)->box();
        QVERIFY(second && second->shown());
        QCOMPARE(second->width(), 480);
        QVERIFY(!RoomListWinView::timeout.pending());
        QVERIFY(f.click(f.find(QStringLiteral("bt_enter"), tileItem(f, 0))));
        OrvelLoginOutBox *box = wall->tiles->at(0)->box();
        QVERIFY(box->shown());
        QVERIFY(!second->shown());
        QCOMPARE(RoomItemGroup::clob_compare.data(), box);
        QCOMPARE(HouseEntry::passwordKey, QStringLiteral("71"));

        // An empty password sends nothing.
        const int signIns = f.farm.heard(40).size();
        QVERIFY(f.click(QStringLiteral("enter_true")));
        QTest::qWait(50);
        QCOMPARE(f.farm.heard(40).size(), signIns);

        // A refused password: the notice for 1.5 s, and the box stays.
        f.type(QStringLiteral("password"), QStringLiteral("lvye01"));
        QVERIFY(f.click(QStringLiteral("enter_true")));
        QTRY_VERIFY(f.find(QStringLiteral("OrvelLoginTitle")));
        QCOMPARE(f.farm.heard(40).last().message, QStringLiteral("04005admin06lvye01"));
        QCOMPARE(f.farm.heard(40).last().server, QStringLiteral("house1"));
        f.screenshot().save(kScreens + QStringLiteral("wall-password-box.png"));
        f.tick(1499);
        QVERIFY(f.find(QStringLiteral("OrvelLoginTitle")));
        f.tick(1);
        QTRY_VERIFY(!f.find(QStringLiteral("OrvelLoginTitle")));
        QVERIFY(box->shown());

        // Back: the cloud's connection and account return, and refresh and pictures go on.
        QVERIFY(f.click(QStringLiteral("return_last")));
        QVERIFY(!box->shown());
        QCOMPARE(HostConnection::getServerAddr(), ci.orvelAddr());
        QCOMPARE(HostConnection::getPort(), ci.orvelPort);
        QCOMPARE(ci.usercode, QStringLiteral("farmadmin"));
        QCOMPARE(ci.passwd, QStringLiteral("yun2024"));
        const int refreshes = f.farm.heard(84).size();
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), refreshes + 1);
        QCOMPARE(f.farm.heard(84).last().server, QStringLiteral("cloud"));
        QCOMPARE(f.farm.heard(84).last().message, QStringLiteral("08409farmadmin07yun202400011"));

        // The box is kept with what it holds; an accepted password is sent as
        // typed and remembered trimmed and lower-cased.
        QVERIFY(f.click(f.find(QStringLiteral("bt_enter"), tileItem(f, 0))));
        QCOMPARE(wall->tiles->at(0)->box(), box);
        QCOMPARE(box->password->text(), QStringLiteral("lvye01"));
        f.type(QStringLiteral("password"), QStringLiteral("LvYe01 "));
        QVERIFY(f.click(QStringLiteral("enter_true")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListView"));
        QCOMPARE(f.window()->size(), phone);
        QCOMPARE(f.farm.heard(40).last().message, QStringLiteral("04005admin07LvYe01 "));
        QCOMPARE(SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("71")).value_or(QString()),
            QStringLiteral("lvye01"));
        QCOMPARE(ci.houseid, 1);
        QVERIFY(!RoomListWinView::timeout.pending());

        // A new box of that house starts with the remembered password.
        HouseEntry::restoreCloud();
        f.app->navigator()->replace(QStringLiteral("RoomListWinView"));
        QVERIFY(f.click(f.find(QStringLiteral("bt_enter"), tileItem(f, 0))));
        QCOMPARE(wallOf(f)->tiles->at(0)->box()->password->text(), QStringLiteral("lvye01"));
    }

    // The alarm button opens the zone's limits; both of their buttons lead back.
    void alarmButton()
    {
        FarmFixture f(QStringLiteral("127.0.180"));
        QVERIFY(startOn(f));
        const QSize phone = f.window()->size();
        QVERIFY(openWall(f));
        QVERIFY(f.click(f.find(QStringLiteral("bt_alarm"), tileItem(f, 5))));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelRoomConstraintView"));
        auto &ci = CommonInformation::get();
        QCOMPARE(ci.serial(), QStringLiteral("2"));
        QCOMPARE(ci.m_port, QStringLiteral("3551"));
        QCOMPARE(f.window()->size(), phone);
        QVERIFY(f.click(QStringLiteral("enable_status")));
        f.control("temp_high")->setProperty("text", QStringLiteral("10"));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListWinView"));
        QCOMPARE(f.window()->size(), QSize(1920, 1080));
        // The limit just saved colours the zone's temperature at once.
        QCOMPARE(wallOf(f)->tiles->at(5)->lb_temperature->color(), QStringLiteral("#ff0000"));
        QCOMPARE(wallOf(f)->tiles->at(4)->lb_temperature->color(), QStringLiteral("#000000"));
    }
};
TW_TEST_SUITE(TestWall);
#include "tst_wall.moc"
