/*
 * Exercises the lighting screens as a user would: a FarmFixture opens a view, taps and types into
 * it, and the results are read from the view's properties, from its message boxes and from the
 * configuration map in CommonInformation. That map is shared by the screens and the tests, so many
 * tests copy it before a step and compare the whole copy afterwards to show that nothing else was
 * written. Steps inside a test build on one another and cannot be reordered freely. Two screens
 * also talk to the fixture's farm, which records requests for map pictures and for the day's light
 * sum.
 */
#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "Position.h"
#include "Rows.h"
#include "TestSuites.h"
#include "TimeUtil.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>

namespace {
// Handed to the fixture by the one test that expects map picture requests to turn up in the farm's
// record.
constexpr quint16 kWeb = 8080;

// Returns the live map by reference. An insert or remove through it changes what the next opened
// view reads, while assigning it to a PropertyMap takes a snapshot for a later comparison.
PropertyMap &config() { return *CommonInformation::get().config; }
// Looks the key up at the moment of the call, so call it after the tap that is meant to write the
// value.
QString key(const char *k) { return config().value(QLatin1String(k)); }

// Waits for the popup to show exactly this text, presses its ok button and waits until it is gone.
// It returns false on a timeout, so wrap it in QVERIFY. Some screens answer in a popup named
// MobileAlert, and those calls must pass that name or the wait runs out.
bool closeBox(FarmFixture &f, const QString &text, const QString &popup = QStringLiteral("MessageBox"))
{
    if (!QTest::qWaitFor([&] { return f.popupText(popup) == text; }, 2000)) {
        // The surrounding QVERIFY reports no more than a false result, so the text that was really
        // shown is logged here.
        qWarning("shown: %s", qPrintable(f.popupText(popup)));
        return false;
    }
    f.clickPopup(popup, QStringLiteral("ok"));
    // Without this wait the next tap could come while the box is still there.
    return QTest::qWaitFor([&] { return !f.popup(popup); }, 2000);
}

// Views are told apart by their kind. Wait here after a tap that changes the view, before touching
// fields of the new one, because names such as button1 and button2 occur in several views.
bool opened(FarmFixture &f, const QString &kind)
{
    return QTest::qWaitFor([&] { return f.kind() == kind; }, 2000);
}

// An NMEA track of fixes at one place, one a second.
QByteArray track(double latitude, double longitude, int fixes)
{
    QByteArray out;
    // Turns decimal degrees into the NMEA form of whole degrees followed by minutes: 70 with width
    // 2 gives 7000.0000, 25 with width 3 gives 02500.0000, and -33.5 with width 2 gives 3330.0000.
    // The sign is dropped here and comes back as the letter S or W in the sentence.
    const auto field = [](double deg, int width) {
        const double a = std::fabs(deg);
        const int d = int(a);
        return QString::number(d).rightJustified(width, QLatin1Char('0'))
            + QString::asprintf("%07.4f", (a - d) * 60);
    };
    // The loop index becomes the two-digit seconds of the time stamp, so 7 gives 040007.00. Keep
    // the number of fixes at 60 or below, since the minutes stay at 00.
    for (int i = 0; i < fixes; ++i) {
        const QString body = QStringLiteral("GPRMC,%1,A,%2,%3,%4,%5,0.0,0.0,210624,,")
                                 .arg(QStringLiteral("0400%1.00").arg(i, 2, 10, QLatin1Char('0')))
                                 .arg(field(latitude, 2), latitude < 0 ? "S" : "N", field(longitude, 3),
                                     longitude < 0 ? "W" : "E");
        // An NMEA checksum is the exclusive or of the characters between the dollar sign and the
        // asterisk, which is why the body is built without either.
        quint8 sum = 0;
        for (char c : body.toLatin1())
            sum ^= quint8(c);
        // The checksum must be two hexadecimal digits: a sum of 10 is first "a", then "A", then
        // "0A". Each sentence ends with a carriage return and a line feed.
        out += '$' + body.toLatin1() + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0')
            + "\r\n";
    }
    return out;
}
} // namespace

