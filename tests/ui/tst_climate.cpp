/*
 * Tests the climate rules from the device pattern editor up to the upload of the whole
 * configuration. The pages edit the map in CommonInformation in place, so most checks compare its
 * keys, or the whole map with a copy taken before. Time point N lives under rule.1.group.N, with
 * entries under rule.R, net controls under netctl.K and its frequency keys. These numbers start at
 * 1, while list rows start at 0. Temperatures and humidity are stored in tenths, frequencies in
 * hundredths. Every farm test opens the time-point list first, since this also fetches the map.
 */
#include "ClimateRules.h"
#include "CommonInformation.h"
#include "DevicePatternEditor.h"
#include "FarmFixture.h"
#include "Platform.h"
#include "Properties.h"
#include "TempRuleDetailView.h"
#include "TemperatureView.h"
#include "TestSuites.h"

namespace {
// The list, the time setup and the frequency page report in a MessageBox; the two pages inside the
// rule pop-up use a MobileAlert. Waiting for the wrong name would time out.
const QString kBox = QStringLiteral("MessageBox");
const QString kAlert = QStringLiteral("MobileAlert");

// An absent key gives a null text, which compares equal to an empty one. Use has() where it
// matters that a key is gone.
QString at(const char *key) { return CommonInformation::get().config->value(QLatin1String(key)); }
bool has(const char *key) { return CommonInformation::get().config->contains(QLatin1String(key)); }

// The keys under a prefix, less the prefix, with their values.
QMap<QString, QString> entry(const QString &prefix)
{
    // Only keys that are present get in, so comparing two results also finds a field that was
    // gained or lost on a move.
    QMap<QString, QString> out;
    const PropertyMap &config = *CommonInformation::get().config;
    for (auto it = config.cbegin(); it != config.cend(); ++it)
        if (it.key().startsWith(prefix))
            out.insert(it.key().mid(prefix.size()), it.value());
    return out;
}

// Signs in, fetches the first zone's configuration through the zone detail,
// lets `prepare` change it, and opens the time-point list from the menu.
bool openList(FarmFixture &f, const std::function<void(PropertyMap &)> &prepare = {})
{
    if (!f.openAutoMenu(prepare))
        return false;
    // The click's own result is not looked at: if it failed, another view is still shown and the
    // kind below returns false.
    f.click(QStringLiteral("btn_temperature"));
    return f.kind() == QLatin1String("TemperatureView");
}

// Waits up to two seconds until the pop-up is gone. The tests read the same pop-up name again and
// again, and one still closing could be taken for the next message.
bool closeBox(FarmFixture &f, const QString &name)
{
    return f.clickPopup(name, QStringLiteral("ok")) && QTest::qWaitFor([&] { return !f.popup(name); }, 2000);
}

QStringList column(FarmFixture &f, const char *rows, const QString &name)
{
    // If the view has no such list, the model is null and the result is empty, so the comparison
    // fails instead of the test crashing.
    auto *model = f.view()->property(rows).value<TextRows *>();
    QStringList out;
    for (int r = 0; model && r < model->rowCount(); ++r)
        out << model->text(r, name);
    return out;
}

// Rows are tapped by object name, counted from 0: row 2 of "time_datagrid" is
// "time_datagrid_row2", which is the third point shown.
bool chooseRow(FarmFixture &f, const QString &list, int row)
{
    return f.tap(list + QStringLiteral("_row") + QString::number(row));
}

QStringList values(int g)
{
    // Returns the stored tenths of the entries of point g in their order. It walks every number up
    // to the stored size, so it suits only small counts; the test with huge sizes has its own
    // helper.
    QStringList out;
    const NumberedList list = ClimateRules::entries(g);
    AutomationConfig config;
    for (int r = 1; r <= config.size(list); ++r)
        out << config.text(list.key(r, QStringLiteral("value")));
    return out;
}

// Point 1 with entries of 15 and 25 degrees and no net control; the list has a 00:00:00 point.
void twoEntries(PropertyMap &m)
{
    // A first point at midnight keeps the warning about the missing 00:00:00 point away, so the
    // tests using this start without a pop-up.
    m.insert(QStringLiteral("rule.1.group.1.start"), QStringLiteral("00:00:00"));
    m.insert(QStringLiteral("rule.1.group.1.rule.size"), QStringLiteral("2"));
    m.insert(QStringLiteral("rule.1.group.1.rule.1.value"), QStringLiteral("150"));
    m.insert(QStringLiteral("rule.1.group.1.rule.1.dev"), QStringLiteral("1001"));
    m.insert(QStringLiteral("rule.1.group.1.rule.1.cancelvalue"), QStringLiteral("130"));
    // Without these two fields the first entry must show an empty humidity, and an update has to
    // supply them.
    m.remove(QStringLiteral("rule.1.group.1.rule.1.standardwet"));
    m.remove(QStringLiteral("rule.1.group.1.rule.1.wetcancelvalue"));
    m.insert(QStringLiteral("rule.1.group.1.rule.2.value"), QStringLiteral("250"));
    m.insert(QStringLiteral("rule.1.group.1.rule.2.dev"), QStringLiteral("01A"));
    m.insert(QStringLiteral("rule.1.group.1.netctl.size"), QStringLiteral("0"));
    // Lets a test prove that the frequency page stores nothing until it is confirmed.
    for (const QString &k : ClimateRules::kFrequencyKeys)
        m.remove(ClimateRules::pointKey(1, k));
}

} // namespace

