#include "CommonInformation.h"
#include "DataHistoryGroup.h"
#include "Device.h"
#include "EnterpriseList.h"
#include "FarmFixture.h"
#include "HistoryChart.h"
#include "MainWIndow.h"
#include "QueryRoomListRequest.h"
#include "SavedSignIns.h"
#include "TestSuites.h"

namespace {
QString card(QObject *window, const char *name, const char *property = "title")
{
    return window->property(name).value<QObject *>()->property(property).toString();
}
QObject *part(QObject *owner, const char *name) { return owner->property(name).value<QObject *>(); }
QString screens()
{
    const QString folder = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral(".")) + "/screens";
    QDir().mkpath(folder);
    return folder;
}

// Starts the desktop edition on a screen of `size` and signs the livestock account in to the cloud.
QObject *signInDesk(FarmFixture &f, QSize size)
{
    Device::setScreenSize(size);
    f.start();
    // The login fills the screen from its first frame.
    if (f.kind() != QLatin1String("WinLogin") || f.window()->size() != size
        || !QTest::qWaitFor([] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000))
        return nullptr;
    f.screenshot().save(
        screens() + QStringLiteral("/WinLogin-%1x%2.png").arg(size.width()).arg(size.height()));
    f.type(QStringLiteral("usercode_windows"), QStringLiteral("MuYuan "));
    f.type(QStringLiteral("userpass_windows"), QStringLiteral("mu2026"));
    f.click(QStringLiteral("bt_login1"));
    if (!QTest::qWaitFor([&] { return f.find(QStringLiteral("MainWIndow")); }, 5000))
        return nullptr;
    return f.find(QStringLiteral("MainWIndow"));
}
// Chooses house `row` of the first enterprise and signs in to it.
bool enterHouse(FarmFixture &f, QObject *win, int row, const QString &user, const QString &password)
{
    auto *houses = qobject_cast<QAbstractItemModel *>(part(part(win, "selectroom"), "roomlist"));
    if (!QTest::qWaitFor([&] { return f.find(QStringLiteral("ent_list_0")); }, 5000))
        return false;
    f.click(QStringLiteral("ent_list_0"));
    if (!QTest::qWaitFor([&] { return houses->rowCount() > row; }, 5000))
        return false;
    // A finger resting on the house still chooses it.
    f.hold(QStringLiteral("roomlist_%1").arg(row));
    f.click(QStringLiteral("btn_choose"));
    f.type(QStringLiteral("usercode"), user);
    f.type(QStringLiteral("password"), password);
    return f.click(QStringLiteral("btn_ok"));
}
// Fills every gas card with four channels of wide values: each shows its four lines and
// its whole unit inside the card and in sight, and no marker of more channels.
void fourChannelsFit(FarmFixture &f, MainWIndow *win, const QString &shot)
{
    QStringList items(12, QStringLiteral("0#0"));
    for (int i : {0, 1, 2, 3, 10, 11})
        items[i] = QStringLiteral("99999#31#99999#99998#99997#99996#99995");
    win->onDataReturn(items);
    QTest::qWait(50);
    QVERIFY(f.screenshot().save(screens() + shot));
    QQuickItem *cards = f.find(QStringLiteral("scr_data"));
    QVERIFY(cards);
    const auto rect = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    const QRectF sight = rect(cards);
    const std::pair<const char *, const char *> kinds[] = {{"sensor_tempertaure", "℃"}, {"sensor_wet", "%"},
        {"sensor_co2", "mg/m³"}, {"sensor_light", "lux"}, {"sensor_nh4", "mg/m³"}, {"sensor_h2s", "mg/m³"}};
    for (const auto &[name, unit] : kinds) {
        QQuickItem *card = f.find(QLatin1String(name), cards);
        QVERIFY2(card, name);
        const QRectF bounds = rect(card);
        QVERIFY2(sight.contains(bounds), name);
        for (int n = 1; n <= 4; ++n) {
            QQuickItem *line = f.find(QStringLiteral("lb_no%1").arg(n), card);
            QVERIFY2(
                line && line->property("text").toString().startsWith(QStringLiteral("第%1路").arg(n)), name);
            QVERIFY2(bounds.contains(rect(line)), name);
            QVERIFY2(line->property("contentWidth").toReal() <= line->width() + 0.5, name);
        }
        QVERIFY2(!f.find(QStringLiteral("lb_more"), card), name);
        QQuickItem *shownUnit = f.find(QStringLiteral("lb_unit"), card);
        QVERIFY2(shownUnit && shownUnit->property("text").toString() == QString::fromUtf8(unit), name);
        QVERIFY2(bounds.contains(rect(shownUnit)), name);
        QVERIFY2(shownUnit->property("contentWidth").toReal() <= shownUnit->width() + 0.5, name);
    }
}
// Every row of the list shows the named labels whole, inside the row and in sight.
void rowsReadable(FarmFixture &f, const char *list, const char *row, const QList<const char *> &labels)
{
    QQuickItem *view = f.find(QLatin1String(list));
    QVERIFY2(view, list);
    const auto rect = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    const QRectF sight = rect(view);
    int rows = 0;
    for (QQuickItem *line = f.find(QStringLiteral("%1%2").arg(QLatin1String(row)).arg(rows), view); line;
         line = f.find(QStringLiteral("%1%2").arg(QLatin1String(row)).arg(++rows), view)) {
        const QRectF bounds = rect(line);
        if (!sight.intersects(bounds))
            continue;
        QVERIFY2(sight.left() <= bounds.left() + 0.5 && bounds.right() <= sight.right() + 0.5, row);
        for (const char *name : labels) {
            QQuickItem *label = f.find(QLatin1String(name), line);
            const QString where
                = QStringLiteral("%1%2 %3").arg(QLatin1String(row)).arg(rows).arg(QLatin1String(name));
            QVERIFY2(label, qPrintable(where));
            const QString text = label->property("text").toString();
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(where + QLatin1Char(' ') + text));
            QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5,
                qPrintable(where + QLatin1Char(' ') + text));
            const QRectF shown = rect(label);
            QVERIFY2(bounds.left() <= shown.left() + 0.5 && shown.right() <= bounds.right() + 0.5,
                qPrintable(where + QLatin1Char(' ') + text));
        }
    }
    QVERIFY2(rows > 0, list);
}
// The family that a text asks for, and the one this system draws it in.
std::pair<QString, QString> fontOf(QQuickItem *text)
{
    const QFont font = text->property("font").value<QFont>();
    return {font.family(), QFontInfo(font).family()};
}
} // namespace