// Every test slot creates its own FarmFixture with a prefix that no other slot here uses. Give a
// new slot an unused prefix as well.
class TestLighting : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, even one that a failed check left early. The
    // position test installs a factory that refers to its local variables, so the factory must be
    // gone before another test can call it.
    void cleanup() { Position::setSourceFactory({}); }

    // Rule 3 starts with two groups, at 09:00:00 and 13:30:00. The test adds one in front, deletes
    // the middle one, edits the limits, and finally confirms both editors untouched, each step
    // relying on the state left by the one before.
    void lightRuleHubGroupsAndLimits()
    {
        FarmFixture f(QStringLiteral("127.0.130"));
        QVERIFY(f.openOnConfig(QStringLiteral("LightingView")));
        auto *view = f.view();
        QCOMPARE(f.find(QStringLiteral("lb_open_status"))->property("text").toString(),
            QStringLiteral("启用光照控制"));
        QCOMPARE(f.find(QStringLiteral("lb_outnet_usable"))->property("text").toString(),
            QStringLiteral("外网不可用"));
        // The map keeps temperatures in tenths: the 150 and 325 checked further down are shown
        // here as 15 and 32.5.
        QCOMPARE(view->property("tempRange").value<QObject *>()->property("text").toString(),
            QStringLiteral("15-32.5"));
        // Change and delete need a picked row.
        QVERIFY(f.tap(QStringLiteral("button3")));
        QVERIFY(closeBox(f, QStringLiteral("请选择要修改的配置项")));
        // Grid rows count from 0 while the configuration counts groups from 1, so row 1 is group
        // 2.
        QVERIFY(f.tap(QStringLiteral("datagrid1_row1")));
        QCOMPARE(view->property("lightRange").value<QObject *>()->property("text").toString(),
            QStringLiteral("35000-70000"));

        // A new group at 08:30:05 becomes group 1; typed parts get their leading zero.
        QVERIFY(f.tap(QStringLiteral("button2")));
        QVERIFY(opened(f, QStringLiteral("LightRuleSetupView")));
        QVERIFY(f.keypad(QStringLiteral("begin_hour"), QStringLiteral("8")));
        QVERIFY(f.keypad(QStringLiteral("begin_minute"), QStringLiteral("30")));
        QVERIFY(f.keypad(QStringLiteral("begin_second"), QStringLiteral("5")));
        // Equal bounds of 100 and 100 must be refused, so the lower light has to be strictly below
        // the upper one.
        QVERIFY(f.keypad(QStringLiteral("start_light"), QStringLiteral("100")));
        QVERIFY(f.keypad(QStringLiteral("end_light"), QStringLiteral("100")));
        QVERIFY(f.keypad(QStringLiteral("cancel_light"), QStringLiteral("50")));
        QVERIFY(f.keypad(QStringLiteral("delay"), QStringLiteral("30")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(closeBox(f, QStringLiteral("最小光照值必须小于最大光照值")));
        // 9 and 10 pass only when compared as numbers; compared as text, "9" would sort after
        // "10".
        QVERIFY(f.keypad(QStringLiteral("start_light"), QStringLiteral("9")));
        QVERIFY(f.keypad(QStringLiteral("end_light"), QStringLiteral("10")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(opened(f, QStringLiteral("LightingView")));
        // The two stored groups plus the new one make three. 08:30:05 comes before 09:00:00, so
        // the former group 1 is now group 2.
        QCOMPARE(key("rule.3.groupsize"), QStringLiteral("3"));
        QCOMPARE(key("rule.3.group.1.start"), QStringLiteral("08:30:05"));
        QCOMPARE(key("rule.3.group.1.start_lux"), QStringLiteral("9"));
        QCOMPARE(key("rule.3.group.2.start"), QStringLiteral("09:00:00"));

        // An hour above 24 is refused as typed, and the box empties the input.
        QVERIFY(f.tap(QStringLiteral("button2")));
        QVERIFY(opened(f, QStringLiteral("LightRuleSetupView")));
        QVERIFY(f.keypad(QStringLiteral("begin_hour"), QStringLiteral("25")));
        QVERIFY(closeBox(f, QStringLiteral("请输入正确的时间")));
        QCOMPARE(f.find(QStringLiteral("begin_hour"))->property("text").toString(), QString());
        // In this editor button2 leaves without saving, whereas in LightingView button2 is the one
        // that opens the editor for a new group.
        QVERIFY(f.tap(QStringLiteral("button2")));
        QVERIFY(opened(f, QStringLiteral("LightingView")));

        // Deleting group 2 of three moves group 3 down and leaves no key of a group 3.
        QVERIFY(f.tap(QStringLiteral("datagrid1_row1")));
        QVERIFY(f.tap(QStringLiteral("button4")));
        // Before the delete the starts are 08:30:05, 09:00:00 and 13:30:00. Row 1 is the 09:00:00
        // group, so 13:30:00 moves from group 3 to group 2.
        QCOMPARE(key("rule.3.groupsize"), QStringLiteral("2"));
        QCOMPARE(key("rule.3.group.2.start"), QStringLiteral("13:30:00"));
        // Walks the whole map and tests the prefix, so a leftover field of group 3 is found
        // whatever its name is.
        for (auto it = config().cbegin(); it != config().cend(); ++it)
            QVERIFY2(!it.key().startsWith(QLatin1String("rule.3.group.3.")), qPrintable(it.key()));

        // Limits: a refused wind check writes nothing at all.
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(opened(f, QStringLiteral("LightLimitSetupView")));
        // Taken once the editor is open, so the comparison after the refusal covers the toggles,
        // the typed values and the failed save together.
        const PropertyMap before = config();
        QVERIFY(f.tap(QStringLiteral("net02_enable")));
        QVERIFY(f.tap(QStringLiteral("net02_controltype")));
        // As with the light bounds, equal values are refused: the value for drawing the net back
        // must be strictly below the maximum wind.
        QVERIFY(f.keypad(QStringLiteral("net02_max_wind"), QStringLiteral("10")));
        QVERIFY(f.keypad(QStringLiteral("net02_min_wind"), QStringLiteral("10")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(closeBox(f, QStringLiteral("风速回撤值必须小于最大风速值")));
        QCOMPARE(config(), before);
        // Typing goes on in the editor that is still open, with the two switches from before the
        // refusal still set. Wind is stored in tenths, so 12.5 becomes 125 and 8 becomes 80. As
        // text "8" would sort after "12.5", so this pair also needs a comparison of numbers.
        QVERIFY(f.keypad(QStringLiteral("net02_max_wind"), QStringLiteral("12.5")));
        QVERIFY(f.keypad(QStringLiteral("net02_min_wind"), QStringLiteral("8")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(opened(f, QStringLiteral("LightingView")));
        QCOMPARE(key("rule.3.net02_max_wind"), QStringLiteral("125"));
        QCOMPARE(key("rule.3.net02_min_wind"), QStringLiteral("80"));
        QCOMPARE(key("rule.3.net02_enable"), QStringLiteral("1"));
        QCOMPARE(key("rule.3.net_control_type"), QStringLiteral("1"));
        // The temperatures were not edited, yet they belong to the same editor. They must come
        // through its save as the same tenths, 15 back to 150 and 32.5 back to 325.
        QCOMPARE(key("rule.3.start_temp"), QStringLiteral("150"));
        QCOMPARE(key("rule.3.end_temp"), QStringLiteral("325"));
        QCOMPARE(f.find(QStringLiteral("lb_outnet_usable"))->property("text").toString(),
            QStringLiteral("外网可用"));

        // Opening the editors and confirming without an edit changes nothing.
        const PropertyMap settled = config();
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(opened(f, QStringLiteral("LightLimitSetupView")));
        QCOMPARE(f.find(QStringLiteral("end_temp"))->property("text").toString(), QStringLiteral("32.5"));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(opened(f, QStringLiteral("LightingView")));
        // Row 0 is the 08:30:05 group. Confirming it unchanged must put it back in first place and
        // must not add a second one.
        QVERIFY(f.tap(QStringLiteral("datagrid1_row0")));
        QVERIFY(f.tap(QStringLiteral("button3")));
        QVERIFY(opened(f, QStringLiteral("LightRuleSetupView")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QVERIFY(opened(f, QStringLiteral("LightingView")));
        QCOMPARE(config(), settled);
    }

    // The page works on a copy of the shading rules, and btn_submit is what carries that copy into
    // the configuration map. The test first submits without edits, then edits and leaves, then
    // edits again and submits.
    void weatherShadingKeepsItsCopyUntilSubmit()
    {
        FarmFixture f(QStringLiteral("127.0.131"));
        QVERIFY(f.openOnConfig(QStringLiteral("LightByeWeatherConfigView")));
        // Seconds on the page are thousandths in the map: at the end of this test a typed 0.5 is
        // stored as 500.
        QCOMPARE(
            f.find(QStringLiteral("over_min_seconds"))->property("text").toString(), QStringLiteral("60"));
        const PropertyMap before = config();
        QVERIFY(f.tap(QStringLiteral("btn_submit")));
        QVERIFY(closeBox(f, QStringLiteral("已经成功写入内存，请返回保存并生效")));
        QCOMPARE(config(), before);

        // A rule needs its condition, device and position.
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(closeBox(f, QStringLiteral("请输入光照条件")));
        QVERIFY(f.keypad(QStringLiteral("light_value"), QStringLiteral("300")));
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(closeBox(f, QStringLiteral("请选择控制光照的网")));
        QVERIFY(f.tap(QStringLiteral("netlist_row1")));
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(closeBox(f, QStringLiteral("请选择网需要到哪个位置")));
        // The position is entered on a panel of its own: net_position opens it, in_5 types the
        // digit and complete_input confirms it.
        QVERIFY(f.tap(QStringLiteral("net_position")));
        QVERIFY(f.tap(QStringLiteral("in_5")));
        QVERIFY(f.tap(QStringLiteral("complete_input")));
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(f.keypad(QStringLiteral("over_min_seconds"), QStringLiteral("0.5")));
        // Leaving without a submit drops the copy.
        QVERIFY(f.tap(QStringLiteral("back")));
        QVERIFY(opened(f, QStringLiteral("AutoMenuView")));
        // By now a rule was added and the seconds were changed, yet the map is as it was, because
        // both edits lived in the copy.
        QCOMPARE(config(), before);

        // A fresh view starts from the stored rules again, so the rule and the seconds have to be
        // entered a second time.
        f.app->navigator()->replace(QStringLiteral("LightByeWeatherConfigView"));
        QVERIFY(f.keypad(QStringLiteral("light_value"), QStringLiteral("300")));
        QVERIFY(f.tap(QStringLiteral("netlist_row1")));
        QVERIFY(f.tap(QStringLiteral("net_position")));
        QVERIFY(f.tap(QStringLiteral("in_5")));
        QVERIFY(f.tap(QStringLiteral("complete_input")));
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(f.keypad(QStringLiteral("over_min_seconds"), QStringLiteral("0.5")));
        // Without its rule for 0 lux the list cannot be submitted, and nothing is written.
        // Picking a rule scrolls the page to 80 units a row.
        auto *page = f.find(QStringLiteral("v_position"));
        QVERIFY(page);
        // Row 0 gives an offset of 0 and row 2 gives 2 times 80, which is 160. The check in
        // between makes sure that the page is tall enough to scroll that far; on a shorter page
        // the offset of 160 would not be a fair expectation.
        QVERIFY(f.tap(QStringLiteral("datagrid1_row0")));
        QCOMPARE(page->property("contentY").toReal(), 0.0);
        QVERIFY(page->property("contentHeight").toReal() - page->height() >= 160);
        QVERIFY(f.tap(QStringLiteral("datagrid1_row2")));
        QCOMPARE(page->property("contentY").toReal(), 160.0);
        // The rules stand from the highest light down: 60000, 300, 0. The row picked above is
        // therefore the rule for 0 lux, the one a submit insists on.
        QVERIFY(f.tap(QStringLiteral("btn_del_record")));
        QVERIFY(f.tap(QStringLiteral("btn_submit")));
        QVERIFY(closeBox(f, QStringLiteral("请添加0光照的拉网配置")));
        QCOMPARE(config(), before);
        // Typing 0 and adding again restores the missing rule. No device is picked here, since the
        // earlier tap on row 2 already chose one.
        QVERIFY(f.keypad(QStringLiteral("light_value"), QStringLiteral("0")));
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(f.tap(QStringLiteral("btn_submit")));
        QVERIFY(closeBox(f, QStringLiteral("已经成功写入内存，请返回保存并生效")));
        // Two rules were stored, 300 was added, and 0 was deleted and added again, which makes
        // three. 300 lands between 60000 and 0 although it was added before the new rule for 0.
        QCOMPARE(key("weatherlight.size"), QStringLiteral("3"));
        QCOMPARE(key("weatherlight.1.lux"), QStringLiteral("60000"));
        QCOMPARE(key("weatherlight.2.lux"), QStringLiteral("300"));
        // Device 11 comes from row 1 of the net list, and 5 is the position typed on the panel.
        QCOMPARE(key("weatherlight.2.id"), QStringLiteral("11"));
        QCOMPARE(key("weatherlight.2.percent"), QStringLiteral("5"));
        QCOMPARE(key("weatherlight.3.id"), QStringLiteral("10")); // picking the deleted row chose its device
        QCOMPARE(key("weatherlight.over_min_seconds"), QStringLiteral("500"));
        // An hour that was not edited keeps its stored text through the submit and gets no leading
        // zero.
        QCOMPARE(key("weatherlight.start_hour"), QStringLiteral("8"));
    }

    // The table keeps its times under weatherillu, numbered from 1, each with its own seconds and
    // rules. Two times are stored at the start, the later one at 12. The test puts 09:00 between
    // them, gives it rules, then deletes the first time.
    void timeTableAndItsRules()
    {
        FarmFixture f(QStringLiteral("127.0.132"));
        QVERIFY(f.openOnConfig(QStringLiteral("WSTimeConfigView")));
        QVERIFY(f.keypad(QStringLiteral("start_hour"), QStringLiteral("9")));
        QVERIFY(f.keypad(QStringLiteral("start_minute"), QStringLiteral("0")));
        QVERIFY(f.tap(QStringLiteral("button2")));
        // 09:00 takes place 2 and the entry for 12 moves to place 3 together with its own 180000.
        // The typed 9 is stored with a leading zero.
        QCOMPARE(key("weatherillu.size"), QStringLiteral("3"));
        QCOMPARE(key("weatherillu.2.start_hour"), QStringLiteral("09"));
        QCOMPARE(key("weatherillu.3.start_hour"), QStringLiteral("12"));
        QCOMPARE(key("weatherillu.3.over_max_seconds"), QStringLiteral("180000"));
        QCOMPARE(key("weatherlight.time"), QStringLiteral("1"));
        // The start fields still hold 09:00, so a second press asks for a time that already exists
        // and is refused with that time in the message.
        QVERIFY(f.tap(QStringLiteral("button2")));
        QVERIFY(closeBox(f, QStringLiteral("已经存在时间[09:00]，请设定规则")));

        // The new time's rules: none yet, and its detail writes its own keys.
        QVERIFY(f.tap(QStringLiteral("button3")));
        QVERIFY(closeBox(f, QStringLiteral("请选择要设定的时间")));
        QVERIFY(f.tap(QStringLiteral("datagrid1_row1")));
        QVERIFY(f.tap(QStringLiteral("button3")));
        QVERIFY(opened(f, QStringLiteral("WSTimeDetailConfigView")));
        // The new time has no seconds of its own yet. The empty field shows that it did not take
        // over those of a neighbour.
        QCOMPARE(f.find(QStringLiteral("over_max_seconds"))->property("text").toString(), QString());
        QVERIFY(f.keypad(QStringLiteral("over_min_seconds"), QStringLiteral("1")));
        QVERIFY(f.keypad(QStringLiteral("over_max_seconds"), QStringLiteral("2.25")));
        QVERIFY(f.tap(QStringLiteral("btn_submit")));
        // Both seconds are filled in by now, so it is the empty rule list that causes this
        // refusal.
        QVERIFY(closeBox(f, QStringLiteral("请输入控制逻辑"), QStringLiteral("MessageBox")));
        QVERIFY(f.keypad(QStringLiteral("light_value"), QStringLiteral("0")));
        QVERIFY(f.tap(QStringLiteral("netlist_row0")));
        QVERIFY(f.tap(QStringLiteral("net_position")));
        QVERIFY(f.tap(QStringLiteral("in_0")));
        QVERIFY(f.tap(QStringLiteral("complete_input")));
        QVERIFY(f.tap(QStringLiteral("btn_add_record")));
        QVERIFY(f.tap(QStringLiteral("btn_submit")));
        QVERIFY(closeBox(f, QStringLiteral("已经成功写入内存，请返回保存并生效")));
        // 2.25 seconds are stored as 2250, under place 2 of the table, which is the row that was
        // picked before the detail opened.
        QCOMPARE(key("weatherillu.2.over_max_seconds"), QStringLiteral("2250"));
        QCOMPARE(key("weatherillu.2.rule.size"), QStringLiteral("1"));
        QCOMPARE(key("weatherillu.2.rule.1.id"), QStringLiteral("10"));

        // Deleting the first time moves the others down with their rules.
        QVERIFY(f.tap(QStringLiteral("back")));
        QVERIFY(opened(f, QStringLiteral("WSTimeConfigView")));
        QVERIFY(f.tap(QStringLiteral("datagrid1_row0")));
        QVERIFY(f.tap(QStringLiteral("button4")));
        // Places 1, 2 and 3 shrink to two: the 09:00 entry with its 2250 moves to place 1, the one
        // for 12 moves to place 2, and place 3 must not keep its start hour.
        QCOMPARE(key("weatherillu.size"), QStringLiteral("2"));
        QCOMPARE(key("weatherillu.1.over_max_seconds"), QStringLiteral("2250"));
        QCOMPARE(key("weatherillu.2.start_hour"), QStringLiteral("12"));
        QVERIFY(!config().contains(QStringLiteral("weatherillu.3.start_hour")));
    }

    // Follows the multi-group switch, the stored position with its map, a replayed position track,
    // unusual number texts, and finally the refusals. Later parts depend on the position, user
    // type and source factory set by earlier ones.
    void menuPositionMapAndSunTimes()
    {
        FarmFixture f(QStringLiteral("127.0.133"), {}, kWeb);
        QVERIFY(f.openOnConfig(QStringLiteral("AddLightMenuView")));
        // The box opens as stored and leads the sunset button.
        QVERIFY(!f.view()->property("isMultiAddLight").value<QObject *>()->property("checked").toBool());
        // The tap writes to the map at once, without a save button. With 1 stored the sunset
        // button opens the editor for several groups, with 0 the plain one.
        QVERIFY(f.tap(QStringLiteral("isMultiAddLight")));
        QCOMPARE(key("fill_light.sunset_multi"), QStringLiteral("1"));
        QVERIFY(f.tap(QStringLiteral("btn_sunset_setup")));
        QVERIFY(opened(f, QStringLiteral("MultiLightSunsetSetupView")));
        QVERIFY(f.tap(QStringLiteral("btn_cancel")));
        QVERIFY(opened(f, QStringLiteral("AddLightMenuView")));
        // The menu view was left and opened again, so the tick must now come from the stored 1.
        QVERIFY(f.view()->property("isMultiAddLight").value<QObject *>()->property("checked").toBool());
        QVERIFY(f.tap(QStringLiteral("isMultiAddLight")));
        QCOMPARE(key("fill_light.sunset_multi"), QStringLiteral("0"));
        QVERIFY(f.tap(QStringLiteral("btn_sunset_setup")));
        QVERIFY(opened(f, QStringLiteral("SunsetSetupView")));

        // The stored position is shown with its map, fetched from the map service as asked.
        f.app->navigator()->replace(QStringLiteral("SetupGPSView"));
        QCOMPARE(
            f.find(QStringLiteral("lb_longitude"))->property("value").toString(), QStringLiteral("116.4"));
        // The map service is asked with longitude first and latitude second, for both the centre
        // and the marker.
        const QString asked = QStringLiteral(
            "/staticimage?center=116.4,39.9&markers=116.4,39.9&zoom=14&width=550&height=300");
        // The request goes out after the view has opened, so it is polled for. The test for an
        // empty record comes first because last() needs at least one entry.
        QTRY_VERIFY(!f.farm.heard().isEmpty() && f.farm.heard().last().path == asked);
        // The recorded path shows that the picture was asked for; the status shows that the answer
        // arrived and could be decoded.
        QTRY_COMPARE(f.find(QStringLiteral("img_map"))->property("status").toInt(), 1); // Image.Ready
        // Saving at once writes the same texts back.
        const PropertyMap before = config();
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("数据已经写入缓存，请返回自动配置界面保存到后台，并生效"),
            QStringLiteral("MobileAlert")));
        QCOMPARE(config(), before);

        // A replayed track in polar day: its position, map and sun times; three presses keep one source.
        int sources = 0;
        // A QPointer turns null when its object is destroyed, so this list tells afterwards which
        // sources are still alive.
        QList<QPointer<QObject>> made;
        // The lambda refers to local variables of this test, so it is valid no longer than the
        // test runs. The buffer and the source both get the given parent, which deletes them with
        // it.
        Position::setSourceFactory([&](QObject *parent) {
            auto *device = new QBuffer(parent);
            device->setData(track(70, 25, 30));
            device->open(QIODevice::ReadOnly);
            // Simulation mode replays the track at the pace of its time stamps. Thirty fixes a
            // second apart last longer than the 12 seconds allowed for the position to appear.
            auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
            source->setDevice(device);
            ++sources;
            made << source;
            return source;
        });
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.tap(QStringLiteral("btn_gps")));
        // Every press builds a new source, so three are made; the check further down expects just
        // one of them to survive.
        QCOMPARE(sources, 3);
        QTRY_COMPARE_WITH_TIMEOUT(
            f.find(QStringLiteral("lb_latitude"))->property("value").toString(), QStringLiteral("70"), 12000);
        QCOMPARE(f.find(QStringLiteral("lb_longitude"))->property("value").toString(), QStringLiteral("25"));
        // The expected sunrise is computed with TimeUtil for the same place and for the date of
        // the fixture's clock, so the result does not hang on the day the test is run.
        TimeUtil today;
        today.setLoction(70, 25, f.clock.now().date(), 8);
        QCOMPARE(f.find(QStringLiteral("lb_sunraise"))->property("value").toString(), today.getSunRaise());
        // The track was given latitude 70 and longitude 25, and the request turns them round to
        // 25,70.
        QTRY_VERIFY(f.farm.heard().last().path.startsWith(QLatin1String("/staticimage?center=25,70&")));
        // Replaced sources need not vanish at the moment of the tap, so the count of living ones
        // is polled until it is 1.
        QTRY_COMPARE(
            std::count_if(made.begin(), made.end(), [](const QPointer<QObject> &s) { return !s.isNull(); }),
            1);
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("数据已经写入缓存，请返回自动配置界面保存到后台，并生效"),
            QStringLiteral("MobileAlert")));
        QCOMPARE(key("fill_light.longitude"), QStringLiteral("25"));
        QCOMPARE(key("fill_light.latitude"), QStringLiteral("70"));
        QVERIFY(f.tap(QStringLiteral("btn_back")));
        QVERIFY(opened(f, QStringLiteral("AddLightMenuView")));
        // Leaving the position view must also end the last source, or it would go on delivering
        // fixes to a screen that is gone.
        QTRY_VERIFY(made.last().isNull());

        // Every number text that the screen shows asks for its map: long decimals and exponents too.
        for (const auto &[longitude, latitude] : {std::pair{"1e-05", "-0.5"}, {"-180", "89.99999999999999"},
                 {"2.3522219000000004", "-33.868819999999996"}}) {
            // The view reads the map when it opens, so the texts must be stored before the
            // replace.
            config().insert(QStringLiteral("fill_light.longitude"), QLatin1String(longitude));
            config().insert(QStringLiteral("fill_light.latitude"), QLatin1String(latitude));
            f.app->navigator()->replace(QStringLiteral("SetupGPSView"));
            const QString at = QLatin1String(longitude) + QLatin1Char(',') + QLatin1String(latitude);
            // The stored text must reach the request letter for letter: 1e-05 stays 1e-05 and is
            // neither rounded nor rewritten as 0.00001.
            QTRY_COMPARE(f.farm.heard().last().path,
                QStringLiteral("/staticimage?center=") + at + QStringLiteral("&markers=") + at
                    + QStringLiteral("&zoom=14&width=550&height=300"));
        }
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/SetupGPSView-long.png"));

        // No position yet: nothing to save; a stored text that is no number asks for no map.
        config().remove(QStringLiteral("fill_light.latitude"));
        // Put into the request as it stands, this text would bring in a second zoom parameter, so
        // it has to be rejected as a number before the address is built.
        config().insert(QStringLiteral("fill_light.longitude"), QStringLiteral("1&zoom=1"));
        f.app->navigator()->replace(QStringLiteral("SetupGPSView"));
        QCOMPARE(f.view()->property("img_map").toString(), QString());
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("没有刷位置不让保存"), QStringLiteral("MobileAlert")));
        // A visitor is refused before that.
        CommonInformation::get().usertype = QStringLiteral("2");
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("游客没有权限操作")));
        // A device without a location service says so.
        Position::setSourceFactory([](QObject *) { return nullptr; });
        QVERIFY(f.tap(QStringLiteral("btn_gps")));
        QVERIFY(closeBox(f, QStringLiteral("当前设备不支持定位")));
    }

    // Covers the day's light sum from the farm, the calculator, and a save with and without
    // completed texts, ending with a save that a visitor may not make.
    void sunsetEditorCalculatorAndTodaysSum()
    {
        FarmFixture f(QStringLiteral("127.0.134"));
        QVERIFY(f.openOnConfig(QStringLiteral("SunsetSetupView")));
        // The day's light sum: the same request for every zone, shown in millimoles.
        QVERIFY(f.tap(QStringLiteral("btn_inquiry_today_tlight")));
        QTRY_COMPARE(
            f.find(QStringLiteral("sum_umol"))->property("value").toString(), QStringLiteral("12345"));
        const auto heard = f.farm.heard(50);
        // One tap must lead to exactly one request; more would mean that the screen asks once for
        // each zone.
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].message, QStringLiteral("050111"));
        // A refusal is not shown as a light sum.
        standin::ReplyRule refuse;
        refuse.kind = standin::ReplyRule::ErrorText;
        refuse.code = 50;
        refuse.text = QStringLiteral("rr busy");
        f.farm.addRule(refuse);
        QVERIFY(f.tap(QStringLiteral("btn_inquiry_today_tlight")));
        QTRY_COMPARE(
            f.find(QStringLiteral("sum_umol"))->property("value").toString(), QStringLiteral("查询失败"));

        // The calculator.
        QVERIFY(f.tap(QStringLiteral("btn_try_tlight")));
        f.type(QStringLiteral("in_lux"), QStringLiteral("20000"));
        QVERIFY(f.keypad(QStringLiteral("try_hour"), QStringLiteral("2")));
        QVERIFY(f.keypad(QStringLiteral("try_minute"), QStringLiteral("30")));
        QVERIFY(f.tap(QStringLiteral("btn_calc")));
        // 20000 lux over 2 hours 30 minutes, or 9000 seconds, is 180 million lux seconds. The
        // result of 3.24 moles therefore corresponds to 0.018 micromoles for each lux second.
        QCOMPARE(f.find(QStringLiteral("result"))->property("text").toString(), QStringLiteral("3.24摩尔"));
        QVERIFY(f.tap(QStringLiteral("btn_close")));

        // Save: texts as they stand, unless completed first.
        QVERIFY(f.keypad(QStringLiteral("in_minute"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("数据已经写入缓存，请返回自动配置菜单提交并生效"),
            QStringLiteral("MobileAlert")));
        QCOMPARE(f.kind(), QStringLiteral("AddLightMenuView"));
        // Saved without btn_complete, the typed 5 stays 5. After btn_complete the same field is
        // stored as 05 further down.
        QCOMPARE(key("fill_light.sunset.in_minute"), QStringLiteral("5"));
        QCOMPARE(key("fill_light.sunset.type"), QStringLiteral("0"));
        QCOMPARE(key("fill_light.sunset.with_light_low"), QStringLiteral("0"));
        // Prepares two odd starting points: a switch holding 2, which a save turns into 1, and a
        // missing type, which opens as by sunset. That is why a single tap on cbx_by_sunset is
        // enough to leave both boxes unticked.
        config().insert(QStringLiteral("fill_light.sunset.with_light_low"), QStringLiteral("2"));
        config().remove(QStringLiteral("fill_light.sunset.type"));
        f.app->navigator()->replace(QStringLiteral("SunsetSetupView"));
        QVERIFY(f.tap(QStringLiteral("btn_complete")));
        QVERIFY(f.tap(QStringLiteral("cbx_by_sunset"))); // both unticked: by time
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("数据已经写入缓存，请返回自动配置菜单提交并生效"),
            QStringLiteral("MobileAlert")));
        QCOMPARE(key("fill_light.sunset.in_minute"), QStringLiteral("05"));
        QCOMPARE(key("fill_light.sunset.with_light_low"), QStringLiteral("1"));
        QCOMPARE(key("fill_light.sunset.type"), QStringLiteral("1"));

        CommonInformation::get().usertype = QStringLiteral("2");
        f.app->navigator()->replace(QStringLiteral("SunsetSetupView"));
        // Taken after the view has opened, so the comparison shows that the refused save wrote
        // nothing. The visitor also stays in the editor, while a successful save returns to the
        // menu.
        const PropertyMap before = config();
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("游客没有权限操作"), QStringLiteral("MobileAlert")));
        QCOMPARE(f.kind(), QStringLiteral("SunsetSetupView"));
        QCOMPARE(config(), before);
    }

    // Both editors open with values outside their usual form. The test pins down which of them a
    // save rewrites and which it must leave alone.
    void sunriseAndDaytimeKeepWhatTheyOpenWith()
    {
        FarmFixture f(QStringLiteral("127.0.135"));
        QVERIFY(f.openOnConfig(QStringLiteral("AddLightMenuView")));
        // A type of 2 opens with the by-time box ticked and is saved as 1, and a missing second is
        // saved as 00. This editor pads 7 to 07 on saving by itself, whereas the sunset editor
        // needs btn_complete for that.
        config().insert(QStringLiteral("fill_light.raise.type"), QStringLiteral("2"));
        config().remove(QStringLiteral("fill_light.raise.in_end_second"));
        config().insert(QStringLiteral("fill_light.raise.in_hour"), QStringLiteral("7"));
        f.app->navigator()->replace(QStringLiteral("SunRaiseSetupView"));
        QVERIFY(f.view()->property("cbx_bytime").value<QObject *>()->property("checked").toBool());
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("已经保存进缓冲，请到返回到自动配置菜单界面，提交后台保存并生效"),
            QStringLiteral("MobileAlert")));
        QCOMPARE(key("fill_light.raise.type"), QStringLiteral("1"));
        QCOMPARE(key("fill_light.raise.in_hour"), QStringLiteral("07"));
        QCOMPARE(key("fill_light.raise.in_end_second"), QStringLiteral("00"));
        // This limit was not touched and must keep its stored text.
        QCOMPARE(key("fill_light.raise.air_max_light"), QStringLiteral("20000"));

        config().insert(QStringLiteral("fill_light.daily.enable"), QStringLiteral("2"));
        config().insert(QStringLiteral("fill_light.daily.type"), QStringLiteral("1"));
        const PropertyMap before = config();
        f.app->navigator()->replace(QStringLiteral("DailySetupView"));
        QVERIFY(f.tap(QStringLiteral("btn_save_back")));
        QVERIFY(closeBox(f, QStringLiteral("数据已经写入缓存，请返回自动配置菜单提交并生效"),
            QStringLiteral("MobileAlert")));
        // The expected map is the old one with a single key changed, so any other write by the
        // daytime editor makes the comparison fail.
        PropertyMap expected = before;
        expected.insert(QStringLiteral("fill_light.daily.enable"), QStringLiteral("1"));
        QCOMPARE(config(), expected);
        f.app->navigator()->replace(QStringLiteral("DailySetupView"));
        QVERIFY(f.tap(QStringLiteral("addLightByLux"))); // both unticked: by the zone's light
        QVERIFY(f.tap(QStringLiteral("btn_save_back")));
        QVERIFY(closeBox(f, QStringLiteral("数据已经写入缓存，请返回自动配置菜单提交并生效"),
            QStringLiteral("MobileAlert")));
        QCOMPARE(key("fill_light.daily.type"), QStringLiteral("1"));
    }

    // Runs the two editors that keep a list of light groups, photoperiod first and sunset second.
    // Both take their groups from the same selection panel.
    void periodGroupEditors()
    {
        FarmFixture f(QStringLiteral("127.0.136"));
        QVERIFY(f.openOnConfig(QStringLiteral("AddLightMenuView")));
        auto &groups = CommonInformation::get().house_type_ui_Strings.period_lights;
        // Replaces the shared list with three groups, each given as number, name and offset. The
        // third has an equals sign in its name, which the configuration cannot hold, and serves
        // for the refusal further down.
        groups = {{QStringLiteral("1"), QStringLiteral("LED一组"), QStringLiteral("0")},
            {QStringLiteral("2"), QStringLiteral("LED二组"), QStringLiteral("1")},
            {QStringLiteral("3"), QStringLiteral("坏=组"), QStringLiteral("2")}};
        // Opens the panel, ticks one row and confirms. Row 0 is group 1, row 1 is group 2, and row
        // 2 is the one that cannot be saved.
        const auto choose = [&](int row) {
            QVERIFY(f.tap(QStringLiteral("btn_show_select_panel")));
            QVERIFY(f.tap(QStringLiteral("grid_lights_all_row%1").arg(row)));
            QVERIFY(f.tap(QStringLiteral("light_selected")));
        };

        // Photoperiod: the stored lower light survives an OK without edits.
        f.app->navigator()->replace(QStringLiteral("LightPeriodView"));
        QCOMPARE(f.find(QStringLiteral("min_light"))->property("text").toString(), QStringLiteral("5000"));
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("请选择设备信息")));
        // Confirming the panel with nothing chosen changes nothing.
        QVERIFY(f.tap(QStringLiteral("btn_show_select_panel")));
        QVERIFY(f.tap(QStringLiteral("light_selected")));
        QCOMPARE(
            f.find(QStringLiteral("device_name"))->property("text").toString(), QStringLiteral("未选择"));
        choose(0);
        struct Case {
            const char *hours, *minutes, *refusal;
        };
        // Walks the limits of the duration: nothing typed, a total of zero, 60 minutes, 24 hours
        // and 1 minute, and 25 hours with the minutes left empty. The texts are set on the fields
        // directly, so an empty one is possible.
        for (const Case &c : {Case{"", "", "请输入光周期时长"}, Case{"", "0", "光周期时长不能为0"},
                 Case{"0", "60", "输入有误，分钟数需小于60"}, Case{"24", "1", "光周期不能大于24小时"},
                 Case{"25", "", "光周期不能大于24小时"}}) {
            f.view()->property("light_hour").value<QObject *>()->setProperty("text", QLatin1String(c.hours));
            f.view()
                ->property("light_minute")
                .value<QObject *>()
                ->setProperty("text", QLatin1String(c.minutes));
            QVERIFY(f.tap(QStringLiteral("btn_save")));
            QVERIFY2(closeBox(f, QString::fromUtf8(c.refusal)), c.refusal);
        }
        // Exactly 24 hours is still allowed, and empty minutes count as zero and are stored as 00.
        QVERIFY(f.keypad(QStringLiteral("light_hour"), QStringLiteral("24")));
        f.view()->property("light_minute").value<QObject *>()->setProperty("text", QString());
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        choose(1);
        QVERIFY(f.keypad(QStringLiteral("light_hour"), QStringLiteral("5")));
        QVERIFY(f.keypad(QStringLiteral("light_minute"), QStringLiteral("30")));
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        // Only the hours change, so the 30 minutes typed before remain and the group ends as one
        // entry of 07:30.
        QVERIFY(f.keypad(QStringLiteral("light_hour"), QStringLiteral("7")));
        QVERIFY(f.tap(QStringLiteral("btn_save"))); // the same group again: replaced
        // A group whose texts cannot stand in the configuration is refused.
        choose(2);
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("补光组的名称或编号不能含有“^”、“=”或换行")));
        QVERIFY(f.tap(QStringLiteral("btn_sure")));
        QVERIFY(opened(f, QStringLiteral("AddLightMenuView")));
        QCOMPARE(key("light.min_light"), QStringLiteral("5000"));
        // The refused third group leaves two entries. They are numbered from 0, unlike the groups
        // of the light rule, which start at 1.
        QCOMPARE(key("light.period.size"), QStringLiteral("2"));
        QCOMPARE(key("light.period.0.hours"), QStringLiteral("24"));
        QCOMPARE(key("light.period.0.minutes"), QStringLiteral("00"));
        QCOMPARE(key("light.period.1.name"), QStringLiteral("LED二组"));
        QCOMPARE(key("light.period.1.hours"), QStringLiteral("07"));
        QCOMPARE(key("light.period.1.minutes"), QStringLiteral("30"));
        QCOMPARE(key("light.period.1.offset"), QStringLiteral("1"));

        // Sunset per group: an entry without its ending kind reads as by light sum; deleting keeps leftovers.
        for (int i = 0; i < 3; ++i) {
            // Writes three old entries with the numbers 5, 6 and 7, leaving out byMolTime and
            // minute on purpose.
            const QString p = QStringLiteral("fill_light.sunset2.%1.").arg(i);
            config().insert(p + QStringLiteral("id"), QString::number(i + 5));
            config().insert(p + QStringLiteral("name"), QStringLiteral("旧组%1").arg(i));
            config().insert(p + QStringLiteral("umol"), QStringLiteral("3"));
        }
        config().insert(QStringLiteral("fill_light.sunset2.size"), QStringLiteral("3"));
        f.app->navigator()->replace(QStringLiteral("MultiLightSunsetSetupView"));
        QVERIFY(f.tap(QStringLiteral("grid_lights_row2")));
        QVERIFY(f.tap(QStringLiteral("btn_del")));
        // Deleting row 2 leaves entries 0 and 1. The group chosen now becomes entry 2, so the size
        // is 3 again and its id is 1 instead of 7.
        choose(0);
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("请输入光总量")));
        QVERIFY(f.keypad(QStringLiteral("light_umol"), QStringLiteral("12")));
        QVERIFY(f.keypad(QStringLiteral("light_intensity"), QStringLiteral("8000")));
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QCOMPARE(f.find(QStringLiteral("minute"))->property("text").toString(), QStringLiteral("0"));
        QVERIFY(f.tap(QStringLiteral("btn_sure")));
        QVERIFY(opened(f, QStringLiteral("AddLightMenuView")));
        QCOMPARE(key("fill_light.sunset2.size"), QStringLiteral("3"));
        // Entry 0 was not edited, yet the save writes out the ending kind it was read with, 0 for
        // by light sum.
        QCOMPARE(key("fill_light.sunset2.0.byMolTime"), QStringLiteral("0"));
        QCOMPARE(key("fill_light.sunset2.2.id"), QStringLiteral("1"));
        QCOMPARE(key("fill_light.sunset2.2.umol"), QStringLiteral("12"));
        QCOMPARE(key("fill_light.sunset2.2.minute"), QStringLiteral("0"));
        QCOMPARE(key("fill_light.sunset2.2.byMolTime"), QStringLiteral("0"));
        QCOMPARE(key("fill_light.sunset2.hour"), QStringLiteral("00"));

        // The calculator both ways.
        f.app->navigator()->replace(QStringLiteral("MultiLightSunsetSetupView"));
        QVERIFY(f.tap(QStringLiteral("try_umol")));
        f.type(QStringLiteral("in_lux"), QStringLiteral("10000"));
        QVERIFY(f.keypad(QStringLiteral("try_hour"), QStringLiteral("1")));
        QVERIFY(f.tap(QStringLiteral("btn_calc")));
        // 10000 lux for 3600 seconds at 0.018 micromoles per lux second is 0.648 moles, shown
        // rounded to two places.
        QCOMPARE(f.find(QStringLiteral("result"))->property("text").toString(), QStringLiteral("0.65"));
        auto *result
            = f.view()->property("mol_group").value<QObject *>()->property("result").value<QObject *>();
        result->setProperty("text", QStringLiteral("3.24"));
        f.view()
            ->property("mol_group")
            .value<QObject *>()
            ->property("in_lux")
            .value<QObject *>()
            ->setProperty("text", QStringLiteral("20000"));
        // The way back: 3.24 moles at 20000 lux takes 9000 seconds, which is 2 hours and 30
        // minutes, shown with leading zeros.
        QVERIFY(f.tap(QStringLiteral("btn_calc_time")));
        QCOMPARE(f.find(QStringLiteral("try_hour"))->property("text").toString(), QStringLiteral("02"));
        QCOMPARE(f.find(QStringLiteral("try_minute"))->property("text").toString(), QStringLiteral("30"));
    }

    // Under a count of two thousand million the light rule and the time table
    // add, change and delete among the entries present, in start order; at the
    // largest count an add is refused with a message and nothing replaced.
    void lightListsUnderAbsurdCounts()
    {
        FarmFixture f(QStringLiteral("127.0.138"));
        QVERIFY(f.openOnConfig(QStringLiteral("AutoMenuView")));
        // The map claims two thousand million groups but holds two. The grid has to list what is
        // there; a loop up to the count would not finish in reasonable time.
        config().insert(QStringLiteral("rule.3.groupsize"), QStringLiteral("2000000000"));
        f.app->navigator()->replace(QStringLiteral("LightingView"));
        // Asks for the current view on every call, since the view is replaced several times during
        // the test. Both the light rule and the time table name their grid datagrid1.
        const auto rows = [&] { return f.view()->property("datagrid1").value<TextRows *>()->rowCount(); };
        QCOMPARE(rows(), 2);
        // Fills in a complete, valid group starting at the given hour and confirms it. It does not
        // wait for the outcome, because one caller expects the editor to close and another expects
        // a refusal.
        const auto saveGroup = [&](const char *hour) {
            QVERIFY(opened(f, QStringLiteral("LightRuleSetupView")));
            QVERIFY(f.keypad(QStringLiteral("begin_hour"), QLatin1String(hour)));
            QVERIFY(f.keypad(QStringLiteral("begin_minute"), QStringLiteral("0")));
            QVERIFY(f.keypad(QStringLiteral("begin_second"), QStringLiteral("0")));
            QVERIFY(f.keypad(QStringLiteral("start_light"), QStringLiteral("9")));
            QVERIFY(f.keypad(QStringLiteral("end_light"), QStringLiteral("10")));
            QVERIFY(f.keypad(QStringLiteral("cancel_light"), QStringLiteral("5")));
            QVERIFY(f.keypad(QStringLiteral("delay"), QStringLiteral("30")));
            QVERIFY(f.tap(QStringLiteral("button1")));
        };
        QVERIFY(f.tap(QStringLiteral("button2")));
        saveGroup("10");
        QVERIFY(opened(f, QStringLiteral("LightingView")));
        QCOMPARE(rows(), 3);
        // The stored count goes up by one, yet the new group takes place 2 by its start, between
        // 09:00:00 and 13:30:00, and not a place near the count.
        QCOMPARE(key("rule.3.groupsize"), QStringLiteral("2000000001"));
        QCOMPARE(key("rule.3.group.2.start"), QStringLiteral("10:00:00"));
        QCOMPARE(key("rule.3.group.3.start"), QStringLiteral("13:30:00"));
        // Changing the 09:00:00 group to 14:00:00 moves it to the end: 10:00:00, 13:30:00,
        // 14:00:00.
        QVERIFY(f.tap(QStringLiteral("datagrid1_row0")));
        QVERIFY(f.tap(QStringLiteral("button3")));
        saveGroup("14");
        QVERIFY(opened(f, QStringLiteral("LightingView")));
        QCOMPARE(key("rule.3.group.1.start"), QStringLiteral("10:00:00"));
        QCOMPARE(key("rule.3.group.3.start"), QStringLiteral("14:00:00"));
        // After the change row 2 is the 14:00:00 group. Deleting it takes the count back to its
        // former value.
        QVERIFY(f.tap(QStringLiteral("datagrid1_row2")));
        QVERIFY(f.tap(QStringLiteral("button4")));
        QCOMPARE(rows(), 2);
        QCOMPARE(key("rule.3.groupsize"), QStringLiteral("2000000000"));

        // This is the largest 32-bit signed integer, so one more group could no longer be counted.
        config().insert(QStringLiteral("rule.3.groupsize"), QStringLiteral("2147483647"));
        const PropertyMap full = config();
        QVERIFY(f.tap(QStringLiteral("button2")));
        saveGroup("20");
        QVERIFY(closeBox(f, AutomationConfig::kListFull));
        // After the refusal the editor stays open with the typed values, and the map equals the
        // copy made before.
        QCOMPARE(f.kind(), QStringLiteral("LightRuleSetupView"));
        QCOMPARE(config(), full);

        // The time table: an add between the entries present, a delete, and the full list.
        config().insert(QStringLiteral("weatherillu.size"), QStringLiteral("2000000000"));
        f.app->navigator()->replace(QStringLiteral("WSTimeConfigView"));
        QCOMPARE(rows(), 2);
        QVERIFY(f.keypad(QStringLiteral("start_hour"), QStringLiteral("9")));
        QVERIFY(f.keypad(QStringLiteral("start_minute"), QStringLiteral("0")));
        QVERIFY(f.tap(QStringLiteral("button2")));
        QCOMPARE(rows(), 3);
        QCOMPARE(key("weatherillu.size"), QStringLiteral("2000000001"));
        QCOMPARE(key("weatherillu.2.start_hour"), QStringLiteral("09"));
        // The entry for 12 moves from place 2 to place 3 with everything under it, its seconds as
        // well as its rules.
        QCOMPARE(key("weatherillu.3.over_max_seconds"), QStringLiteral("180000"));
        QCOMPARE(key("weatherillu.3.rule.1.lux"), QStringLiteral("60000"));
        QVERIFY(f.tap(QStringLiteral("datagrid1_row0")));
        QVERIFY(f.tap(QStringLiteral("button4")));
        QCOMPARE(rows(), 2);
        QCOMPARE(key("weatherillu.size"), QStringLiteral("2000000000"));
        // With the first time gone, 09:00 is at place 1 and 12 at place 2, and nothing of the
        // start hour stays at place 3.
        QCOMPARE(key("weatherillu.1.start_hour"), QStringLiteral("09"));
        QVERIFY(!config().contains(QStringLiteral("weatherillu.3.start_hour")));
        config().insert(QStringLiteral("weatherillu.size"), QStringLiteral("2147483647"));
        const PropertyMap fullTable = config();
        // The hour 20 differs from the stored 09 and 12, so the refusal comes from the full list
        // and not from a time that already exists.
        QVERIFY(f.keypad(QStringLiteral("start_hour"), QStringLiteral("20")));
        QVERIFY(f.tap(QStringLiteral("button2")));
        QVERIFY(closeBox(f, AutomationConfig::kListFull));
        QCOMPARE(config(), fullTable);
    }

    // Groups stored with a gap between them: each shows and keeps its own
    // ending through an OK without edits and the upload.
    void sunsetGroupsWithAGapKeepTheirEndings()
    {
        FarmFixture f(QStringLiteral("127.0.137"));
        QVERIFY(f.openOnConfig(QStringLiteral("AddLightMenuView")));
        config().insert(QStringLiteral("fill_light.sunset2.size"), QStringLiteral("3"));
        // Entries 0 and 2 are written under a size of 3, and nothing is stored for entry 1. Both
        // end by time, with byMolTime at 1 and a light sum of 0, and their minutes differ so that
        // a mix-up would show.
        for (auto [i, minute] : {std::pair{0, "30"}, {2, "45"}}) {
            const QString p = QStringLiteral("fill_light.sunset2.%1.").arg(i);
            config().insert(p + QStringLiteral("id"), QString::number(i + 1));
            config().insert(p + QStringLiteral("name"), QStringLiteral("LED%1组").arg(i + 1));
            config().insert(p + QStringLiteral("offset"), QStringLiteral("0"));
            config().insert(p + QStringLiteral("light_intensity"), QStringLiteral("8000"));
            config().insert(p + QStringLiteral("umol"), QStringLiteral("0"));
            config().insert(p + QStringLiteral("byMolTime"), QStringLiteral("1"));
            config().insert(p + QStringLiteral("minute"), QLatin1String(minute));
        }
        f.app->navigator()->replace(QStringLiteral("MultiLightSunsetSetupView"));
        auto *rows = f.view()->property("grid_lights").value<TextRows *>();
        // The empty place yields no row, so row 1 of the grid is entry 2 of the map and must show
        // 45 minutes, not 30.
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->text(0, QStringLiteral("end")), QStringLiteral("30 分钟"));
        QCOMPARE(rows->text(1, QStringLiteral("end")), QStringLiteral("45 分钟"));
        QVERIFY(f.tap(QStringLiteral("btn_sure")));
        QVERIFY(opened(f, QStringLiteral("AddLightMenuView")));

        f.app->navigator()->replace(QStringLiteral("AutoMenuView"));
        // This button uploads the configuration. The checks that follow read what the fixture
        // received, not the map in memory.
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QVERIFY(closeBox(f, QStringLiteral("更新成功")));
        const PropertyMap stored = mapOf(f.storedConfig());
        QCOMPARE(stored.value(QStringLiteral("fill_light.sunset2.size")), QStringLiteral("2"));
        // The upload closes the gap: the size drops from 3 to 2 and the former entry 2 is now
        // entry 1, with its own 45 minutes.
        for (auto [i, minute] : {std::pair{0, "30"}, {1, "45"}}) {
            const QString p = QStringLiteral("fill_light.sunset2.%1.").arg(i);
            QCOMPARE(stored.value(p + QStringLiteral("byMolTime")), QStringLiteral("1"));
            QCOMPARE(stored.value(p + QStringLiteral("minute")), QLatin1String(minute));
            QCOMPARE(stored.value(p + QStringLiteral("umol")), QStringLiteral("0"));
        }
        // The name was made from the old index, 2 plus 1, so finding it at entry 1 proves that the
        // whole group moved and not just its ending.
        QCOMPARE(stored.value(QStringLiteral("fill_light.sunset2.1.name")), QStringLiteral("LED3组"));
    }
};
TW_TEST_SUITE(TestLighting);
#include "tst_lighting.moc"