class TestClimate : public QObject {
    Q_OBJECT
private slots:
    void patternEditorKeepsControlsAndModelInStep()
    {
        // The editor needs only a parent item and an input panel, so this test runs without a farm
        // or an application window.
        QQuickItem host;
        host.setSize(QSizeF(720, 1280));
        auto *choices = new TextInputSelectInputPanel(&host, "input_panel");
        HouseTypeString names;
        names.name_devices.insert(QStringLiteral("16"), QStringLiteral("备用网"));
        DevicePatternEditor e(&host, DevicePattern::Editor::Climate, choices, names, HouseType::QUILLET);
        QCOMPARE(e.switches().size() + e.motors().size(), 21);
        QCOMPARE(e.toggle(10)->objectName(), QStringLiteral("in_net"));
        QCOMPARE(e.toggle(10)->label(), QStringLiteral("内网"));
        QCOMPARE(e.position(3)->objectName(), QStringLiteral("side_curtain_value"));
        QVERIFY(!e.toggle(7)); // the humidifier is the trigger jobs' alone
        // The spare rule: slot 17 is disabled, slot 16 never is.
        QVERIFY(!e.toggle(17)->enabled() && !e.position(17)->enabled());
        QVERIFY(e.toggle(16)->enabled());
        // The pattern has 32 characters, one for each slot, counted from 1. A switch that is off
        // gives "0"; "Z" stands for a position that takes no part, as in slots 3 and 4.
        QCOMPARE(e.encode(), QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000"));

        // "A" in slot 3 is position 10. The input has 25 characters and the encoded text fills it
        // up to 32. The "1" in slot 14 and the "Z" in slot 15 come back as "0", while "3" in slot
        // 16 is kept.
        e.decode(QStringLiteral("11A5000Z0ZZ001Z3ZZ1000000"));
        QVERIFY(e.toggle(1)->checked() && e.toggle(3)->checked());
        QCOMPARE(e.position(3)->text(), QStringLiteral("10"));
        QCOMPARE(e.position(4)->text(), QStringLiteral("5"));
        QCOMPARE(e.position(8)->text(), DevicePattern::kUninvolved);
        QCOMPARE(e.encode(), QStringLiteral("11A5000Z0ZZ00003ZZ10000000000000"));
        // A click off shows "not involved", a click on the remembered position.
        e.toggle(3)->click(false);
        // Switching the device off shows the neutral text but does not forget the number, which
        // the next click on brings back.
        QCOMPARE(e.position(3)->text(), DevicePattern::kUninvolved);
        QCOMPARE(e.encode().at(2), QLatin1Char('Z'));
        e.toggle(3)->click(true);
        QCOMPARE(e.position(3)->text(), QStringLiteral("10"));
        // A position chosen on the panel is encoded while the device is selected.
        e.position(4)->press({});
        // The press before has tied the shared panel to position 4, so the choice arrives there.
        // Slot 4 is character 3 of the text.
        choices->choose(7);
        choices->complete_input();
        QCOMPARE(e.encode().at(3), QLatin1Char('7'));
        // Water curtain 2, circulation fans 2 and 3 exclude each other here.
        e.toggle(6)->click(true);
        e.toggle(13)->click(true);
        // Slot 19 was on since the decode and slot 6 was clicked just before. The last click wins
        // and clears both others.
        QVERIFY(e.toggle(13)->checked() && !e.toggle(6)->checked() && !e.toggle(19)->checked());
        // A short pattern leaves nothing of the row decoded before.
        e.decode(QString());
        QCOMPARE(e.encode(), QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000"));

        // In this house type the circulation fans 1 and 2 are hidden, yet still decoded and encoded.
        DevicePatternEditor t(
            &host, DevicePattern::Editor::Climate, choices, HouseTypeString(), HouseType::TORVANE);
        QVERIFY(!t.toggle(12)->visible() && !t.toggle(13)->visible() && t.toggle(19)->visible());
        t.decode(QStringLiteral("00ZZ000Z0ZZ11"));
        QVERIFY(t.toggle(12)->checked());
        // Slots 12 and 13 are characters 11 and 12 of the text. A zone saved with them on must not
        // lose them only because the controls are hidden.
        QCOMPARE(t.encode().mid(11, 2), QStringLiteral("11"));
    }

    void timePointsAddCopyAndDelete()
    {
        FarmFixture f(QStringLiteral("127.0.100"));
        // Opened without changes, so the zone brings its own three points, none of them at
        // midnight.
        QVERIFY(openList(f));
        // No point starts at 00:00:00: warned once in the run.
        QTRY_COMPARE(f.popupText(kBox), TemperatureView::kMissingMidnight);
        QVERIFY(closeBox(f, kBox));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")),
            (QStringList{"06:00:00", "10:30:00", "18:30:00"}));
        // No row is selected yet, and each of these buttons needs one. The button for adding is
        // left out because it works without a selection.
        for (auto [button, text] :
            {std::pair{"btn_copytm", "请选择要拷贝的时间点"}, {"btn_deltm", "请选择要删除的时间点"},
                {"btn_setup", "请选择要设定的时间点"}, {"btn_frequency", "请选择要设定的时间点"}}) {
            QVERIFY(f.tap(QLatin1String(button)));
            QTRY_COMPARE(f.popupText(kBox), QString::fromUtf8(text));
            QVERIFY(closeBox(f, kBox));
        }
        // A copy of the map by value; later edits do not reach it.
        const PropertyMap before = *CommonInformation::get().config;

        // Add 08:05 typed as single digits; the second is padded before the confirm.
        QVERIFY(f.tap(QStringLiteral("btn_addtm")));
        QCOMPARE(f.kind(), QStringLiteral("TempTimeSetupView"));
        // Confirmed with nothing typed, the page names the first empty field. With hour and minute
        // typed, the next attempt asks for the second.
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("请输入开始小时"));
        QVERIFY(closeBox(f, kBox));
        QVERIFY(f.keypad(QStringLiteral("begin_hour"), QStringLiteral("8")));
        QVERIFY(f.keypad(QStringLiteral("begin_minute"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("请输入开始秒"));
        QVERIFY(closeBox(f, kBox));
        QCOMPARE(*CommonInformation::get().config, before);
        // Fills the fields still empty with zeros, so an hour of 6 alone becomes 06:00:00, and
        // nothing typed at all becomes 00:00:00.
        QVERIFY(f.tap(QStringLiteral("bt_complete")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        QVERIFY(!f.popup(kBox));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")),
            (QStringList{"06:00:00", "08:05:00", "10:30:00", "18:30:00"}));
        // The list is kept in order of time, so 08:05 becomes point 2 and the points from there on
        // go up by one.
        QCOMPARE(at("rule.1.groupsize"), QStringLiteral("4"));
        QCOMPARE(at("rule.1.group.2.end"), QStringLiteral("00:00:00"));
        QCOMPARE(at("rule.1.group.2.rule.size"), QStringLiteral("0"));
        // Number 2 belonged to the 10:30 point before. None of its net controls or entries may be
        // left under the new point.
        QVERIFY(!has("rule.1.group.2.netctl.size") && !has("rule.1.group.2.rule.1.dev"));
        // The former second point moved up whole, with its net control.
        QCOMPARE(at("rule.1.group.3.netctl.1.name"), before.value("rule.1.group.2.netctl.1.name"));

        // The same start again is refused for an add and for a copy.
        const PropertyMap four = *CommonInformation::get().config;
        // The first pass adds and the second copies. A row is chosen in both, although only the
        // copy needs it; the chosen point is itself the one at 06:00:00.
        for (int copy = 0; copy < 2; ++copy) {
            QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
            QVERIFY(f.tap(copy ? QStringLiteral("btn_copytm") : QStringLiteral("btn_addtm")));
            QVERIFY(f.keypad(QStringLiteral("begin_hour"), QStringLiteral("6")));
            QVERIFY(f.tap(QStringLiteral("bt_complete")));
            QVERIFY(f.tap(QStringLiteral("button1")));
            QTRY_COMPARE(
                f.popupText(kBox), QStringLiteral("已经存在时间[06:00:00]的配置，请返回修改现有时间的配置"));
            QVERIFY(closeBox(f, kBox));
            QCOMPARE(*CommonInformation::get().config, four);
            // A refusal leaves the setup page open, so the test returns to the list by its cancel
            // button.
            QVERIFY(f.tap(QStringLiteral("button2")));
            QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        }

        // Copy 10:30 to 00:00:00: every point moves up and the copy takes the first place.
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 2));
        // Row 2 is the 10:30 point, now number 3. The copied values are checked against point 2 of
        // the earlier map, where it stood before the add.
        QVERIFY(f.tap(QStringLiteral("btn_copytm")));
        QVERIFY(f.tap(QStringLiteral("bt_complete")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")),
            (QStringList{"00:00:00", "06:00:00", "08:05:00", "10:30:00", "18:30:00"}));
        QCOMPARE(at("rule.1.group.1.netctl.size"), QStringLiteral("1"));
        QCOMPARE(at("rule.1.group.1.rule.1.value"), before.value("rule.1.group.2.rule.1.value"));
        QCOMPARE(at("rule.1.group.1.end"), QStringLiteral("00:00:00"));

        // Deleting the first point moves the rest down; no key of the last place stays.
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_deltm")));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")),
            (QStringList{"06:00:00", "08:05:00", "10:30:00", "18:30:00"}));
        // Equality with the map before the copy covers everything at once: the four points, the
        // size, and that nothing under group 5 remains.
        QCOMPARE(*CommonInformation::get().config, four);
        // The warning came once in the run, and the list is back unwarned.
        f.app->navigator()->replace(QStringLiteral("TemperatureView"));
        // The list still has no point at midnight, so only the memory of the earlier warning keeps
        // the pop-up away. The short wait gives a wrong one time to appear.
        QTest::qWait(50);
        QVERIFY(!f.popup(kBox));
    }

    // Counts far beyond the keys present list only the points and entries that
    // exist, each row opens its own, and the edits walk only those; at the
    // largest count an add is refused with a message and nothing replaced.
    void absurdCountsListAndEditTheEntriesPresent()
    {
        FarmFixture f(QStringLiteral("127.0.145"));
        QVERIFY(openList(f, [](PropertyMap &m) {
            // keys() returns a list of its own, so entries can be removed from the map during the
            // loop.
            for (const QString &k : m.keys())
                if (k.startsWith(QStringLiteral("rule.1.")))
                    m.remove(k);
            const auto put
                = [&](const char *k, const char *v) { m.insert(QLatin1String(k), QLatin1String(v)); };
            put("rule.1.dev", "1");
            // The size claims two thousand million points, yet only 1 and 5000 exist. Point 5000
            // in turn claims as many entries and has only number 3. Code that counted up to the
            // sizes would not finish in useful time.
            put("rule.1.groupsize", "2000000000");
            put("rule.1.group.1.start", "00:00:00");
            put("rule.1.group.1.end", "00:00:00");
            put("rule.1.group.1.rule.size", "0");
            put("rule.1.group.5000.start", "12:00:00");
            put("rule.1.group.5000.end", "00:00:00");
            put("rule.1.group.5000.rule.size", "2000000000");
            put("rule.1.group.5000.rule.3.value", "250");
            put("rule.1.group.5000.rule.3.dev", "");
        }));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")), (QStringList{"00:00:00", "12:00:00"}));
        // Row 1 stands for point 5000 here: the row must carry the number of its point, and cannot
        // be turned into it by adding one.
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 1));
        QCOMPARE(column(f, "ruleData", QStringLiteral("temp")), QStringList{"25"});
        QVERIFY(f.tap(QStringLiteral("btn_setup")));
        QTRY_VERIFY(f.find(QStringLiteral("TempRuleDetailView")));
        auto *page = qobject_cast<TemperatureView *>(f.view())->ruleDetail()->temp_detial;
        QCOMPARE(page->datagrid2->rowCount(), 1);
        page->datagrid2->choose(0);
        QCOMPARE(page->temp_value->text(), QStringLiteral("25"));

        // Add, update and delete of an entry.
        const auto present = [] {
            // Lists the entries that exist as "number:value", so the checks see the numbering as
            // well as the order. It relies on entries() to give only the numbers present.
            const NumberedList list = ClimateRules::entries(5000);
            const AutomationConfig config;
            QStringList out;
            for (int r : config.entries(list))
                out << QStringLiteral("%1:%2").arg(r).arg(config.text(list.key(r, QStringLiteral("value"))));
            return out;
        };
        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("20")));
        QVERIFY(f.tap(QStringLiteral("bt_add")));
        // 20 degrees comes before 25 and takes place 1. The existing entry is moved up by one like
        // any other, from 3 to 4, and the gap between them stays.
        QCOMPARE(present(), (QStringList{"1:200", "4:250"}));
        QCOMPARE(at("rule.1.group.5000.rule.size"), QStringLiteral("2000000001"));
        QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 1));
        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("10")));
        QVERIFY(f.tap(QStringLiteral("bt_update")));
        // Row 1 is entry 4 with 25 degrees. Changed to 10 it is sorted in again at place 1, the
        // 200 goes to 2, and the gap is closed.
        QCOMPARE(present(), (QStringList{"1:100", "2:200"}));
        QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 0));
        QVERIFY(f.tap(QStringLiteral("bt_delete")));
        QCOMPARE(present(), QStringList{"1:200"});
        // The size rose by one with the add, stayed with the update and falls back with the
        // delete, so it keeps counting from the claimed number.
        QCOMPARE(at("rule.1.group.5000.rule.size"), QStringLiteral("2000000000"));
        QCOMPARE(page->datagrid2->rowCount(), 1);
        // A full entry list takes no entry.
        CommonInformation::get().config->insert(
            QStringLiteral("rule.1.group.5000.rule.size"), QStringLiteral("2147483647"));
        // 2147483647 is the largest signed 32-bit number, so one more entry could not be counted.
        // The refusal must come before any entry has been moved.
        const PropertyMap fullEntries = *CommonInformation::get().config;
        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("30")));
        QVERIFY(f.tap(QStringLiteral("bt_add")));
        QTRY_COMPARE(f.popupText(kAlert), AutomationConfig::kListFull);
        QVERIFY(closeBox(f, kAlert));
        QCOMPARE(*CommonInformation::get().config, fullEntries);
        QVERIFY(f.tap(QStringLiteral("backToTempreture")));
        QTRY_VERIFY(!f.find(QStringLiteral("TempRuleDetailView")));

        // Add, copy and delete of a point.
        const auto typeStart = [&](const char *hour) {
            // Does not check where the confirm leads, so it serves for starts that are accepted
            // and for those refused with a message.
            QTRY_COMPARE(f.kind(), QStringLiteral("TempTimeSetupView"));
            QVERIFY(f.keypad(QStringLiteral("begin_hour"), QLatin1String(hour)));
            QVERIFY(f.tap(QStringLiteral("bt_complete")));
            QVERIFY(f.tap(QStringLiteral("button1")));
        };
        QVERIFY(f.tap(QStringLiteral("btn_addtm")));
        typeStart("6");
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")),
            (QStringList{"00:00:00", "06:00:00", "12:00:00"}));
        // The new 06:00 point lies before 12:00, so the latter goes from 5000 to 5001. Its copy
        // for 18:00 sorts behind it and becomes 5002.
        QCOMPARE(at("rule.1.group.5001.start"), QStringLiteral("12:00:00"));
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 2));
        QVERIFY(f.tap(QStringLiteral("btn_copytm")));
        typeStart("18");
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        QCOMPARE(at("rule.1.group.5002.start"), QStringLiteral("18:00:00"));
        QCOMPARE(at("rule.1.group.5002.rule.1.value"), QStringLiteral("200"));
        QCOMPARE(at("rule.1.groupsize"), QStringLiteral("2000000002"));
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_deltm")));
        QCOMPARE(column(f, "time_datagrid", QStringLiteral("begin")),
            (QStringList{"06:00:00", "12:00:00", "18:00:00"}));
        QCOMPARE(at("rule.1.groupsize"), QStringLiteral("2000000001"));
        // With the first point gone all others go down by one: 12:00 from 5001 to 5000 and 18:00
        // from 5002 to 5001, which leaves no key under 5002.
        QCOMPARE(at("rule.1.group.5000.rule.1.value"), QStringLiteral("200"));
        QVERIFY(!has("rule.1.group.5002.start"));
        // A full point list takes no point, by add or by copy.
        CommonInformation::get().config->insert(
            QStringLiteral("rule.1.groupsize"), QStringLiteral("2147483647"));
        const PropertyMap fullPoints = *CommonInformation::get().config;
        for (const char *button : {"btn_addtm", "btn_copytm"}) {
            QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
            QVERIFY(f.tap(QLatin1String(button)));
            typeStart("20");
            QTRY_COMPARE(f.popupText(kBox), AutomationConfig::kListFull);
            QVERIFY(closeBox(f, kBox));
            QCOMPARE(*CommonInformation::get().config, fullPoints);
            QVERIFY(f.tap(QStringLiteral("button2")));
            QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        }
    }

    void temperatureEntriesInThePopup()
    {
        FarmFixture f(QStringLiteral("127.0.101"));
        // The second entry lacks the humidity fields that a new entry gets.
        QVERIFY(openList(f, [](PropertyMap &m) {
            // The lambda starts from the common two entries and takes the humidity fields from the
            // second as well, so both lack them.
            twoEntries(m);
            m.remove(QStringLiteral("rule.1.group.1.rule.2.standardwet"));
            m.remove(QStringLiteral("rule.1.group.1.rule.2.wetcancelvalue"));
        }));
        QVERIFY(!f.popup(kBox));
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_setup")));
        QTRY_VERIFY(f.find(QStringLiteral("TempRuleDetailView")));
        QCOMPARE(f.find(QStringLiteral("title"), f.find(QStringLiteral("TempRuleDetailView")))
                     ->property("text")
                     .toString(),
            QStringLiteral("时间00:00:00温度自动控制配置"));
        auto *view = qobject_cast<TemperatureView *>(f.view());
        auto *page = view->ruleDetail()->temp_detial;
        QCOMPARE(page->datagrid2->rowCount(), 2);
        // Taken before the add, as the exact set of fields that must turn up again under number 3.
        const auto second = entry(QStringLiteral("rule.1.group.1.rule.2."));
        QVERIFY(!second.contains(QStringLiteral("standardwet")));
        QVERIFY(!second.contains(QStringLiteral("wetcancelvalue")));

        QVERIFY(f.tap(QStringLiteral("bt_add")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("必须输入温度值"));
        QVERIFY(closeBox(f, kAlert));
        // 20 degrees with fan 1 and the side window at 10 goes between the two.
        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("20")));
        // Both devices are switched on by their toggles; the position of the side window is then
        // picked on the input panel and takes effect with complete_input.
        QVERIFY(f.tap(QStringLiteral("fan_1")));
        QVERIFY(f.tap(QStringLiteral("side_curtain")));
        QVERIFY(f.tap(QStringLiteral("side_curtain_value")));
        QVERIFY(f.tap(QStringLiteral("in_10")));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/TempRuleDetailDevices.png"));
        QVERIFY(f.tap(QStringLiteral("complete_input")));
        QVERIFY(f.tap(QStringLiteral("bt_add")));
        QCOMPARE(values(1), (QStringList{"150", "200", "250"}));
        // Fan 1 gives the "1" in slot 1, and the side window at 10 gives the "A" in slot 3. Every
        // other slot has the value of a device not chosen.
        QCOMPARE(at("rule.1.group.1.rule.2.dev"), QStringLiteral("10AZ000Z0ZZ0000ZZZ00000000000000"));
        QCOMPARE(at("rule.1.group.1.rule.2.cancelvalue"), QStringLiteral("0"));
        QCOMPARE(at("rule.1.group.1.rule.3.dev"), QStringLiteral("01A"));
        // The moved entry keeps exactly its own fields: none that it lacked appears at its new place.
        QCOMPARE(entry(QStringLiteral("rule.1.group.1.rule.3.")), second);
        QCOMPARE(page->datagrid2->rowCount(), 3);
        QCOMPARE(at("rule.1.group.1.rule.size"), QStringLiteral("3"));

        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("15")));
        QVERIFY(f.tap(QStringLiteral("bt_add")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("已经存在温度[15]的配置，请返回修改现有温度的配置"));
        QVERIFY(closeBox(f, kAlert));
        // The add has left no row selected, so both update and delete have nothing to work on and
        // must say so.
        QVERIFY(f.tap(QStringLiteral("bt_update")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("请选择要修改的配置项"));
        QVERIFY(closeBox(f, kAlert));
        QVERIFY(f.tap(QStringLiteral("bt_delete")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("请选择要删除的配置项"));
        QVERIFY(closeBox(f, kAlert));

        // Selecting the first entry shows it; a short pattern leaves the other devices off.
        QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 0));
        // Stored tenths are shown as degrees, 150 as 15 and 130 as 13. The absent humidity shows
        // as an empty field, not as 0.
        QCOMPARE(page->temp_value->text(), QStringLiteral("15"));
        QCOMPARE(page->temp_cancel->text(), QStringLiteral("13"));
        QCOMPARE(page->wet_value->text(), QString());
        // "1001": "0" in a position slot selects the device at step 0.
        QVERIFY(page->devices->toggle(1)->checked() && page->devices->toggle(3)->checked());
        QCOMPARE(page->devices->position(3)->text(), QStringLiteral("0"));
        QCOMPARE(page->devices->position(4)->text(), QStringLiteral("1"));
        QVERIFY(!page->devices->toggle(5)->checked());
        QCOMPARE(page->devices->position(8)->text(), QStringLiteral("无关"));
        // Moved to 30, it goes last; its untouched retreat goes back as stored.
        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("30")));
        QVERIFY(f.tap(QStringLiteral("bt_update")));
        // From 15 to 30 the entry goes from first to last, and the two others each move down one
        // number.
        QCOMPARE(values(1), (QStringList{"200", "250", "300"}));
        QCOMPARE(at("rule.1.group.1.rule.3.cancelvalue"), QStringLiteral("130"));
        // The entry had no humidity field and nothing was typed, so the update writes "0" for it.
        QCOMPARE(at("rule.1.group.1.rule.3.standardwet"), QStringLiteral("0"));
        // An unchanged temperature is no duplicate; another entry's is.
        QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 1));
        QVERIFY(f.keypad(QStringLiteral("wet_value"), QStringLiteral("80")));
        QVERIFY(f.tap(QStringLiteral("bt_update")));
        QCOMPARE(at("rule.1.group.1.rule.2.standardwet"), QStringLiteral("800"));
        QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 1));
        // The row holds 25 degrees; 30 belongs to the entry behind it. The check must leave out
        // the row being changed, but no other.
        QVERIFY(f.keypad(QStringLiteral("temp_value"), QStringLiteral("30")));
        QVERIFY(f.tap(QStringLiteral("bt_update")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("已经存在温度[30]的配置，请返回修改现有温度的配置"));
        QVERIFY(closeBox(f, kAlert));
        QCOMPARE(values(1), (QStringList{"200", "250", "300"}));

        // What was typed and not added survives a visit to the other page.
        QVERIFY(f.tap(QStringLiteral("btn_net_ctl")));
        // Only the page shown can be found by name, so the net page has really replaced this one.
        QVERIFY(!f.find(QStringLiteral("temp_value")));
        QVERIFY(f.tap(QStringLiteral("btn_dev_temp")));
        QCOMPARE(page->temp_value->text(), QStringLiteral("30"));

        QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 0));
        QVERIFY(f.tap(QStringLiteral("bt_delete")));
        QCOMPARE(values(1), (QStringList{"250", "300"}));
        // The two remaining entries are numbered 1 and 2 again, and the last number is cleared.
        QVERIFY(!has("rule.1.group.1.rule.3.value"));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/TempRuleDetailView.png"));

        // Closed, the list shows again without a selection.
        QVERIFY(f.tap(QStringLiteral("backToTempreture")));
        QTRY_VERIFY(!f.find(QStringLiteral("TempRuleDetailView")));
        // Without this reset the next setup could open a point that the user had not chosen again.
        QCOMPARE(view->time_datagrid->selected(), -1);
        QVERIFY(f.tap(QStringLiteral("btn_setup")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("请选择要设定的时间点"));
    }

    // The page button of the page shown is green, the other page button and the close button grey.
    void ruleTabsDrawTheirColours()
    {
        FarmFixture f(QStringLiteral("127.0.213"));
        QVERIFY(openList(f, twoEntries));
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_setup")));
        QTRY_VERIFY(f.find(QStringLiteral("TempRuleDetailView")));
        const QColor green(0x00, 0xFF, 0x00), grey(0x91, 0x91, 0x91);
        // The states are run in this order, so the last one also checks the way back from the net
        // page.
        const struct {
            const char *press; // nothing: as opened
            QColor temperature, net;
        } states[] = {{nullptr, green, grey}, {"btn_net_ctl", grey, green}, {"btn_dev_temp", green, grey}};
        for (const auto &s : states) {
            if (s.press)
                QVERIFY(f.tap(QLatin1String(s.press)));
            // Only this check polls, to let the new state be drawn; the other colours belong to
            // the same state and are then read directly.
            QTRY_COMPARE(f.drawnColour(QStringLiteral("btn_dev_temp")), s.temperature);
            QCOMPARE(f.drawnColour(QStringLiteral("btn_net_ctl")), s.net);
            QCOMPARE(f.drawnColour(QStringLiteral("backToTempreture")), grey);
            // The captions must stay legible on green as well as on grey.
            for (const char *tab : {"btn_dev_temp", "btn_net_ctl"})
                QVERIFY2(f.captionContrast(QLatin1String(tab)) >= 3, tab);
        }
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/TempRuleDetailView-tabs.png"));
    }

    void netControlOfAPoint()
    {
        FarmFixture f(QStringLiteral("127.0.102"));
        QVERIFY(openList(f, twoEntries));
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_setup")));
        QTRY_VERIFY(f.find(QStringLiteral("TempRuleDetailView")));
        QVERIFY(f.tap(QStringLiteral("btn_net_ctl")));
        auto *page = qobject_cast<TemperatureView *>(f.view())->ruleDetail()->temp_net_config;
        // The three nets of the zone are offered in a picker of their own, apart from gridnets,
        // which lists the controls already set.
        QCOMPARE(page->select_net_grid->rowCount(), 3);

        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("请选择拉网名称"));
        QVERIFY(closeBox(f, kAlert));
        // Opens the picker, chooses a row and confirms. The first step that fails ends the chain
        // and makes the whole result false.
        const auto pick = [&](int row) {
            return f.tap(QStringLiteral("findNet")) && chooseRow(f, QStringLiteral("select_net_grid"), row)
                && f.tap(QStringLiteral("btn_selected"));
        };
        QVERIFY(f.tap(QStringLiteral("findNet")));
        QVERIFY(page->pickerOpen());
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/TempNetPicker.png"));
        QVERIFY(f.tap(QStringLiteral("btn_cancel_select")));
        // Leaving the picker by cancel must close it without filling in a net.
        QVERIFY(!page->pickerOpen() && page->net_name->text().isEmpty());
        QVERIFY(pick(0));
        QCOMPARE(page->net_name->text(), QStringLiteral("外遮阳网"));
        QVERIFY(f.keypad(QStringLiteral("start_temp"), QStringLiteral("20")));
        QVERIFY(f.keypad(QStringLiteral("end_temp"), QStringLiteral("30")));
        QVERIFY(f.keypad(QStringLiteral("target_temp"), QStringLiteral("25")));
        QVERIFY(f.keypad(QStringLiteral("cancel_temp"), QStringLiteral("22.5")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        const QStringList fields = ClimateRules::kNetFields;
        // Hides the helper of the same name for the rest of this test: it gives the fields of net
        // control k in the order of kNetFields, with an empty text for an absent one.
        const auto entry = [&](int k) {
            QStringList out;
            for (const QString &field : fields)
                out << CommonInformation::get().config->value(ClimateRules::nets(1).key(k, field));
            return out;
        };
        // The pick supplies the first four fields. 20, 30, 25 and 22.5 degrees follow as 200, 300,
        // 250 and 225, then "1" for the proportion mode. The step and the last two fields were not
        // touched and are "0".
        QCOMPARE(entry(1),
            (QStringList{"1", "外遮阳网", "13", "14", "200", "300", "250", "225", "1", "0", "0", "0"}));
        QCOMPARE(at("rule.1.group.1.netctl.size"), QStringLiteral("1"));
        // The inputs keep their net after the add, so a second tap tries the same net again and is
        // refused.
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("不能添加重复的拉网设备"));
        QVERIFY(closeBox(f, kAlert));

        QVERIFY(pick(2));
        QVERIFY(f.tap(QStringLiteral("ratio")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QCOMPARE(entry(2).mid(0, 4), (QStringList{"3", "内保温幕", "7", "8"}));
        // Field 8 is the mode: "0" with ratio selected, against the "1" above.
        QCOMPARE(entry(2).at(8), QStringLiteral("0"));

        // Selecting a row fills the inputs with its values.
        QVERIFY(chooseRow(f, QStringLiteral("gridnets"), 0));
        QCOMPARE(page->net_name->text(), QStringLiteral("外遮阳网"));
        QCOMPARE(page->cancel_temp->text(), QStringLiteral("22.5"));
        QVERIFY(page->proportion->checked() && !page->ratio->checked());
        // An update keeps the row's net unless another is picked, and makes the add's checks.
        QVERIFY(f.keypad(QStringLiteral("step"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        // Only the step differs from the entry as it was added.
        QCOMPARE(entry(1),
            (QStringList{"1", "外遮阳网", "13", "14", "200", "300", "250", "225", "1", "5", "0", "0"}));
        QVERIFY(chooseRow(f, QStringLiteral("gridnets"), 1));
        QVERIFY(pick(0));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("不能添加重复的拉网设备"));
        QVERIFY(closeBox(f, kAlert));
        // The net picked for row 1 already belongs to row 0, so the update is refused and the
        // stored entry keeps its own net.
        QCOMPARE(entry(2).mid(0, 4), (QStringList{"3", "内保温幕", "7", "8"}));
        QVERIFY(chooseRow(f, QStringLiteral("gridnets"), 1));
        QVERIFY(pick(1));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        // A net that is still free replaces id, name and both numbers together, so they never
        // belong to different nets.
        QCOMPARE(entry(2).mid(0, 4), (QStringList{"2", "内遮阳网", "9", "10"}));

        QVERIFY(chooseRow(f, QStringLiteral("gridnets"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_del")));
        QCOMPARE(at("rule.1.group.1.netctl.size"), QStringLiteral("1"));
        // The second control takes number 1 and nothing stays under 2. The delete also drops the
        // selection, which is why the next tap only asks for a row.
        QCOMPARE(entry(1).mid(0, 2), (QStringList{"2", "内遮阳网"}));
        QVERIFY(!has("rule.1.group.1.netctl.2.id"));
        QVERIFY(f.tap(QStringLiteral("btn_del")));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("请选择要删除的拉网配置"));
        QVERIFY(closeBox(f, kAlert));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/TempNetConfigView.png"));
    }

    void variableFrequency()
    {
        FarmFixture f(QStringLiteral("127.0.103"));
        QVERIFY(openList(f, twoEntries));
        QVERIFY(!has("rule.1.group.1.frequency_direction"));
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_frequency")));
        QCOMPARE(f.kind(), QStringLiteral("FrequencySetupView"));
        // With no direction stored, the page opens on positive.
        QVERIFY(f.control("positive")->property("checked").toBool());
        // Once it is switched on, the target, start and stop are required, and they are asked for
        // one at a time.
        QVERIFY(f.tap(QStringLiteral("frequency_enabled")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("请输入目标温度"));
        QVERIFY(closeBox(f, kBox));
        QVERIFY(f.keypad(QStringLiteral("frequency_target"), QStringLiteral("25")));
        QVERIFY(f.keypad(QStringLiteral("frequency_start"), QStringLiteral("1.1")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("请输入停止频率"));
        QVERIFY(closeBox(f, kBox));
        // The two values typed so far must not be stored by a refused confirm; all keys are
        // written together or not at all.
        QVERIFY(!has("rule.1.group.1.frequency_enabled"));
        QVERIFY(f.keypad(QStringLiteral("frequency_stop"), QStringLiteral("2.3")));
        QVERIFY(f.tap(QStringLiteral("negative")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        // Scaled exactly: 1.1 and 2.3 are 110 and 230 hundredths.
        QCOMPARE((QStringList{at("rule.1.group.1.frequency_enabled"),
                     at("rule.1.group.1.frequency_direction"), at("rule.1.group.1.frequency_target"),
                     at("rule.1.group.1.frequency_start"), at("rule.1.group.1.frequency_stop")}),
            (QStringList{"1", "1", "250", "110", "230"}));

        // Switched off, the other values stay and show again.
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_frequency")));
        // Read back from the stored 230, which must show as it was typed.
        QCOMPARE(f.control("frequency_stop")->property("text").toString(), QStringLiteral("2.3"));
        QVERIFY(f.control("negative")->property("checked").toBool());
        QVERIFY(f.tap(QStringLiteral("frequency_enabled")));
        QVERIFY(f.tap(QStringLiteral("button1")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        QCOMPARE(at("rule.1.group.1.frequency_enabled"), QStringLiteral("0"));
        QCOMPARE(at("rule.1.group.1.frequency_start"), QStringLiteral("110"));

        // An unknown direction is left as stored; the cancel writes nothing. The binary products
        // that earlier clients stored show as the numbers that were typed.
        CommonInformation::get().config->insert(
            QStringLiteral("rule.1.group.1.frequency_direction"), QStringLiteral("2"));
        CommonInformation::get().config->insert(
            QStringLiteral("rule.1.group.1.frequency_start"), QStringLiteral("229.99999999999997"));
        CommonInformation::get().config->insert(
            QStringLiteral("rule.1.group.1.frequency_stop"), QStringLiteral("110.00000000000001"));
        const PropertyMap before = *CommonInformation::get().config;
        QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), 0));
        QVERIFY(f.tap(QStringLiteral("btn_frequency")));
        // Direction 2 belongs to neither button, so the default of positive must not be applied to
        // it.
        QVERIFY(!f.control("positive")->property("checked").toBool());
        QCOMPARE(f.control("frequency_start")->property("text").toString(), QStringLiteral("2.3"));
        QCOMPARE(f.control("frequency_stop")->property("text").toString(), QStringLiteral("1.1"));
        QVERIFY(f.tap(QStringLiteral("button2")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        // The long fractions are rounded for display only; leaving by cancel keeps the stored
        // texts to the last digit.
        QCOMPARE(*CommonInformation::get().config, before);
    }

    void leavingEveryEditorChangesNoKey()
    {
        FarmFixture f(QStringLiteral("127.0.104"));
        QVERIFY(openList(f));
        // This zone has no point at midnight, so the warning comes first and would be in the way
        // of the row taps.
        QTRY_VERIFY(f.popup(kBox));
        QVERIFY(closeBox(f, kBox));
        const QString file
            = QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial());
        const PropertyMap fetched = *CommonInformation::get().config;
        // The zone has three points without gaps, so row + 1 is the number of the point.
        for (int row = 0; row < 3; ++row) {
            QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), row));
            QVERIFY(f.tap(QStringLiteral("btn_setup")));
            QTRY_VERIFY(f.find(QStringLiteral("TempRuleDetailView")));
            // Each opening shows the point then selected.
            auto *detail = qobject_cast<TemperatureView *>(f.view())->ruleDetail();
            // The rows shown must match the sizes stored for this very point. A page still filled
            // from the previous opening would differ here wherever the counts do.
            QCOMPARE(detail->temp_detial->datagrid2->rowCount(),
                AutomationConfig().count(ClimateRules::pointKey(row + 1, QStringLiteral("rule.size"))));
            QCOMPARE(detail->temp_net_config->gridnets->rowCount(),
                AutomationConfig().count(ClimateRules::pointKey(row + 1, QStringLiteral("netctl.size"))));
            QVERIFY(chooseRow(f, QStringLiteral("datagrid2"), 0));
            QVERIFY(f.tap(QStringLiteral("btn_net_ctl")));
            // A point may have no net control, and then there is no row to tap. This is no
            // failure, so the result is used as a condition.
            if (chooseRow(f, QStringLiteral("gridnets"), 0))
                QVERIFY(!f.popup(kAlert));
            QVERIFY(f.tap(QStringLiteral("backToTempreture")));
            QTRY_VERIFY(!f.find(QStringLiteral("TempRuleDetailView")));
            QVERIFY(chooseRow(f, QStringLiteral("time_datagrid"), row));
            QVERIFY(f.tap(QStringLiteral("btn_frequency")));
            QVERIFY(f.tap(QStringLiteral("button2")));
            QTRY_COMPARE(f.kind(), QStringLiteral("TemperatureView"));
        }
        // The add is opened and cancelled too, so every editor reached from the list has been
        // visited once.
        QVERIFY(f.tap(QStringLiteral("btn_addtm")));
        QVERIFY(f.tap(QStringLiteral("button2")));
        QVERIFY(f.tap(QStringLiteral("btn_back")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        // Selecting rows fills the inputs from the map; none of this may write a default or a
        // reformatted number back.
        QCOMPARE(*CommonInformation::get().config, fetched);
        QVERIFY(f.tap(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("更新成功"));
        // Read from the server after the success message, so it is the uploaded text and not the
        // client's map.
        PropertyMap uploaded = mapOf(f.farm.farm().house(1)->files[file]);
        PropertyMap expected = fetched;
        // The save sets these keys itself; everything else must arrive just as it was fetched.
        for (const char *stamp : {"version", "size", "weatherlight", "weatherlight.time"}) {
            uploaded.remove(QLatin1String(stamp));
            expected.remove(QLatin1String(stamp));
        }
        QCOMPARE(uploaded, expected);
    }
};
TW_TEST_SUITE(TestClimate);
#include "tst_climate.moc"