// The livestock desktop edition against the stand-in's livestock enterprise.
class TestFarmDesk : public QObject {
    Q_OBJECT
private slots:
    void signInToGasCards()
    {
        FarmFixture f(QStringLiteral("127.0.185"), {}, 8080, QStringLiteral("livestock-desktop"));
        QVERIFY(f.started);
        QObject *win = signInDesk(f, {1366, 768});
        QVERIFY(win);
        QCOMPARE(f.kind(), QStringLiteral("WinLogin"));
        QVERIFY(!f.find(QStringLiteral("Login")));
        QCOMPARE(CommonInformation::get().orvelAddr(), f.farm.options().cloudAddress);
        QCOMPARE(CommonInformation::get().orvelPort, 3550);
        QCOMPARE(f.farm.heard(84).first().message, QStringLiteral("08406muyuan06mu202600011"));
        // The chooser asks the cloud for the account's enterprises.
        QTRY_VERIFY(!f.farm.heard(309).isEmpty());
        QCOMPARE(f.farm.heard(309).first().message, QStringLiteral("30906muyuan25010010"));
        auto *all = qobject_cast<QAbstractItemModel *>(part(win, "house_lists"));
        QTRY_COMPARE(all->rowCount(), 6);

        auto *houses = qobject_cast<QAbstractItemModel *>(part(part(win, "selectroom"), "roomlist"));
        QVERIFY(f.click(QStringLiteral("ent_list_0")));
        QTRY_COMPARE(houses->rowCount(), 3);
        QCOMPARE(f.farm.heard(309).last().message, QStringLiteral("30906muyuan25010118"));
        QCOMPARE(
            houses->data(houses->index(0, 0), Qt::UserRole + 1).toString(), QStringLiteral("牧丰一号畜舍"));
        // A house that the relay cannot reach cannot be chosen.
        QVERIFY(f.click(QStringLiteral("roomlist_2")));
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/ChooseRoomGroup.png")));
        QVERIFY(f.click(QStringLiteral("btn_choose")));
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请进入的畜舍"));
        // The box stands in the middle of the desktop window.
        const QRectF box = f.popupTextRect(QStringLiteral("MessageBox"));
        QVERIFY2(
            qAbs(box.center().x() - f.window()->width() / 2.0) < 2, qPrintable(QString::number(box.x())));
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/MainWIndow-notice.png")));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));

        // A wrong password: nothing of a house is read afterwards.
        QVERIFY(enterHouse(f, win, 0, QStringLiteral("muadmin"), QStringLiteral("wrong")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请检查用户名密码"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QVERIFY(f.farm.heard(40).last().operation == QLatin1String("requestRemote"));
        f.tick(5000);
        QTest::qWait(100);
        QVERIFY(f.farm.heard(9).isEmpty());

        f.type(QStringLiteral("password"), QStringLiteral("mu6688"));
        QVERIFY(f.click(QStringLiteral("btn_ok")));
        QTRY_COMPARE(f.farm.heard(40).last().message, QStringLiteral("04007muadmin06mu6688"));
        QTRY_VERIFY(f.find(QStringLiteral("room2")));
        QCOMPARE(f.farm.heard(9).last().house, 6);
        QVERIFY(f.click(QStringLiteral("room2")));
        QTRY_VERIFY(!f.farm.heard(308).isEmpty());
        QCOMPARE(f.farm.heard(308).last().message, QStringLiteral("30807muadmin13"));
        QTRY_VERIFY(card(win, "sensor_tempertaure").startsWith(QStringLiteral("温度:")));
        // Values carry no unit; each card shows its own, the gases in mg/m³.
        QVERIFY(!card(win, "sensor_tempertaure").endsWith(QStringLiteral("℃")));
        QCOMPARE(card(win, "sensor_tempertaure", "unit"), QStringLiteral("℃"));
        QCOMPARE(card(win, "sensor_co2", "unit"), QStringLiteral("mg/m³"));
        QCOMPARE(card(win, "sensor_nh4"), QStringLiteral("氨气:故障"));
        QVERIFY(card(win, "sensor_h2s").startsWith(QStringLiteral("硫化氢:")));
        // The all-zones refresh keeps to the cloud account.
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(84).size(), 3);
        QCOMPARE(f.farm.heard(84).last().message, QStringLiteral("08406muyuan06mu202600011"));
        QCOMPARE(CommonInformation::get().usertype, QStringLiteral("1"));
        QTest::qWait(200);
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/MainWIndow-1366x768.png")));
        rowsReadable(f, "house_lists", "row", {"room_name", "room_info", "line_status", "control_status"});
        rowsReadable(f, "roomlist", "room",
            {"comm_value", "control_value", "tem_value", "wet_value", "light_value", "co2_value"});
        fourChannelsFit(
            f, qobject_cast<MainWIndow *>(win), QStringLiteral("/MainWIndow-1366x768-channels.png"));

        // One gas poll runs, every 10 s.
        const int polls = f.farm.heard(308).size();
        f.tick(9999);
        QCOMPARE(f.farm.heard(308).size(), polls);
        f.tick(1);
        QTRY_COMPARE(f.farm.heard(308).size(), polls + 1);
    }

    void historyAndFullHd()
    {
        FarmFixture f(QStringLiteral("127.0.186"), {}, 8080, QStringLiteral("livestock-desktop"));
        QVERIFY(f.started);
        // A long house name gives way; its zone's readings and states do not.
        f.farm.farm().house(8)->name = QStringLiteral("牧丰三号牛舍东区第二犊牛育成舍");
        QObject *win = signInDesk(f, {1920, 1080});
        QVERIFY(win);
        auto *history = part(win, "history_map_group");
        QVERIFY(enterHouse(f, win, 1, QStringLiteral("jiadmin"), QStringLiteral("ji5566")));
        QTRY_VERIFY(f.find(QStringLiteral("room1")));
        // Nothing is asked before a zone has been picked.
        QVERIFY(f.click(QStringLiteral("btn_history")));
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QVERIFY(f.click(QStringLiteral("btn_close")));
        // A laying-hen house shows no light reading.
        QVERIFY(!f.find(QStringLiteral("light_value")));
        QVERIFY(f.click(QStringLiteral("room1")));
        QTRY_VERIFY(card(win, "sensor_tempertaure").startsWith(QStringLiteral("温度:")));
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/MainWIndow-1920x1080.png")));
        rowsReadable(f, "house_lists", "row", {"room_info", "line_status", "control_status"});
        rowsReadable(
            f, "roomlist", "room", {"comm_value", "control_value", "tem_value", "wet_value", "co2_value"});
        // The zone rows ask for their own family at size 20; where the system lacks it the bundled font draws
        // them.
        QQuickItem *temperature = f.find(QStringLiteral("tem_value"), f.find(QStringLiteral("room1")));
        QVERIFY(temperature);
        QCOMPARE(fontOf(temperature), std::pair(QStringLiteral("仿宋"), QStringLiteral("Noto Sans CJK SC")));
        QCOMPARE(temperature->property("font").value<QFont>().pixelSize(), 20);
        fourChannelsFit(
            f, qobject_cast<MainWIndow *>(win), QStringLiteral("/MainWIndow-1920x1080-channels.png"));

        QVERIFY(f.farm.heard(10).isEmpty());
        QVERIFY(f.click(QStringLiteral("btn_history")));
        // Before the first query the empty chart says one thing: how to ask.
        auto *chart = qobject_cast<PagedChart *>(part(history, "linechart1"));
        QCOMPARE(HistoryChart::hint(*chart), QStringLiteral("输入日期后点击“查询”"));
        const auto hintsShown = [&] {
            int shown = 0;
            AppFixture::walk(f.find(QStringLiteral("history")), [&](QQuickItem *item) {
                shown += int(
                    item->isVisible() && item->property("text").toString().contains(QStringLiteral("查询”")));
                return true;
            });
            return shown;
        };
        QCOMPARE(hintsShown(), 0);
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/DataHistoryGroup-empty.png")));
        auto *date = part(history, "tx_end_date");
        const QString today = date->property("text").toString();
        date->setProperty("text", QStringLiteral("2026061"));
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTest::qWait(100);
        QVERIFY(f.farm.heard(10).isEmpty());
        date->setProperty("text", today);
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_VERIFY(!f.farm.heard(10).isEmpty());
        const QString path = QStringLiteral("data/2/%1/%2.dat").arg(today.left(4), today);
        QVERIFY(f.farm.heard(10).last().message.endsWith(path));
        QTRY_VERIFY(!history->property("datagrid").toList().isEmpty());
        const int rows = history->property("datagrid").toList().size();
        // The same day again: each record once.
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_COMPARE(f.farm.heard(10).size(), 2);
        QTest::qWait(100);
        QCOMPARE(history->property("datagrid").toList().size(), rows);
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/DataHistoryGroup.png")));

        QCOMPARE(HistoryChart::hint(*chart), QString());
        // A query that gets no reply changes nothing.
        const QVariantList shown = history->property("datagrid").toList();
        const QDate day = QDate::fromString(today, QStringLiteral("yyyyMMdd"));
        const QString yesterday = day.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
        const QString dayBefore = day.addDays(-2).toString(QStringLiteral("yyyyMMdd"));
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Hang, .code = 10});
        const int asked = f.farm.heard(10).size();
        date->setProperty("text", yesterday);
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_COMPARE(f.farm.heard(10).size(), asked + 1);
        QTest::qWait(100);
        QCOMPARE(history->property("datagrid").toList(), shown);
        QCOMPARE(chart->property("date").toString(), today);
        // A cut reply hands on what its text holds, its length unapplied; one of nine
        // characters or fewer is a day without records.
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = 10, .bytes = 9 + 150});
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_COMPARE(chart->property("date").toString(), yesterday);
        const int held = int(history->property("datagrid").toList().size());
        QVERIFY2(held >= 1 && held < 144, qPrintable(QString::number(held)));
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = 10, .bytes = 9});
        date->setProperty("text", dayBefore);
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_COMPARE(chart->property("date").toString(), dayBefore);
        QVERIFY(history->property("datagrid").toList().isEmpty());
        date->setProperty("text", yesterday);
        // The next reply replaces the day shown; a day without a file shows no records.
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_COMPARE(chart->property("date").toString(), yesterday);
        QCOMPARE(history->property("datagrid").toList().size(), 144);
        date->setProperty("text", day.addDays(1).toString(QStringLiteral("yyyyMMdd")));
        QVERIFY(f.click(QStringLiteral("btn_inquiry")));
        QTRY_VERIFY(history->property("datagrid").toList().isEmpty());
        QCOMPARE(chart->property("totalCount").toInt(), 0);
        // A day asked for and empty says so, and only that.
        QCOMPARE(HistoryChart::hint(*chart), QStringLiteral("所选时段没有记录"));
        QCOMPARE(hintsShown(), 0);
        QTest::qWait(50);
        QVERIFY(f.screenshot().save(screens() + QStringLiteral("/DataHistoryGroup-no-records.png")));
    }

    void loginChecksTheShownForm()
    {
        FarmFixture f(QStringLiteral("127.0.188"), {}, 8080, QStringLiteral("livestock-desktop"));
        QVERIFY(f.started);
        // A first start whose download fails refuses every sign-in until one succeeds on demand.
        standin::ReplyRule fail;
        fail.kind = standin::ReplyRule::Drop;
        fail.operation = QStringLiteral("GET");
        fail.path = QStringLiteral("houseconfig");
        fail.times = 1;
        f.farm.addRule(fail);
        // The saved cloud sign-in takes the place of the local one in the desktop form.
        QVERIFY(
            SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("muadmin"), QStringLiteral("mu6688")));
        QVERIFY(
            SavedSignIns::savePair(SavedSignIns::cloud, QStringLiteral("muyuan"), QStringLiteral("mu2026")));
        Device::setScreenSize({1920, 1080});
        f.start();
        QCOMPARE(f.kind(), QStringLiteral("WinLogin"));
        QCOMPARE(part(f.view(), "usercode_windows")->property("text").toString(), QStringLiteral("muyuan"));
        // The login group asks for its own family; where the system lacks it the bundled font draws it.
        const std::pair desk(QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC"));
        for (const char *name : {"usercode_windows", "userpass_windows", "bt_login1", "bt_exit1"})
            QCOMPARE(fontOf(f.find(QLatin1String(name))), desk);
        QTRY_VERIFY(!f.farm.heard().isEmpty());
        QTest::qWait(200);
        QVERIFY(!f.popup(QStringLiteral("MessageBox")));
        f.type(QStringLiteral("usercode_windows"), QStringLiteral("muyuan"));
        f.type(QStringLiteral("userpass_windows"), QStringLiteral("mu2026"));
        QVERIFY(f.click(QStringLiteral("bt_login1")));
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")),
            QStringLiteral("首次签到，请点击左上角的图标下载系统配置"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QVERIFY(f.click(QStringLiteral("img_upd")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("下载成功!"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));

        // Blanks in the desktop form are refused, whatever the hidden phone form holds.
        auto *view = f.view();
        part(view, "usercode")->setProperty("text", QStringLiteral("muyuan"));
        f.type(QStringLiteral("usercode_windows"), QStringLiteral("  "));
        QVERIFY(f.click(QStringLiteral("bt_login1")));
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请输入您的用户代码"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        // With the phone form shown (the update notice's cancel shows it), its inputs count.
        part(view, "bt_cancel")->setProperty("visible", true);
        QMetaObject::invokeMethod(part(view, "bt_cancel"), "trigger");
        part(view, "userpass")->setProperty("text", QString());
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请输入您的密码"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        // The multi-house mode records its user as typed and stays.
        part(view, "userpass")->setProperty("text", QStringLiteral("Mu2026"));
        part(view, "usercode")->setProperty("text", QStringLiteral(" MuYuan"));
        QVERIFY(f.click(QStringLiteral("testlogin")));
        part(view, "usercode")->setProperty("text", QStringLiteral(" MuYuan"));
        part(view, "userpass")->setProperty("text", QStringLiteral("Mu2026"));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QCOMPARE(CommonInformation::get().usercode, QStringLiteral(" MuYuan"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::monitor)->first, QStringLiteral("muyuan"));
        QCOMPARE(f.kind(), QStringLiteral("WinLogin"));
        QVERIFY(f.farm.heard(40).isEmpty() && f.farm.heard(84).isEmpty());
    }

    void switchingHousesAndZones()
    {
        FarmFixture f(QStringLiteral("127.0.189"), {}, 8080, QStringLiteral("livestock-desktop"));
        QVERIFY(f.started);
        auto *win = qobject_cast<MainWIndow *>(signInDesk(f, {1366, 768}));
        QVERIFY(win);
        // Before any house the camera list is asked of the cloud server itself; moves
        // and stop before any playback send nothing.
        QVERIFY(f.click(QStringLiteral("btn_close0")));
        QVERIFY(f.click(QStringLiteral("btn_left")));
        QVERIFY(f.click(QStringLiteral("btn_stop")));
        QVERIFY(f.click(QStringLiteral("btn_play")));
        QTRY_COMPARE(f.farm.heard(51).size(), 1);
        QCOMPARE(f.farm.heard(51).first().server, QStringLiteral("cloud"));
        QCOMPARE(f.farm.heard(51).first().operation, QStringLiteral("request"));
        QCOMPARE(f.farm.heard(51).first().message, QStringLiteral("05106muyuan"));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("您的摄像头未接入当前系统!"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QVERIFY(f.farm.heard(53).isEmpty());
        QVERIFY(f.click(QStringLiteral("btn_change")));
        QVERIFY(enterHouse(f, win, 0, QStringLiteral("muadmin"), QStringLiteral("mu6688")));
        QTRY_VERIFY(f.find(QStringLiteral("room2")));
        QVERIFY(f.click(QStringLiteral("btn_left")));
        QTest::qWait(100);
        QVERIFY(f.farm.heard(53).isEmpty());
        // This house has no camera.
        QVERIFY(f.click(QStringLiteral("btn_play")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("您的摄像头未接入当前系统!"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));

        QVERIFY(f.click(QStringLiteral("room0")));
        QTRY_VERIFY(!card(win, "sensor_tempertaure").isEmpty());
        QVERIFY(f.click(QStringLiteral("room1")));
        QCOMPARE(CommonInformation::get().serial(), QStringLiteral("2"));
        QTRY_COMPARE(f.farm.heard(308).last().message, QStringLiteral("30807muadmin12"));
        const int gas = f.farm.heard(308).size();
        f.tick(10000);
        QTRY_COMPARE(f.farm.heard(308).size(), gas + 1);

        // The worked card examples, with the window's own scales.
        QStringList items(12, QStringLiteral("0#0"));
        items[0] = QStringLiteral("235#5#230#240");
        items[2] = QStringLiteral("500#1#500");
        win->onDataReturn(items);
        QCOMPARE(card(win, "sensor_tempertaure"), QStringLiteral("温度:23.50"));
        QCOMPARE(part(win, "sensor_tempertaure")->property("lines").toStringList().mid(0, 2),
            (QStringList{QStringLiteral("第1路23.00"), QStringLiteral("第3路24.00")}));
        QCOMPARE(card(win, "sensor_co2"), QStringLiteral("CO2:982.00"));
        // A reply of four items leaves the gas cards as they were.
        const QString ammonia = card(win, "sensor_nh4");
        win->onDataReturn(items.mid(0, 4));
        QCOMPARE(card(win, "sensor_nh4"), ammonia);

        // Another house, refused: both polls stop as the login goes out, and the zone rows
        // and the cards stay as they were.
        QVERIFY(f.click(QStringLiteral("btn_change")));
        QVERIFY(enterHouse(f, win, 1, QStringLiteral("jiadmin"), QStringLiteral("wrong")));
        const QString shown = card(win, "sensor_tempertaure");
        const auto rowsShown = [&] {
            QStringList serials;
            for (int i = 0; i < win->roomlist->rowCount(); ++i)
                serials << win->roomlist->at(i).serial;
            return serials;
        };
        const QStringList rows = rowsShown();
        QVERIFY(!shown.isEmpty() && !rows.isEmpty());
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请检查用户名密码"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        // The house label still names the house whose zones are shown.
        QCOMPARE(win->lb_house->text(), QStringLiteral("牧丰一号畜舍"));
        // Nor are cameras asked or steered while the login stands refused.
        const int cameraLists = f.farm.heard(51).size();
        QVERIFY(f.click(QStringLiteral("btn_play")));
        QVERIFY(f.click(QStringLiteral("btn_left")));
        const int rooms = f.farm.heard(9).size();
        const int gasBefore = f.farm.heard(308).size();
        f.tick(10000);
        QTest::qWait(100);
        QCOMPARE(f.farm.heard(9).size(), rooms);
        QCOMPARE(f.farm.heard(308).size(), gasBefore);
        QCOMPARE(f.farm.heard(51).size(), cameraLists);
        QVERIFY(f.farm.heard(53).isEmpty());
        QCOMPARE(card(win, "sensor_tempertaure"), shown);
        QCOMPARE(rowsShown(), rows);
        QCOMPARE(win->roomlist->selected(), 1);

        // Accepted: one zone-list poll of the new house replaces the rows; the cards wait for a pick.
        f.type(QStringLiteral("password"), QStringLiteral("ji5566"));
        QVERIFY(f.click(QStringLiteral("btn_ok")));
        QTRY_COMPARE(f.farm.heard(9).size(), rooms + 1);
        QCOMPARE(f.farm.heard(9).last().house, 7);
        QCOMPARE(win->lb_house->text(), QStringLiteral("牧丰二号畜舍"));
        QCOMPARE(CommonInformation::get().serial(), QString());
        QTRY_VERIFY(rowsShown() != rows);
        QCOMPARE(card(win, "sensor_tempertaure"), shown);
        const int after = f.farm.heard(308).size();
        f.tick(10000);
        QTest::qWait(100);
        QCOMPARE(f.farm.heard(308).size(), after);
        QTRY_COMPARE(f.farm.heard(9).size(), rooms + 3);
    }

    void aPickMovesOnlyTheGasPoll()
    {
        FarmFixture f(QStringLiteral("127.0.192"), {}, 8080, QStringLiteral("livestock-desktop"));
        QVERIFY(f.started);
        // A camera whose stream no server offers: what counts is that it stays playing.
        f.farm.farm().house(6)->cameras
            = {{QStringLiteral("1号猪舍"), QStringLiteral("rtmp://127.0.0.1:9/live"), QStringLiteral("pen")}};
        auto *win = qobject_cast<MainWIndow *>(signInDesk(f, {1366, 768}));
        QVERIFY(win);
        QVERIFY(enterHouse(f, win, 0, QStringLiteral("muadmin"), QStringLiteral("mu6688")));
        QTRY_VERIFY(f.find(QStringLiteral("room2")));
        QTRY_COMPARE(f.farm.heard(9).size(), 1);
        QVERIFY(f.click(QStringLiteral("btn_play")));
        QTRY_VERIFY(win->playing());
        const QString stream = win->streamUrl();
        const int generation = win->generation();

        // Picks 4 s apart: the zone list still asks every 5 s, the camera plays on.
        const QString rooms[] = {QStringLiteral("room0"), QStringLiteral("room1"), QStringLiteral("room2")};
        for (int i = 0; i < 3; ++i) {
            f.tick(4000);
            QVERIFY(f.click(rooms[i]));
            QTRY_COMPARE(f.farm.heard(308).size(), i + 1);
            f.tick(1000);
            QTRY_COMPARE(f.farm.heard(9).size(), i + 2);
            QVERIFY(win->playing());
            QCOMPARE(win->streamUrl(), stream);
            QCOMPARE(win->generation(), generation);
            QCOMPARE(CommonInformation::get().cameras.size(), 1);
        }
        QCOMPARE(CommonInformation::get().serial(), QStringLiteral("3"));
        // The camera list of the house stays for steering.
        QVERIFY(f.click(QStringLiteral("btn_left")));
        QTRY_COMPARE(f.farm.heard(53).size(), 1);

        // A reply that ends before or inside its zone count keeps every zone row.
        const int shown = win->roomlist->rowCount();
        QVERIFY(shown > 0);
        for (int bytes : {3, 4}) {
            QVERIFY(f.pollCut(9, bytes, 5000));
            QCOMPARE(win->roomlist->rowCount(), shown);
        }
    }

    void zoneRowRecord()
    {
        QStringList fields(ZoneRecord::FieldCount, QStringLiteral("0"));
        fields[ZoneRecord::serial] = QStringLiteral("4");
        fields[ZoneRecord::temprature] = QStringLiteral("65535");
        fields[ZoneRecord::wet] = QStringLiteral("230");
        fields[ZoneRecord::comm_status] = QStringLiteral("1");
        fields[ZoneRecord::control_type] = QStringLiteral("2");
        ZoneExtraLists extra;
        extra.lists[ZoneExtraLists::co2 - 1] = {QStringLiteral("65535")};
        extra.lists[ZoneExtraLists::radiation - 1] = {QStringLiteral("12345")};
        const WinRoomRecord r = WinRoomRecord::of(ZoneRecord{fields, {}}, extra, 0);
        QCOMPARE(r.name, QStringLiteral("4号"));
        QCOMPARE(r.temperature + r.tem_color, QStringLiteral("故障#ff0000"));
        QCOMPARE(r.wet + r.wet_color, QStringLiteral("23#000000"));
        QCOMPARE(r.comm + r.comm_color, QStringLiteral("在线#5cc93c"));
        QCOMPARE(r.control + r.control_color, QStringLiteral("半自动#ffff00"));
        QCOMPARE(*r.co2, QStringLiteral("0"));
        QCOMPARE(*r.radiation, QStringLiteral("123.45"));
        QVERIFY(!r.photosynthesis);
    }

    // A reply cut inside a zone updates the whole zones before it; that zone and
    // the rows after it keep what they showed until a complete reply.
    void zoneRowsKeepWhatACutReplyLacks()
    {
        const auto reply = [](const QList<const char *> &temperatures, qsizetype held, qint64 claimed) {
            ZoneReply r;
            for (const char *t : temperatures) {
                QStringList fields(ZoneRecord::FieldCount, QStringLiteral("0"));
                fields[ZoneRecord::serial] = QString::number(r.records.size() + 1);
                fields[ZoneRecord::temprature] = QLatin1String(t);
                r.records << ZoneRecord{fields, {}};
            }
            r.held = held;
            r.claimed = claimed;
            return r;
        };
        const auto shown = [](const WinRoomRows &rows) {
            QStringList out;
            for (int i = 0; i < rows.rowCount(); ++i)
                out << rows.at(i).temperature;
            return out.join(QLatin1Char(' '));
        };
        WinRoomRows rows(nullptr, "roomlist");
        rows.show(reply({"211", "222", "233", "244"}, 4, 4));
        QCOMPARE(shown(rows), QStringLiteral("21.1 22.2 23.3 24.4"));
        rows.show(reply({"311", "322", "3"}, 2, 4)); // cut inside zone 3's temperature
        QCOMPARE(shown(rows), QStringLiteral("31.1 32.2 23.3 24.4"));
        rows.show(reply({"411"}, 1, 1)); // a house of one zone now
        QCOMPARE(shown(rows), QStringLiteral("41.1"));
    }

    void dayFileRecords()
    {
        const auto records = DataHistoryGroup::read(
            QStringLiteral("1#20260601 08:10:00#0#23.5#61#450#800#0#0#0#0#0#9#2^^2#short#0#22"));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].value(QStringLiteral("date")), QStringLiteral("08:10:00"));
        QCOMPARE(records[0].value(QStringLiteral("datefull")), QStringLiteral("20260601 08:10:00"));
        QCOMPARE(records[0].value(QStringLiteral("nh3")), QStringLiteral("9"));
        QCOMPARE(records[0].value(QStringLiteral("h2s")), QStringLiteral("2"));
        // A stamp of nine characters or fewer labels nothing; missing fields have no value.
        QCOMPARE(records[1].value(QStringLiteral("date")), QString());
        QCOMPARE(records[1].value(QStringLiteral("temperature")), QStringLiteral("22"));
        QVERIFY(!records[1].has(QStringLiteral("wet")));
        QCOMPARE(DataHistoryGroup::dayPath(QStringLiteral("3"), QStringLiteral("20260601")),
            QStringLiteral("data/3/2026/20260601.dat"));
    }

    void enterpriseMessageOnTheWire()
    {
        FarmFixture f(QStringLiteral("127.0.187"));
        QVERIFY(f.started);
        f.start();
        HostConnection::setServerip(f.farm.options().cloudAddress);
        QString reply;
        (new QueryEnterpriseList(f.view()))->query(QStringLiteral("abc"), [&](const QString &r) {
            reply = r;
        });
        QTRY_COMPARE(f.farm.heard(309).size(), 1);
        QCOMPARE(f.farm.heard(309).last().message, QStringLiteral("30903abc25010010"));
        (new QueryEnterpriseList(f.view()))->queryRooms(QStringLiteral("abc"), QStringLiteral("12"), {});
        QTRY_COMPARE(f.farm.heard(309).size(), 2);
        QCOMPARE(f.farm.heard(309).last().message, QStringLiteral("30903abc250101212"));
        // An enterprise id holds nine bytes at most.
        (new QueryEnterpriseList(f.view()))
            ->queryRooms(QStringLiteral("abc"), QStringLiteral("1234567890"), {});
        QTRY_COMPARE(f.farm.heard(309).size(), 3);
        QCOMPARE(f.farm.heard(309).last().message, QStringLiteral("30903abc2501019123456789"));
    }

    void enterpriseRecords()
    {
        const auto firms = QueryEnterpriseList::read(QStringLiteral("1|A^^2|B^3"), false);
        QCOMPARE(firms.size(), 2);
        QCOMPARE(firms[1].labelname, QStringLiteral("B"));
        const auto houses = QueryEnterpriseList::read(QStringLiteral("7|一号鸡舍|10000001^8|牛舍"), true);
        QCOMPARE(houses[0].labelname, QStringLiteral("一号畜舍"));
        QCOMPARE(houses[0].remote, QStringLiteral("10000001"));
        QCOMPARE(houses[1].labelname, QStringLiteral("畜舍"));
        QCOMPARE(houses[1].remote, QString());
    }
};

TW_TEST_SUITE(TestFarmDesk);
#include "tst_farmdesk.moc"
