/*
 * Drives the configuration editors through the running app with simulated clicks and checks both
 * what they show and what they write to the shared property map. A test opens one editor on a
 * configuration given as text, types through the on-screen keypad, saves, and then compares the
 * map, often as a whole, with what should be there. The map lives in the CommonInformation
 * singleton, so a test can also change it in place and reopen a view to see it read again. Three
 * things recur: a refused save changes nothing, values are scaled between shown and stored units
 * without binary rounding, and stored text that was not edited survives a save.
 */
#include "AppFixture.h"
#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "Properties.h"
#include "Rows.h"
#include "TestSuites.h"

namespace {
// A started client whose configuration is the given text, showing one editor.
struct Editor : AppFixture {
    // The text holds key=value entries joined by ^, which mapOf turns into the map. kind names the
    // view to open and data is handed on to the navigator with it.
    Editor(const QString &config, const QString &kind, const QVariant &data = {})
    {
        start();
        // The map has to be in place before the view opens, because the editors fill their inputs
        // from it at that point; setting it afterwards would leave the inputs showing something
        // else.
        CommonInformation::get().config = std::make_shared<PropertyMap>(mapOf(config));
        app->navigator()->replace(kind, data);
    }
    // Returns a reference to the live map, so later saves show through it. A test that needs the
    // state before a step must take a copy, as the tests do with a PropertyMap named before.
    PropertyMap &map() { return *CommonInformation::get().config; }
    // Types a number into an input through its keypad, with real clicks.
    bool key(const QString &input, const QString &typed)
    {
        // The click on the input brings up the keypad, and what is typed replaces the old content:
        // "7" typed over "22" gives "07", not "227". An empty string goes straight to the
        // confirming key and so clears the input.
        if (!click(input))
            return false;
        // Digits map to in_0 to in_9 and the decimal point to in_10, so "0.3" clicks in_0, in_10
        // and in_3. Any other character would look for a key by that character's name.
        for (QChar c : typed)
            if (!click(c == QLatin1Char('.') ? QStringLiteral("in_10") : QStringLiteral("in_") + c))
                return false;
        return click(QStringLiteral("complete_input"));
    }
    QString text(const QString &input) const
    {
        QQuickItem *i = find(input);
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    bool closeBox()
    {
        // Waits until the box is gone, for at most two seconds. Without the wait, the next check
        // for a MessageBox could still read the text of the old one.
        return clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"))
            && QTest::qWaitFor([&] { return !popup(QStringLiteral("MessageBox")); }, 2000);
    }
};

// Entries that belong to none of the editors, there to show that a save leaves foreign keys alone.
// It has no ^ at either end, so the joining text must supply one.
const QString kUntouched = QStringLiteral("zz.other=keep^version=4");
} // namespace

// Each slot builds its own Editor and so starts from its own configuration. QVERIFY and QCOMPARE
// return from the slot on failure, so later steps can rely on earlier ones; the QTRY forms poll,
// which suits popups and view changes that need the event loop.
class TestConfigEditors : public QObject {
    Q_OBJECT
private slots:
    void energyStationSavesItsWindow()
    {
        Editor f(QStringLiteral("energy.enabled=0^energy.start_time=22:00:00^energy.end_time=06:00:00^")
                + kUntouched,
            QStringLiteral("EnergyStationView"));
        QCOMPARE(f.kind(), QStringLiteral("EnergyStationView"));
        // Without a direction the station runs forward.
        QVERIFY(f.view()->property("positive").value<QObject *>()->property("checked").toBool());
        // A stored time is split into one input per part, so 22:00:00 puts 22 into the hour.
        QCOMPARE(f.text(QStringLiteral("start_hour")), QStringLiteral("22"));
        QCOMPARE(f.text(QStringLiteral("stop_hour")), QStringLiteral("06"));

        QVERIFY(f.click(QStringLiteral("energy_enabled")));
        QVERIFY(f.key(QStringLiteral("start_hour"), QStringLiteral("7")));
        // A single digit is padded to two as soon as the keypad is confirmed, before any save.
        QCOMPARE(f.text(QStringLiteral("start_hour")), QStringLiteral("07"));
        QVERIFY(f.click(QStringLiteral("negative")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        // A successful save leaves the editor for the menu. Waiting for that first means the save
        // has run by the time the map is read.
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        QCOMPARE(f.map().value(QStringLiteral("energy.enabled")), QStringLiteral("1"));
        QCOMPARE(f.map().value(QStringLiteral("energy.direction")), QStringLiteral("0"));
        // Built from the retyped hour and the minute and second that were loaded: 07, 00 and 00.
        QCOMPARE(f.map().value(QStringLiteral("energy.start_time")), QStringLiteral("07:00:00"));
        // A window across midnight is kept as entered.
        QCOMPARE(f.map().value(QStringLiteral("energy.end_time")), QStringLiteral("06:00:00"));
        QCOMPARE(f.map().value(QStringLiteral("zz.other")), QStringLiteral("keep"));
    }

    void energyStationRefusalsAndSwitchOff()
    {
        // A short stored time leaves a part empty, and a save while enabled refuses it.
        Editor f(QStringLiteral("energy.enabled=1^energy.direction=0^energy.start_time=08:00^"
                                "energy.end_time=18:00:00"),
            QStringLiteral("EnergyStationView"));
        const PropertyMap before = f.map();
        // 08:00 has only two parts, so the hour and minute fill and the second stays empty.
        QCOMPARE(f.text(QStringLiteral("start_second")), QString());
        QVERIFY(f.view()->property("negative").value<QObject *>()->property("checked").toBool());
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请输入正确的启动时间"));
        QCOMPARE(f.map(), before);
        QVERIFY(f.closeBox());
        // Completing the start time moves the refusal on to the stop time, whose minute is cleared
        // on the next line. This shows that the start is checked before the stop.
        QVERIFY(f.key(QStringLiteral("start_second"), QStringLiteral("0")));
        QVERIFY(f.key(QStringLiteral("stop_minute"), QString()));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请输入正确的停止时间"));
        QCOMPARE(f.map(), before);
        QVERIFY(f.closeBox());
        // Switched off, only the switch is written; the edits are dropped.
        QVERIFY(f.click(QStringLiteral("energy_enabled")));
        // The stop minute is still empty here, yet the save goes through, because the times are
        // checked only while the switch is on.
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        // Comparing the whole map shows that the stored start time is still the short 08:00,
        // although a second was typed for it.
        PropertyMap expected = before;
        expected.insert(QStringLiteral("energy.enabled"), QStringLiteral("0"));
        QCOMPARE(f.map(), expected);
    }

    void heatStorageScalesExactly()
    {
        // No watercycle key is stored, so the inputs open empty and the switch opens off.
        Editor f(kUntouched, QStringLiteral("AccordHotWaterView"));
        for (const char *input : {"max_radiation", "check_backwater_delay", "check_stop_delay",
                 "min_radiation", "min_temp", "diff_temp"})
            QCOMPARE(f.text(QLatin1String(input)), QString());
        QVERIFY(!f.view()->property("enable_watercycle").value<QObject *>()->property("checked").toBool());
        // With the switch off every input may be empty, and only the switch is written.
        QVERIFY(f.click(QStringLiteral("true_choose")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MobileAlert")).contains(QStringLiteral("保存并生效")));
        // The switch is written as 0 even though it was absent before, and no empty threshold or
        // delay keys appear beside it.
        QCOMPARE(f.map(), mapOf(kUntouched + QStringLiteral("^watercycle.enable=0")));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));

        QVERIFY(f.click(QStringLiteral("enable_watercycle")));
        // The order is that of the editor's checks, and the refusals below must line up with it
        // index by index. 0.29 is a telling value: in binary floating point 0.29 * 100 is slightly
        // under 29 and would be cut to 28.
        const std::pair<const char *, const char *> typed[]
            = {{"max_radiation", "0.29"}, {"check_backwater_delay", "60"}, {"check_stop_delay", "300"},
                {"min_radiation", "0.29"}, {"min_temp", "12.3"}, {"diff_temp", "0.7"}};
        const char *refusals[]
            = {"蓄热太阳辐射阈值不能为空", "回水延时检测时间不能为空", "蓄热停止延时时间不能为空",
                "放热太阳辐射阈值不能为空", "放热室内温度阈值不能为空", "放热温度差的阈值不能为空"};
        // Each empty input is refused in turn, and a refusal writes nothing, not even the switch.
        for (int i = 0; i < 6; ++i) {
            // On pass i the inputs before i are already filled, so input i is the first empty one.
            // On pass 1, for example, max_radiation holds 0.29 and the complaint is about
            // check_backwater_delay.
            QVERIFY(f.click(QStringLiteral("true_choose")));
            QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QString::fromUtf8(refusals[i]));
            // The switch is on in the view by now, while the map still holds the 0 from the
            // earlier save.
            QCOMPARE(f.map().value(QStringLiteral("watercycle.enable")), QStringLiteral("0"));
            QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
            QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
            QVERIFY(f.key(QLatin1String(typed[i].first), QLatin1String(typed[i].second)));
        }
        QVERIFY(f.click(QStringLiteral("true_choose")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MobileAlert")).contains(QStringLiteral("保存并生效")));
        // Unlike the energy editor, this one stays open after a successful save.
        QCOMPARE(f.kind(), QStringLiteral("AccordHotWaterView"));
        // 0.29 is 29 hundredths exactly, and equal thresholds pass.
        QCOMPARE(f.map().value(QStringLiteral("watercycle.max_radiation")), QStringLiteral("29"));
        QCOMPARE(f.map().value(QStringLiteral("watercycle.min_radiation")), QStringLiteral("29"));
        // Temperatures are stored in tenths, so 12.3 becomes 123, while radiation is stored in
        // hundredths and the delays are stored unscaled.
        QCOMPARE(f.map().value(QStringLiteral("watercycle.min_temp")), QStringLiteral("123"));
        QCOMPARE(f.map().value(QStringLiteral("watercycle.diff_temp")), QStringLiteral("7"));
        QCOMPARE(f.map().value(QStringLiteral("watercycle.check_stop_delay")), QStringLiteral("300"));
        QCOMPARE(f.map().value(QStringLiteral("watercycle.enable")), QStringLiteral("1"));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));

        // Release above storage is refused after both are cut to hundredths.
        QVERIFY(f.key(QStringLiteral("min_radiation"), QStringLiteral("0.3")));
        // Taken after the successful save, so it holds 29 for both thresholds. The 0.3 just typed
        // would become 30, which is above 29.
        const PropertyMap before = f.map();
        QVERIFY(f.click(QStringLiteral("true_choose")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("放热辐射不能大于蓄热辐射"));
        QCOMPARE(f.map(), before);

        // Opened again, the stored values show in their own units.
        f.app->navigator()->replace(QStringLiteral("AccordHotWaterView"));
        // Opening the view again reads the map, so the refused 0.3 is gone and 29 shows as 0.29.
        QTRY_COMPARE(f.text(QStringLiteral("max_radiation")), QStringLiteral("0.29"));
        QCOMPARE(f.text(QStringLiteral("min_temp")), QStringLiteral("12.3"));
        QCOMPARE(f.text(QStringLiteral("diff_temp")), QStringLiteral("0.7"));
    }

    void heatStorageKeepsWhatWasNotEdited()
    {
        // A stored temperature with more places than the keypad allows goes back as it came; the
        // delays show and go back as stored; a binary product of an earlier client shows as typed.
        const QString stored
            = QStringLiteral("watercycle.enable=1^watercycle.max_radiation=114^"
                             "watercycle.check_backwater_delay=060^watercycle.check_stop_delay=30.50^"
                             "watercycle.min_radiation=114^watercycle.min_temp=123.4^"
                             "watercycle.diff_temp=35.000000000000004");
        // Scaling back moves the decimal point: 114 hundredths show as 1.14 and 123.4 tenths as
        // 12.34.
        Editor f(stored, QStringLiteral("AccordHotWaterView"));
        QCOMPARE(f.text(QStringLiteral("max_radiation")), QStringLiteral("1.14"));
        QCOMPARE(f.text(QStringLiteral("min_temp")), QStringLiteral("12.34"));
        QCOMPARE(f.text(QStringLiteral("check_backwater_delay")), QStringLiteral("060"));
        QCOMPARE(f.text(QStringLiteral("check_stop_delay")), QStringLiteral("30.50"));
        // The shown 3.5 cannot give the stored text back, since 3.5 in tenths is 35. To pass the
        // map comparison below, an input that was not edited must be saved from its stored text.
        QCOMPARE(f.text(QStringLiteral("diff_temp")), QStringLiteral("3.5"));
        QVERIFY(f.click(QStringLiteral("true_choose")));
        QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        // A whole comparison as text, so 060 turning into 60 or 30.50 into 30.5 would fail it.
        QCOMPARE(f.map(), mapOf(stored));
    }

    void reminderList()
    {
        // The entries are incomplete in different ways: entry 2 has no times, entry 3 has an
        // unknown type and a level that is no number, and entry 4 lacks its level, symbol and end
        // time.
        Editor f(
            QStringLiteral("warn.size=4^"
                           "warn.1.type=0^warn.1.start_time=08:00:00^warn.1.end_time=18:00:00^warn.1.level=1^"
                           "warn.1.symbol=0^warn.1.value=300^"
                           "warn.2.type=2^warn.2.level=2^warn.2.symbol=1^warn.2.value=8000^"
                           "warn.3.type=5^warn.3.level=x^warn.3.value=12^"
                           "warn.4.type=1^warn.4.value=255^warn.4.start_time=00:00:00^")
                + kUntouched,
            QStringLiteral("TipView"));
        auto *rows = f.view()->property("datagrid1").value<TextRows *>();
        QVERIFY(rows);
        // The columns are number, quantity, start, end, level, comparison and value with unit.
        // Temperature and humidity are stored in tenths, so 300 shows as 30℃ and 255 as 25.5%,
        // while light is unscaled. An unknown type shows its raw number and no value; a level or
        // symbol that is absent or unreadable falls back to the first choice.
        const QList<QStringList> expected = {
            {"1", "温度", "08:00:00", "18:00:00", "警告", "大于", "30℃"},
            {"2", "光照", "", "", "严重警告", "小于", "8000lux"},
            {"3", "5", "", "", "提醒", "大于", ""},
            {"4", "湿度", "00:00:00", "", "提醒", "大于", "25.5%"},
        };
        QCOMPARE(rows->rows(), expected);

        // Edit and delete need a chosen row.
        QVERIFY(f.click(QStringLiteral("btn_edit")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请选择要修改的配置"));
        QVERIFY(f.closeBox());
        QVERIFY(f.click(QStringLiteral("btn_delete")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请选择要删除的配置"));
        QVERIFY(f.closeBox());

        // Deleting entry 2 moves the later entries down whole; keys an entry lacks stay absent.
        QVERIFY(f.click(QStringLiteral("datagrid1_row1")));
        QTRY_VERIFY(f.find(QStringLiteral("detail1")));
        QVERIFY(f.text(QStringLiteral("detail1")).contains(QStringLiteral("光照小于 8000lux")));
        QVERIFY(f.click(QStringLiteral("btn_delete")));
        // Read without waiting: the deletion is done within the click, with no question asked
        // first.
        QCOMPARE(f.map().value(QStringLiteral("warn.size")), QStringLiteral("3"));
        QCOMPARE(f.map().value(QStringLiteral("warn.2.type")), QStringLiteral("5"));
        // The deleted entry had a symbol and the one that moved into its place has none. Copying
        // only the keys that exist would leave the old symbol behind and change the meaning of the
        // moved entry.
        QVERIFY(!f.map().contains(QStringLiteral("warn.2.symbol")));
        QCOMPARE(f.map().value(QStringLiteral("warn.3.value")), QStringLiteral("255"));
        QVERIFY(!f.map().contains(QStringLiteral("warn.3.end_time")));
        // The last number is vacated by the move, so all its fields must go; otherwise stale keys
        // would remain beyond the new count of 3.
        for (const char *field : {"type", "start_time", "end_time", "level", "symbol", "value"})
            QVERIFY(!f.map().contains(QStringLiteral("warn.4.") + QLatin1String(field)));
        QCOMPARE(rows->rowCount(), 3);
        // Another entry has moved into row 1, yet no detail shows there, so the selection does not
        // pass on to it.
        QVERIFY(!f.find(QStringLiteral("detail1")));
        QCOMPARE(f.map().value(QStringLiteral("zz.other")), QStringLiteral("keep"));
    }

    void reminderFormAddsAndChanges()
    {
        // A count that is no number counts as absent: the first entry is 1.
        Editor f(QStringLiteral("warn.size=abc^") + kUntouched, QStringLiteral("TipView"));
        QVERIFY(f.click(QStringLiteral("btn_add")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipConfigView"));
        // A new reminder starts as a temperature, and the unit beside the value follows the chosen
        // type.
        QCOMPARE(
            f.view()->property("value").value<QObject *>()->property("unit").toString(), QStringLiteral("℃"));
        const PropertyMap before = f.map();
        // Inputs in the order in which the form checks them, each with its refusal. Filling one
        // per pass moves the complaint on to the next, and both times end up as 08:05:00.
        const std::pair<const char *, const char *> steps[] = {{"begin_hour", "请输入开始小时"},
            {"begin_minute", "请输入开始分钟"}, {"begin_second", "请输入开始秒"},
            {"end_hour", "请输入结束小时"}, {"end_minute", "请输入结束分钟"}, {"end_second", "请输入结束秒"}};
        const char *typed[] = {"8", "5", "0", "8", "5", "0"};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(f.click(QStringLiteral("btn_save")));
            QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QString::fromUtf8(steps[i].second));
            QCOMPARE(f.map(), before);
            QVERIFY(f.closeBox());
            QVERIFY(f.key(QLatin1String(steps[i].first), QLatin1String(typed[i])));
        }
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请输入检测值"));
        QVERIFY(f.closeBox());
        // An end before the start is refused; an equal one passes.
        QVERIFY(f.key(QStringLiteral("end_minute"), QStringLiteral("4")));
        // The value is filled in now so that the order of the times, 08:05:00 to 08:04:00, is what
        // remains to be refused.
        QVERIFY(f.key(QStringLiteral("value"), QStringLiteral("0.07")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("开始时间不能大于截止时间"));
        QCOMPARE(f.map(), before);
        QVERIFY(f.closeBox());
        QVERIFY(f.key(QStringLiteral("end_minute"), QStringLiteral("5")));
        QVERIFY(f.click(QStringLiteral("type1")));
        QCOMPARE(
            f.view()->property("value").value<QObject *>()->property("unit").toString(), QStringLiteral("%"));
        QVERIFY(f.click(QStringLiteral("level2")));
        QVERIFY(f.click(QStringLiteral("condition1")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        // The box appears while the form gives way to the list, and it outlives that change of
        // view, so it is closed only afterwards.
        QTRY_COMPARE(
            f.popupText(QStringLiteral("MessageBox")), QStringLiteral("已保存到本地，请提交后台生效"));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipView"));
        QVERIFY(f.closeBox());
        // Tenths exactly in decimal: 0.07 is stored as 0.7.
        PropertyMap expected = before;
        // The unreadable count is replaced by 1, the times are padded to two digits, and the
        // level, symbol and type are the numbers of the chosen buttons. In binary floating point
        // 0.07 * 10 would give 0.7000000000000001.
        for (auto [k, v] : {std::pair{"size", "1"}, {"1.type", "1"}, {"1.start_time", "08:05:00"},
                 {"1.end_time", "08:05:00"}, {"1.level", "2"}, {"1.symbol", "1"}, {"1.value", "0.7"}})
            expected.insert(QStringLiteral("warn.") + QLatin1String(k), QLatin1String(v));
        QCOMPARE(f.map(), expected);

        // Changing a light reminder to humidity without retyping multiplies what is shown.
        f.map().insert(QStringLiteral("warn.1.type"), QStringLiteral("2"));
        f.map().insert(QStringLiteral("warn.1.value"), QStringLiteral("30"));
        // The map was changed behind the view's back, so the list is opened again to read it.
        f.app->navigator()->replace(QStringLiteral("TipView"));
        QTRY_VERIFY(f.click(QStringLiteral("datagrid1_row0")));
        QVERIFY(f.click(QStringLiteral("btn_edit")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipConfigView"));
        QCOMPARE(f.text(QStringLiteral("value")), QStringLiteral("30"));
        QCOMPARE(f.text(QStringLiteral("begin_minute")), QStringLiteral("05"));
        QVERIFY(f.view()->property("level2").value<QObject *>()->property("checked").toBool());
        QVERIFY(f.click(QStringLiteral("type1")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipView"));
        // Light is stored as shown and humidity in tenths, so the same 30 on screen goes from 30
        // to 300 when the type changes.
        QCOMPARE(f.map().value(QStringLiteral("warn.1.value")), QStringLiteral("300"));
        // Editing writes back to the chosen entry, so the count does not grow.
        QCOMPARE(f.map().value(QStringLiteral("warn.size")), QStringLiteral("1"));
    }

    // A list at the largest count lists its entries and takes no new one.
    void reminderAddAtTheLargestCount()
    {
        // 2147483647 is the largest value of a 32-bit signed int, so the number after it would
        // overflow. The only entry present has that very number.
        Editor f(
            QStringLiteral("warn.size=2147483647^warn.2147483647.type=0^warn.2147483647.start_time=08:00:00^"
                           "warn.2147483647.end_time=09:00:00^warn.2147483647.value=250"),
            QStringLiteral("TipView"));
        // One row for the one entry that has keys; the numbers below it yield no blank rows.
        QCOMPARE(f.view()->property("datagrid1").value<TextRows *>()->rowCount(), 1);
        QVERIFY(f.click(QStringLiteral("btn_add")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipConfigView"));
        // Both times become 01:01:01, which passes the order check, so with the value filled in
        // the full list is the only ground left for refusal.
        for (const char *part :
            {"begin_hour", "begin_minute", "begin_second", "end_hour", "end_minute", "end_second"})
            QVERIFY(f.key(QLatin1String(part), QStringLiteral("1")));
        QVERIFY(f.key(QStringLiteral("value"), QStringLiteral("20")));
        const PropertyMap before = f.map();
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), AutomationConfig::kListFull);
        QCOMPARE(f.popup(QStringLiteral("MessageBox"))->property("title").toString(), QStringLiteral("提示"));
        QVERIFY(f.closeBox());
        QCOMPARE(f.map(), before);
        // The refusal leaves the form open rather than returning to the list.
        QCOMPARE(f.kind(), QStringLiteral("TipConfigView"));
    }

    void reminderKeepsWhatWasNotEdited()
    {
        // A binary product of an earlier client shows rounded and goes back as it came.
        const QString stored
            = QStringLiteral("warn.size=1^warn.1.type=0^warn.1.start_time=08:00:00^warn.1.end_time=18:00:00^"
                             "warn.1.level=1^warn.1.symbol=0^warn.1.value=11.000000000000002");
        Editor f(stored, QStringLiteral("TipView"));
        // Opens the list afresh, chooses its only row and waits for the form. The row click is
        // retried because the new view may not be ready at once, and the && chain stops at the
        // first step that fails.
        const auto edit = [&] {
            f.app->navigator()->replace(QStringLiteral("TipView"));
            return QTest::qWaitFor([&] { return f.click(QStringLiteral("datagrid1_row0")); }, 2000)
                && f.click(QStringLiteral("btn_edit"))
                && QTest::qWaitFor([&] { return f.kind() == QLatin1String("TipConfigView"); }, 2000);
        };
        QVERIFY(edit());
        QCOMPARE(f.text(QStringLiteral("value")), QStringLiteral("1.1"));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipView"));
        QVERIFY(f.closeBox());
        // The value shown was 1.1, which in tenths would be 11, so the map matches only if the
        // stored text itself went back.
        QCOMPARE(f.map(), mapOf(stored));
        // Another quantity takes the value shown, in tenths.
        QVERIFY(edit());
        QVERIFY(f.click(QStringLiteral("type1")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TipView"));
        // Once the type changes, the stored text no longer applies: the shown 1.1 is converted
        // anew, giving 11 without the binary tail.
        QCOMPARE(f.map().value(QStringLiteral("warn.1.value")), QStringLiteral("11"));
        QCOMPARE(f.map().value(QStringLiteral("warn.1.type")), QStringLiteral("1"));
    }
};
TW_TEST_SUITE(TestConfigEditors);
#include "tst_configeditors.moc"
