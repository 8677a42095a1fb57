/*
 * Tests the two rule lists behind the automation menu, interlock and weather, by tapping their
 * views and comparing the numbered configuration keys and the grid after each step. openTab()
 * signs in, lets a test seed the map and opens one tab, so the seed is in place before the view
 * reads it. Rules live under keys counted from 1 with a separate size entry, while grid rows count
 * from 0. Device states are 32-character patterns with one character per device. Refusals are
 * checked by comparing the whole map with a copy taken before the tap.
 */
#include "CommonInformation.h"
#include "ConstraintDSView.h"
#include "ConstraintWSView.h"
#include "FarmFixture.h"
#include "Properties.h"
#include "TestSuites.h"

namespace {
const QString kBox = QStringLiteral("MessageBox");

// Suits checks of a value; where it matters that a key is gone, and not merely empty, the tests
// use has().
QString at(const QString &key) { return CommonInformation::get().config->value(key); }
bool has(const QString &key) { return CommonInformation::get().config->contains(key); }

// Signs in, fetches the first zone's configuration, lets `prepare` change it,
// and opens the constraint host from the automation menu on the named tab.
bool openTab(FarmFixture &f, const QString &tab, const std::function<void(PropertyMap &)> &prepare = {})
{
    // An empty prepare leaves the fetched configuration as it is, which is how the first test gets
    // the demo rule.
    if (!f.openAutoMenu(prepare))
        return false;
    f.click(QStringLiteral("btn_constraint"));
    // The kind is checked without waiting, so the click must already have switched the view.
    if (f.kind() != QLatin1String("ConstraintConfigView"))
        return false;
    f.click(tab);
    // The tab's name is also the object clicked above. Anything other than "interlock" waits for
    // the weather view.
    return QTest::qWaitFor(
        [&] { return f.find(tab == QLatin1String("interlock") ? "ConstraintDSView" : "ConstraintWSView"); },
        2000);
}

// The row counts from 0 in the order shown. Row 0 is rule 1 in a dense list, but with gaps in the
// numbering row and rule number drift apart.
bool chooseRow(FarmFixture &f, int row)
{
    return f.tap(QStringLiteral("data_grid_row") + QString::number(row));
}

// The refusal shown, after which the box is closed.
QString refusal(FarmFixture &f)
{
    // Each way this can go wrong yields a text that matches no expected message: empty when no box
    // opens, "not closed", or "titled" plus an unexpected title. One QCOMPARE in the caller thus
    // covers text, title and closing.
    if (!QTest::qWaitFor([&] { return f.popup(kBox); }, 2000))
        return {};
    // Text and title are read before the click, because the box is gone afterwards.
    const QString text = f.popupText(kBox);
    const QString title = f.popup(kBox)->property("title").toString();
    if (!f.clickPopup(kBox, QStringLiteral("ok")) || !QTest::qWaitFor([&] { return !f.popup(kBox); }, 2000))
        return QStringLiteral("not closed");
    return title == QStringLiteral("输入错误") ? text : QStringLiteral("titled ") + title;
}

// The prefix should end in a dot, so that it cannot match a longer section name.
void clear(PropertyMap &m, const QString &prefix)
{
    for (const QString &k : m.keys())
        if (k.startsWith(prefix))
            m.remove(k);
}

// Three interlock rules, the last with a short control pattern.
void threeInterlocks(PropertyMap &m)
{
    // Removes the fetched rules first, so that the size and the entries below are the full list.
    clear(m, QStringLiteral("constraint.ds."));
    m.insert(QStringLiteral("constraint.ds.size"), QStringLiteral("3"));
    m.insert(QStringLiteral("constraint.ds.1.name"), QStringLiteral("甲"));
    // Characters match devices by position, counted from 1. Here device 1 is on, device 2 off,
    // device 3 at position 7 and device 4 at 4. Z means the device plays no part, shown as 无关.
    m.insert(QStringLiteral("constraint.ds.1.code"), QStringLiteral("1074000Z0ZZ0000ZZZ00000000000000"));
    m.insert(QStringLiteral("constraint.ds.1.ctrl"), QStringLiteral("01Z9100Z0ZZ1000ZZZ00000000000000"));
    m.insert(QStringLiteral("constraint.ds.2.name"), QStringLiteral("乙"));
    m.insert(QStringLiteral("constraint.ds.2.code"), QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000"));
    // Three characters in place of 32; the A stands for position 10. Rule 3 has no ctrl key at
    // all, which is a different case from a short one.
    m.insert(QStringLiteral("constraint.ds.2.ctrl"), QStringLiteral("10A"));
    m.insert(QStringLiteral("constraint.ds.3.name"), QStringLiteral("丙"));
    m.insert(QStringLiteral("constraint.ds.3.code"), QStringLiteral("11ZZ000Z0ZZ0000ZZZ00000000000000"));
}

// The pattern with nothing chosen: 0 for a device that is switched on or off, Z for one that has a
// position.
QString neutral() { return QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000"); }
} // namespace

// Every slot that needs a view's members casts the found item to the view's class, so the tests
// read the same grid and inputs that the taps change.
class TestConstraintRules : public QObject {
    Q_OBJECT
private slots:
    // An interlock rule added with real clicks reaches the controller with the
    // menu's save-and-apply, and the next fetch shows it.
    void interlockAddedTravelsAndComesBack()
    {
        FarmFixture f(QStringLiteral("127.0.175"));
        QVERIFY(openTab(f, QStringLiteral("interlock")));
        // The cast gives null for a missing item as well as for one of another class; the check
        // below stops the test before it is used.
        auto *view = qobject_cast<ConstraintDSView *>(f.find(QStringLiteral("ConstraintDSView")));
        QVERIFY(view);
        // The demo rule.
        QCOMPARE(view->data_grid->rowCount(), 1);
        QCOMPARE(view->data_grid->text(0, QStringLiteral("name")), QStringLiteral("水帘开启时关天窗"));
        QCOMPARE(view->data_grid->text(0, QStringLiteral("ctrl")), QStringLiteral("天窗 0"));

        f.type(QStringLiteral("cond_name"), QStringLiteral("开风机时关侧窗"));
        QVERIFY(f.tap(QStringLiteral("fan_1")));
        QVERIFY(f.tap(QStringLiteral("ctrl_side_curtain")));
        QVERIFY(f.tap(QStringLiteral("ctrl_side_curtain_value")));
        // This key enters position 10, which is stored as the single character A. On the weather
        // keypad the key of the same name types the decimal point.
        QVERIFY(f.tap(QStringLiteral("in_10")));
        // The result of save() is not checked, so a picture that cannot be written does not fail
        // the test. Without the environment variable the path starts at the working directory.
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/ConstraintDSViewChoices.png"));
        QVERIFY(f.tap(QStringLiteral("complete_input")));
        // Choosing the outer net without giving a position turns its Z into 0; that is the
        // eleventh character of the ctrl pattern below.
        QVERIFY(f.tap(QStringLiteral("ctrl_outer_net")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        // The demo rule holds number 1, so the new rule becomes 2 and the size follows.
        QCOMPARE(at("constraint.ds.size"), QStringLiteral("2"));
        QCOMPARE(at("constraint.ds.2.name"), QStringLiteral("开风机时关侧窗"));
        QCOMPARE(at("constraint.ds.2.code"), QStringLiteral("10ZZ000Z0ZZ0000ZZZ00000000000000"));
        QCOMPARE(at("constraint.ds.2.ctrl"), QStringLiteral("00AZ000Z0Z00000ZZZ00000000000000"));
        QCOMPARE(view->data_grid->rowCount(), 2);
        // An add leaves no row selected, so a following update or delete needs a new choice.
        QCOMPARE(view->data_grid->selected(), -1);
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/ConstraintDSViewAdded.png"));

        QVERIFY(f.click(QStringLiteral("btn_return")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(kBox), QStringLiteral("更新成功"));
        QVERIFY(f.clickPopup(kBox, QStringLiteral("ok")));
        // Reads the controller's own file, since the local map already held the rule before the
        // upload.
        Properties stored;
        stored.saveFromString(
            f.farm.farm().house(1)->files.value(
                QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial())),
            QStringLiteral("^"));
        QCOMPARE(stored.readToObject()->value(QStringLiteral("constraint.ds.2.ctrl")),
            QStringLiteral("00AZ000Z0Z00000ZZZ00000000000000"));

        // A fresh fetch replaces the map by what the controller holds.
        CommonInformation::get().config->clear();
        f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
        f.tick(300);
        // A box still open would be in the way of the click on the menu button.
        QTRY_VERIFY(!f.popup(kBox));
        QVERIFY(f.click(QStringLiteral("bt_auto")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        QTRY_COMPARE(at("constraint.ds.2.name"), QStringLiteral("开风机时关侧窗"));
    }

    void interlockRefusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The name is valid here, so the missing selection is the one thing left to refuse.
        QTest::newRow("update without a row") << "甲" << false << "btn_update"
                                              << "请选择要修改的配置项";
        QTest::newRow("delete without a row") << "甲" << false << "btn_delete"
                                              << "请选择要删除的配置项";
        QTest::newRow("add without a name") << "" << false << "btn_add"
                                            << "请输约束名称";
        QTest::newRow("update without a name") << "" << true << "btn_update"
                                               << "请输约束名称";
        // The stored text is split at carets, so a caret inside a name would break its entry in
        // two. The equals sign and the line break are refused under the same message, for add and
        // update alike.
        QTest::newRow("caret") << "甲^乙" << false << "btn_add"
                               << "约束名称不能含有“^”、“=”或换行";
        QTest::newRow("equals") << "a=b" << true << "btn_update"
                                << "约束名称不能含有“^”、“=”或换行";
        QTest::newRow("line break") << "甲\n乙" << false << "btn_add"
                                    << "约束名称不能含有“^”、“=”或换行";
    }
    void interlockRefusalsWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, select);
        QFETCH(QString, button);
        QFETCH(QString, message);
        FarmFixture f(QStringLiteral("127.0.176"));
        QVERIFY(openTab(f, QStringLiteral("interlock"), threeInterlocks));
        auto *view = qobject_cast<ConstraintDSView *>(f.find(QStringLiteral("ConstraintDSView")));
        if (select)
            QVERIFY(chooseRow(f, 0));
        // Changes the pattern, so that a write in spite of the refusal would alter the map and be
        // noticed.
        QVERIFY(f.tap(QStringLiteral("fan_2")));
        // Must come after the row is chosen, because choosing a row puts that rule's name into the
        // input. The text is set directly, which also allows the line break.
        view->cond_name->setText(name);
        const PropertyMap before = *CommonInformation::get().config;
        QVERIFY(f.tap(button));
        QCOMPARE(refusal(f), message);
        QCOMPARE(*CommonInformation::get().config, before);
    }

    void interlockSelectUpdateDelete()
    {
        FarmFixture f(QStringLiteral("127.0.177"));
        QVERIFY(openTab(f, QStringLiteral("interlock"), threeInterlocks));
        auto *view = qobject_cast<ConstraintDSView *>(f.find(QStringLiteral("ConstraintDSView")));
        QCOMPARE(view->data_grid->rowCount(), 3);
        // A rule without a ctrl key is still listed, with 无 in that column.
        QCOMPARE(view->data_grid->text(2, QStringLiteral("ctrl")), QStringLiteral("无"));

        QVERIFY(chooseRow(f, 0));
        QCOMPARE(view->cond_name->text(), QStringLiteral("甲"));
        // Reads back rule 1's patterns: code begins 1074, and ctrl begins 01Z91 with a 1 as its
        // twelfth character.
        QVERIFY(view->switchs->toggle(1)->checked() && !view->switchs->toggle(2)->checked());
        QCOMPARE(view->switchs->position(3)->text(), QStringLiteral("7"));
        QCOMPARE(view->switchs->position(4)->text(), QStringLiteral("4"));
        QCOMPARE(view->ctrlSwitchs->position(3)->text(), QStringLiteral("无关"));
        QCOMPARE(view->ctrlSwitchs->position(4)->text(), QStringLiteral("9"));
        QVERIFY(view->ctrlSwitchs->toggle(5)->checked() && view->ctrlSwitchs->toggle(12)->checked());

        // Each set remembers its own positions: the ctrl side window comes back at 0, not at 7.
        QVERIFY(f.tap(QStringLiteral("ctrl_side_curtain")));
        QCOMPARE(view->ctrlSwitchs->position(3)->text(), QStringLiteral("0"));
        // The first tap takes the side window out of the condition and the second brings it back,
        // at the 7 it had before.
        QVERIFY(f.tap(QStringLiteral("side_curtain")));
        QVERIFY(f.tap(QStringLiteral("side_curtain")));
        QCOMPARE(view->switchs->position(3)->text(), QStringLiteral("7"));

        // Rule 2's short control pattern shows only its own devices: the rest are off.
        QVERIFY(chooseRow(f, 1));
        QVERIFY(view->ctrlSwitchs->toggle(1)->checked() && !view->ctrlSwitchs->toggle(2)->checked());
        QCOMPARE(view->ctrlSwitchs->position(3)->text(), QStringLiteral("10"));
        // Rule 1 had devices 4, 5 and 12 set. They must be cleared when rule 2 is chosen, although
        // its pattern ends after the third character.
        QVERIFY(!view->ctrlSwitchs->toggle(4)->checked() && !view->ctrlSwitchs->toggle(5)->checked());
        QVERIFY(!view->ctrlSwitchs->toggle(12)->checked());
        // An update rewrites both patterns whole, then nothing is selected.
        f.type(QStringLiteral("cond_name"), QStringLiteral("乙二"));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(at("constraint.ds.2.name"), QStringLiteral("乙二"));
        QCOMPARE(at("constraint.ds.2.code"), neutral());
        // The stored 10A grows to 32 characters: its own three come first and the neutral pattern
        // fills the rest.
        QCOMPARE(at("constraint.ds.2.ctrl"), QStringLiteral("10AZ000Z0ZZ0000ZZZ00000000000000"));
        QCOMPARE(at("constraint.ds.size"), QStringLiteral("3"));
        QCOMPARE(view->data_grid->selected(), -1);
        // A second update straight after the first is refused, which shows that the selection is
        // really gone.
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(refusal(f), QStringLiteral("请选择要修改的配置项"));

        // Deleting rule 2 of 3 moves rule 3 down whole: it had no ctrl, and has none now.
        QVERIFY(chooseRow(f, 1));
        QVERIFY(f.tap(QStringLiteral("btn_delete")));
        QCOMPARE(at("constraint.ds.size"), QStringLiteral("2"));
        QCOMPARE(at("constraint.ds.2.name"), QStringLiteral("丙"));
        // Rule 2 had a ctrl of its own before. Moving rule 3 down must remove that key, or rule 3
        // would inherit the old pattern.
        QVERIFY(!has("constraint.ds.2.ctrl"));
        QVERIFY(!has("constraint.ds.3.name") && !has("constraint.ds.3.code"));
        QCOMPARE(view->data_grid->rowCount(), 2);
        // Choosing one row and then another leaves the second selected: the delete takes 丙 and 甲
        // remains.
        QVERIFY(chooseRow(f, 0));
        QVERIFY(chooseRow(f, 1));
        QVERIFY(f.tap(QStringLiteral("btn_delete")));
        QVERIFY(chooseRow(f, 0));
        QVERIFY(f.tap(QStringLiteral("btn_delete")));
        // The size stays in the map as 0 after the last rule is deleted.
        QCOMPARE(at("constraint.ds.size"), QStringLiteral("0"));
        QVERIFY(!has("constraint.ds.1.name"));
        QCOMPARE(view->data_grid->rowCount(), 0);
    }

    // A count far beyond the entries present lists only those, and each row
    // works on its own entry.
    void absurdCountListsTheEntriesPresent()
    {
        FarmFixture f(QStringLiteral("127.0.146"));
        QVERIFY(openTab(f, QStringLiteral("interlock"), [](PropertyMap &m) {
            threeInterlocks(m);
            // The size is 100000, but just four entries exist: 1, 2, 3 and 70000. Entry 70000 has
            // a name and nothing else, and that is enough for it to be listed.
            m.insert(QStringLiteral("constraint.ds.size"), QStringLiteral("100000"));
            m.insert(QStringLiteral("constraint.ds.70000.name"), QStringLiteral("丁"));
        }));
        auto *view = qobject_cast<ConstraintDSView *>(f.find(QStringLiteral("ConstraintDSView")));
        QCOMPARE(view->data_grid->rowCount(), 4);
        // Row 3 belongs to rule 70000. The update below has to write to that number and not to 4.
        QVERIFY(chooseRow(f, 3));
        QCOMPARE(view->cond_name->text(), QStringLiteral("丁"));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/ConstraintDSViewSparse.png"));
        f.type(QStringLiteral("cond_name"), QStringLiteral("丁二"));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(at("constraint.ds.70000.name"), QStringLiteral("丁二"));
        QVERIFY(chooseRow(f, 1));
        QVERIFY(f.tap(QStringLiteral("btn_delete")));
        // Deleting rule 2 moves each later entry down by one across the gap: 3 becomes 2, 70000
        // becomes 69999, and the size drops to 99999.
        QCOMPARE(at("constraint.ds.size"), QStringLiteral("99999"));
        QCOMPARE(at("constraint.ds.2.name"), QStringLiteral("丙"));
        QCOMPARE(at("constraint.ds.69999.name"), QStringLiteral("丁二"));
        QVERIFY(!has("constraint.ds.70000.name") && !has("constraint.ds.3.name"));
        QCOMPARE(view->data_grid->rowCount(), 3);
        // An add takes the place after the count, and shows.
        f.type(QStringLiteral("cond_name"), QStringLiteral("戊"));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        // The new number comes from the size, 99999 + 1, and not from the last entry present.
        QCOMPARE(at("constraint.ds.100000.name"), QStringLiteral("戊"));
        QCOMPARE(view->data_grid->rowCount(), 4);
        QCOMPARE(view->data_grid->text(3, QStringLiteral("name")), QStringLiteral("戊"));
        // At the largest count an add is refused with a message, and nothing replaced.
        CommonInformation::get().config->insert(
            QStringLiteral("constraint.ds.size"), QStringLiteral("2147483647"));
        // 2147483647 is the largest signed 32-bit value, so one more would overflow. The entry
        // placed at that number would reveal an add that overwrote it.
        CommonInformation::get().config->insert(
            QStringLiteral("constraint.ds.2147483647.name"), QStringLiteral("末"));
        const PropertyMap full = *CommonInformation::get().config;
        f.type(QStringLiteral("cond_name"), QStringLiteral("己"));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        // refusal() does not fit here: this box is titled 提示, and the helper would return a
        // "titled" text.
        QTRY_COMPARE(f.popupText(kBox), AutomationConfig::kListFull);
        QCOMPARE(f.popup(kBox)->property("title").toString(), QStringLiteral("提示"));
        QVERIFY(f.clickPopup(kBox, QStringLiteral("ok")));
        QCOMPARE(*CommonInformation::get().config, full);
    }

    void weatherRulesAddWithExactTenths()
    {
        FarmFixture f(QStringLiteral("127.0.178"));
        // No size key is left after clearing, and the list is then empty.
        QVERIFY(openTab(f, QStringLiteral("weather"), [](PropertyMap &m) { clear(m, "constraint.ws."); }));
        auto *view = qobject_cast<ConstraintWSView *>(f.find(QStringLiteral("ConstraintWSView")));
        QVERIFY(view);
        QCOMPARE(view->data_grid->rowCount(), 0);
        // One condition is chosen from the start, and a click on it keeps it.
        QVERIFY(view->rain_snow->checked() && !view->wind_speed->checked());
        QVERIFY(f.tap(QStringLiteral("rain_snow")));
        QVERIFY(view->rain_snow->checked());

        // A rain-or-snow rule takes no speeds, whatever the inputs hold.
        QVERIFY(f.keypad(QStringLiteral("max_value"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("top_curtain")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QCOMPARE(at("constraint.ws.size"), QStringLiteral("1"));
        QCOMPARE(at("constraint.ws.1.cond"), QStringLiteral("0"));
        // The top curtain is the fourth character: its Z became 0 when it was tapped.
        QCOMPARE(at("constraint.ws.1.code"), QStringLiteral("00Z0000Z0ZZ0000ZZZ00000000000000"));
        QVERIFY(!has("constraint.ws.1.max_value") && !has("constraint.ws.1.min_value"));

        // Wind: 12.5 over 3, and 1.1 over 0, in exact tenths.
        QVERIFY(f.tap(QStringLiteral("wind_speed")));
        QVERIFY(!view->rain_snow->checked());
        // The input still holds 5 from the rain rule; entry starts afresh, so the keys 1, 2, point
        // and 5 give 12.5 and not 512.5.
        QVERIFY(f.tap(QStringLiteral("max_value")));
        for (const char *key : {"in_1", "in_2", "in_10", "in_5"})
            QVERIFY(f.tap(QLatin1String(key)));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/ConstraintWSViewKeypad.png"));
        QVERIFY(f.tap(QStringLiteral("complete_input")));
        QVERIFY(f.keypad(QStringLiteral("min_value"), QStringLiteral("3")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QCOMPARE(at("constraint.ws.2.cond"), QStringLiteral("1"));
        // Speeds are stored as whole tenths: 12.5 becomes 125 and 3 becomes 30. The grid turns
        // them back into the shortest text.
        QCOMPARE(at("constraint.ws.2.max_value"), QStringLiteral("125"));
        QCOMPARE(at("constraint.ws.2.min_value"), QStringLiteral("30"));
        QCOMPARE(view->data_grid->text(1, QStringLiteral("max_value")), QStringLiteral("12.5 m/s"));
        QCOMPARE(view->data_grid->text(1, QStringLiteral("min_value")), QStringLiteral("3 m/s"));
        // The rain rule has no speed keys, and the grid shows a dash for them.
        QCOMPARE(view->data_grid->text(0, QStringLiteral("max_value")), QStringLiteral("—"));
        QVERIFY(f.keypad(QStringLiteral("max_value"), QStringLiteral("1.1")));
        QVERIFY(f.keypad(QStringLiteral("min_value"), QStringLiteral("0")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QCOMPARE(at("constraint.ws.3.max_value"), QStringLiteral("11"));
        // A retreat of 0 is a real value here: it is accepted and stored as 0, not left out.
        QCOMPARE(at("constraint.ws.3.min_value"), QStringLiteral("0"));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/ConstraintWSViewAdded.png"));
    }

    void weatherRuleChecksAndSelection()
    {
        FarmFixture f(QStringLiteral("127.0.179"));
        QVERIFY(openTab(f, QStringLiteral("weather"), [](PropertyMap &m) {
            clear(m, "constraint.ws.");
            m.insert(QStringLiteral("constraint.ws.size"), QStringLiteral("3"));
            m.insert(QStringLiteral("constraint.ws.1.cond"), QStringLiteral("1"));
            m.insert(QStringLiteral("constraint.ws.1.max_value"), QStringLiteral("125"));
            m.insert(QStringLiteral("constraint.ws.1.min_value"), QStringLiteral("30"));
            // One character is enough to switch on device 1; the update later in this test writes
            // it out to full length.
            m.insert(QStringLiteral("constraint.ws.1.code"), QStringLiteral("1"));
            // 2 is neither rain nor wind, so the grid shows no text for it, while the empty
            // condition of rule 3 counts as rain or snow.
            m.insert(QStringLiteral("constraint.ws.2.cond"), QStringLiteral("2"));
            m.insert(QStringLiteral("constraint.ws.3.cond"), QString(""));
        }));
        auto *view = qobject_cast<ConstraintWSView *>(f.find(QStringLiteral("ConstraintWSView")));
        QCOMPARE(view->data_grid->text(0, QStringLiteral("cond")), QStringLiteral("风速"));
        QCOMPARE(view->data_grid->text(1, QStringLiteral("cond")), QString());
        QCOMPARE(view->data_grid->text(2, QStringLiteral("cond")), QStringLiteral("雨雪"));

        // Selecting a wind rule shows its condition and leaves the speed inputs as
        // they were: an update of it while they are empty is refused.
        QVERIFY(chooseRow(f, 0));
        QVERIFY(view->wind_speed->checked() && !view->rain_snow->checked());
        QCOMPARE(view->max_value->text(), QString());
        QCOMPARE(view->min_value->text(), QString());
        QVERIFY(view->switchs->toggle(1)->checked());
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/ConstraintWSViewSelected.png"));
        const PropertyMap before = *CommonInformation::get().config;
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        // The maximum speed is checked before the retreat, so with both inputs empty this message
        // is the one shown.
        QCOMPARE(refusal(f), QStringLiteral("请输入最大风速"));
        QCOMPARE(*CommonInformation::get().config, before);

        // A condition of neither kind leaves the choice as it was.
        QVERIFY(chooseRow(f, 1));
        // Wind stays chosen from rule 1, so an update of rule 2 is checked as a wind rule.
        QVERIFY(view->wind_speed->checked());
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(refusal(f), QStringLiteral("请输入最大风速"));
        QVERIFY(chooseRow(f, 1));
        QVERIFY(f.keypad(QStringLiteral("max_value"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(refusal(f), QStringLiteral("请输入回撤风速"));
        // Equal speeds are refused, 5 against 5, and so is the larger 7 below, this time through
        // the add button.
        QVERIFY(f.keypad(QStringLiteral("min_value"), QStringLiteral("5")));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(refusal(f), QStringLiteral("回撤风速必须小于最大风速"));
        QVERIFY(f.keypad(QStringLiteral("min_value"), QStringLiteral("7")));
        QVERIFY(f.tap(QStringLiteral("btn_add")));
        QCOMPARE(refusal(f), QStringLiteral("回撤风速必须小于最大风速"));
        // The copy dates from before the first refusal, so this one comparison covers all the
        // refused taps since then.
        QCOMPARE(*CommonInformation::get().config, before);
        QVERIFY(f.keypad(QStringLiteral("min_value"), QStringLiteral("4.5")));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        // The unknown condition 2 is replaced by the one on screen, 1 for wind, with 5 and 4.5
        // stored as 50 and 45.
        QCOMPARE(at("constraint.ws.2.cond"), QStringLiteral("1"));
        QCOMPARE(at("constraint.ws.2.max_value"), QStringLiteral("50"));
        QCOMPARE(at("constraint.ws.2.min_value"), QStringLiteral("45"));

        // An empty condition is rain or snow; the typed speeds stay over every selection.
        QVERIFY(chooseRow(f, 2));
        QVERIFY(view->rain_snow->checked() && !view->wind_speed->checked());
        QVERIFY(chooseRow(f, 0));
        // Rule 1 stores 12.5 and 3, but the inputs still show what was typed for rule 2. An update
        // as wind would therefore write 5 and 4.5 to rule 1.
        QCOMPARE(view->max_value->text(), QStringLiteral("5"));
        QCOMPARE(view->min_value->text(), QStringLiteral("4.5"));
        // A wind rule changed to rain keeps its old speeds.
        QVERIFY(f.tap(QStringLiteral("rain_snow")));
        QVERIFY(f.tap(QStringLiteral("btn_update")));
        QCOMPARE(at("constraint.ws.1.cond"), QStringLiteral("0"));
        QCOMPARE(at("constraint.ws.1.max_value"), QStringLiteral("125"));
        QCOMPARE(at("constraint.ws.1.code"), QStringLiteral("10ZZ000Z0ZZ0000ZZZ00000000000000"));
        // The grid goes by the stored speeds and not by the condition, so this rain rule still
        // shows 12.5 m/s.
        QCOMPARE(view->data_grid->text(0, QStringLiteral("max_value")), QStringLiteral("12.5 m/s"));

        // Deleting rule 1 moves the others down whole.
        QVERIFY(chooseRow(f, 0));
        QVERIFY(f.tap(QStringLiteral("btn_delete")));
        QCOMPARE(at("constraint.ws.size"), QStringLiteral("2"));
        // 50 was the maximum of rule 2, which is rule 1 now.
        QCOMPARE(at("constraint.ws.1.max_value"), QStringLiteral("50"));
        QCOMPARE(at("constraint.ws.2.cond"), QString());
        // The former rule 3 had no speeds, so those of the old rule 2 must not stay behind under
        // its new number.
        QVERIFY(!has("constraint.ws.2.max_value") && !has("constraint.ws.3.cond"));
    }
};
TW_TEST_SUITE(TestConstraintRules);
#include "tst_constraintrules.moc"
