/*
 * Drives the constraint view through a fixture's farm and checks what a save leaves on screen, in
 * the local configuration and in the controller's stored file. Each test signs in first, because
 * that creates the shared configuration map, then removes the old constraint keys, seeds its own
 * and opens the view. Seeding has to come before opening, since the fields are checked against the
 * seeded values. Helpers reach fields by object name, and checks after a save wait for message
 * boxes or for the upload to be heard.
 */
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "Properties.h"
#include "TestSuites.h"

namespace {
// Signs in, fetches the first zone's configuration and lets the test prepare
// the map before the protection screen opens on it.
bool signedIn(FarmFixture &f)
{
    // A fixture that did not start ends here, so the caller's QVERIFY fails before any navigation.
    if (!f.started)
        return false;
    f.start();
    if (!f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")))
        return false;
    // The zone is selected before the room view opens, and the wait below then needs its serial.
    CommonInformation::get().roomListSelectedIndex = 0;
    f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
    f.tick(300);
    // Without a serial storedConfig() would build a wrong path, and a box still open would be
    // counted by openTexts() as if the save had raised it.
    if (!QTest::qWaitFor([&] { return !CommonInformation::get().serial().isEmpty(); }, 3000)
        || !QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 3000))
        return false;
    // The automation menu fetches the configuration.
    f.click(QStringLiteral("bt_auto"));
    // Waiting for the menu alone is not enough: clearConstraints() and the tests dereference
    // config, so it must have been set too.
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("AutoMenuView"); }, 3000)
        && QTest::qWaitFor([&] { return CommonInformation::get().config != nullptr; }, 3000);
}

// Searches below the constraint view, at any depth, so an equal name elsewhere in the window is
// not picked up. Gives null when the view is not open or has no such child.
QObject *value(FarmFixture &f, const QString &name)
{
    QQuickItem *view = f.find(QStringLiteral("ConstraintView"));
    return view ? view->findChild<QObject *>(name) : nullptr;
}

// The variant's type picks the property: a bool goes to "checked", anything else to "text", so
// numbers must be passed as strings. The value is set directly, without key presses. A failed
// QVERIFY2 marks the test failed but returns from this helper alone.
void set(FarmFixture &f, const QString &name, const QVariant &v)
{
    QObject *o = value(f, name);
    QVERIFY2(o, qPrintable(name));
    o->setProperty(v.typeId() == QMetaType::Bool ? "checked" : "text", v);
}

// Needs the view open and the name present, because the result of value() is dereferenced at once.
QString shown(FarmFixture &f, const QString &name) { return value(f, name)->property("text").toString(); }
bool ticked(FarmFixture &f, const QString &name) { return value(f, name)->property("checked").toBool(); }

// Collects the texts of boxes that are open at this moment, skipping closed ones that are still
// children of the window. The list follows child order, not stacking order, so callers check its
// size or whether it contains a text.
QStringList openTexts(FarmFixture &f)
{
    QStringList texts;
    for (QObject *child : f.window()->children())
        if (child->objectName() == QLatin1String("MessageBox") && child->property("opened").toBool())
            texts << child->property("text").toString();
    return texts;
}

QString title(FarmFixture &f) { return f.popup(QStringLiteral("MessageBox"))->property("title").toString(); }

// Succeeds only if no box is left after the click. With two boxes open it would time out, so the
// first of two is closed with clickPopup() instead.
bool closeBox(FarmFixture &f)
{
    return f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"))
        && QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 2000);
}

// The path contains the current serial, so sign-in must have finished. The result is a reference
// into the farm's files, not a copy.
QString &storedConfig(FarmFixture &f)
{
    return f.farm.farm()
        .house(1)
        ->files[QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial())];
}

void open(FarmFixture &f)
{
    f.app->navigator()->replace(QStringLiteral("ConstraintView"));
    QTRY_VERIFY(f.find(QStringLiteral("ConstraintView")));
}

// The loop runs over the list from keys() while entries are removed from the map itself. Other
// keys, such as version, stay.
void clearConstraints()
{
    auto &config = *CommonInformation::get().config;
    for (const QString &k : config.keys())
        if (k.startsWith(QLatin1String("constraint.")))
            config.remove(k);
}
} // namespace

// The class is declared in a .cpp file, so the moc include at the end is needed for its slots to
// be found. Each slot has its own fixture and signs in again.
class TestConstraint : public QObject {
    Q_OBJECT
private slots:
    void loadsSavesAndUploadsUnsorted()
    {
        FarmFixture f(QStringLiteral("127.0.165"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        clearConstraints();
        ci.config->insert(QStringLiteral("constraint.skywin_maxwindspeed"), QStringLiteral("55"));
        ci.config->insert(QStringLiteral("constraint.skywin_minwindspeed"), QString());
        // The option is a sum of its ticks: 3 is 1 + 2, so both boxes must show ticked. The sky
        // window's 4 contains neither, and after option 1 is ticked the stored value is 1, with
        // nothing left of the 4.
        ci.config->insert(QStringLiteral("constraint.rain_outnet_option"), QStringLiteral("3"));
        ci.config->insert(QStringLiteral("constraint.rain_skywin_option"), QStringLiteral("4"));
        ci.config->insert(QStringLiteral("constraint.addwet_time"), QString());
        open(f);
        // Absent speeds show 0, stored tenths show shortest, an empty text stays empty.
        QCOMPARE(shown(f, QStringLiteral("outnet_maxwindspeed")), QStringLiteral("0"));
        QCOMPARE(shown(f, QStringLiteral("skywin_maxwindspeed")), QStringLiteral("5.5"));
        QCOMPARE(shown(f, QStringLiteral("skywin_minwindspeed")), QString());
        QVERIFY(ticked(f, QStringLiteral("rain_outnet_option1"))
            && ticked(f, QStringLiteral("rain_outnet_option2")));
        QVERIFY(!ticked(f, QStringLiteral("enable")));
        // Unlike a speed, an absent period shows as empty, not as 0.
        QCOMPARE(shown(f, QStringLiteral("period")), QString());

        const int versionBefore = ci.config->value(QStringLiteral("version")).toInt();
        set(f, QStringLiteral("enable"), true);
        // Outer net: a retreat of 0 turns the row off, whatever the limit. Sky window: 8 over 0 is on.
        set(f, QStringLiteral("wind_outnet_option1"), true);
        set(f, QStringLiteral("outnet_maxwindspeed"), QStringLiteral("8"));
        set(f, QStringLiteral("outnet_minwindspeed"), QStringLiteral("0"));
        set(f, QStringLiteral("skywin_maxwindspeed"), QStringLiteral("8"));
        set(f, QStringLiteral("skywin_minwindspeed"), QStringLiteral("0"));
        set(f, QStringLiteral("wind_skywin_option2"), true);
        // Side window: 12.5 over 5.5, exact tenths.
        set(f, QStringLiteral("sidewin_maxwindspeed"), QStringLiteral("12.5"));
        set(f, QStringLiteral("sidewin_minwindspeed"), QStringLiteral("5.5"));
        set(f, QStringLiteral("period"), QStringLiteral("30"));
        set(f, QStringLiteral("rain_skywin_option1"), true);
        QVERIFY(f.click(QStringLiteral("save_button")));
        // The notice comes first; the upload has already gone and its reply
        // opens above it, before or after the notice is read.
        QTRY_COMPARE(openTexts(f).size(), 2);
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        QCOMPARE(title(f), QStringLiteral("提示"));
        // Closes the notice alone; the reply to the upload must still be there for the checks that
        // follow.
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_COMPARE(openTexts(f).size(), 1);
        QVERIFY(f.popupText(QStringLiteral("MessageBox")).contains(QStringLiteral("保存并生效")));
        QCOMPARE(title(f), QStringLiteral("确定保存"));
        QVERIFY(closeBox(f));
        // One save means one upload; refused and visitor saves must leave this count at 0.
        QCOMPARE(f.farm.heard(11).size(), 1);

        // The stored text is split at carets and read into a map, so the comparison goes by key
        // and does not depend on the order of entries.
        const QString text = storedConfig(f);
        Properties p;
        p.saveFromString(text, QStringLiteral("^"));
        const PropertyMap stored = *p.readToObject();
        // The outer net was ticked with 8 over 0, yet its option is 0 and both speeds are empty.
        // The sky window has the same speeds and keeps them as 80 and 0. The untouched rain option
        // of the outer net is still 3.
        const QList<std::pair<QString, QString>> expected{{"constraint.enable", "1"},
            {"constraint.wind_outnet_option", "0"}, {"constraint.outnet_maxwindspeed", ""},
            {"constraint.outnet_minwindspeed", ""}, {"constraint.skywin_maxwindspeed", "80"},
            {"constraint.skywin_minwindspeed", "0"}, {"constraint.wind_skywin_option", "2"},
            {"constraint.sidewin_maxwindspeed", "125"}, {"constraint.sidewin_minwindspeed", "55"},
            {"constraint.wind_sidewin_option", "0"}, {"constraint.period", "30"},
            {"constraint.rain_outnet_option", "3"}, {"constraint.rain_skywin_option", "1"},
            {"constraint.fans_skywin_option", "0"}, {"constraint.addwet_time", ""},
            {"constraint.break_wet", "0"}};
        for (const auto &[key, v] : expected)
            QCOMPARE(stored.value(key), v);
        // A save raises the version by exactly one.
        QCOMPARE(stored.value(QStringLiteral("version")).toInt(), versionBefore + 1);
    }

    void refusedSavesWriteNothing_data()
    {
        QTest::addColumn<QStringList>("typed"); // name=value pairs
        QTest::addColumn<QString>("message");
        // A retreat of 5 is not below a limit of 0, so a limit of 0 does not switch the check off.
        QTest::newRow("outer net limit 0, retreat 5") << QStringList{"outnet_maxwindspeed=0",
            "outnet_minwindspeed=5"} << "外网回撤风速应该比限定风速小";
        // The retreat must be strictly smaller: 5 over 5 is refused.
        QTest::newRow("equal speeds") << QStringList{"skywin_maxwindspeed=5", "skywin_minwindspeed=5"}
                                      << "天窗(或外侧窗)回撤风速应该比限定风速小";
        QTest::newRow("one side speed only") << QStringList{"sidewin_maxwindspeed=", "sidewin_minwindspeed=3"}
                                             << "侧窗回撤风速或限定风速不能为空";
        QTest::newRow("no period") << QStringList{"period="} << "请输入约束警告间隔周期";
    }
    void refusedSavesWriteNothing()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        FarmFixture f(QStringLiteral("127.0.166"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        clearConstraints();
        // With a period present the speed rows can fail for their speeds alone; the last row
        // blanks it again.
        ci.config->insert(QStringLiteral("constraint.period"), QStringLiteral("10"));
        open(f);
        const PropertyMap before = *ci.config;
        // Text after the first equals sign is the value, so "period=" types an empty string.
        for (const QString &pair : typed)
            set(f, pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QVERIFY(f.click(QStringLiteral("save_button")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), message);
        QCOMPARE(title(f), QStringLiteral("输入错误"));
        // The whole map is compared, so a raised version or a partly written row would show as
        // well.
        QCOMPARE(*ci.config, before);
        QCOMPARE(f.farm.heard(11).size(), 0);
    }

    // Speeds saved without an edit go back as they were stored; an edited one is typed times ten.
    void unEditedSpeedsKeepTheirText()
    {
        FarmFixture f(QStringLiteral("127.0.166"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        clearConstraints();
        ci.config->insert(QStringLiteral("constraint.period"), QStringLiteral("10"));
        // Both seeded texts differ from what a recalculation would give: 8 times ten is 80 and 3
        // times ten is 30. Finding them unchanged proves that the text itself was kept.
        ci.config->insert(
            QStringLiteral("constraint.skywin_maxwindspeed"), QStringLiteral("80.00000000000001"));
        ci.config->insert(QStringLiteral("constraint.skywin_minwindspeed"), QStringLiteral("030"));
        ci.config->insert(QStringLiteral("constraint.sidewin_maxwindspeed"), QStringLiteral("125"));
        ci.config->insert(QStringLiteral("constraint.sidewin_minwindspeed"), QStringLiteral("55"));
        open(f);
        QCOMPARE(shown(f, QStringLiteral("skywin_maxwindspeed")), QStringLiteral("8"));
        QCOMPARE(shown(f, QStringLiteral("skywin_minwindspeed")), QStringLiteral("3"));
        set(f, QStringLiteral("sidewin_minwindspeed"), QStringLiteral("6.5"));
        QVERIFY(f.click(QStringLiteral("save_button")));
        QTRY_COMPARE(f.farm.heard(11).size(), 1);
        QCOMPARE(ci.config->value(QStringLiteral("constraint.skywin_maxwindspeed")),
            QStringLiteral("80.00000000000001"));
        QCOMPARE(ci.config->value(QStringLiteral("constraint.skywin_minwindspeed")), QStringLiteral("030"));
        QCOMPARE(ci.config->value(QStringLiteral("constraint.sidewin_maxwindspeed")), QStringLiteral("125"));
        // Editing one speed of the pair rewrites that one, 6.5 to 65, while its partner stays 125.
        QCOMPARE(ci.config->value(QStringLiteral("constraint.sidewin_minwindspeed")), QStringLiteral("65"));
    }

    void visitorWritesButSendsNothing()
    {
        FarmFixture f(QStringLiteral("127.0.167"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        clearConstraints();
        open(f);
        const QString version = ci.config->value(QStringLiteral("version"));
        // The user type changes after sign-in and after the view has opened, so it is the save
        // that meets it.
        ci.usertype = QStringLiteral("2");
        set(f, QStringLiteral("period"), QStringLiteral("15"));
        QVERIFY(f.click(QStringLiteral("save_button")));
        // The refusal opens above the notice, which is still open.
        QTRY_COMPARE(openTexts(f).size(), 2);
        QVERIFY(openTexts(f).contains(QStringLiteral("游客没有权限操作")));
        // The local map takes the new period even though the upload is refused, while the version
        // stays as it was.
        QCOMPARE(ci.config->value(QStringLiteral("constraint.period")), QStringLiteral("15"));
        QCOMPARE(ci.config->value(QStringLiteral("version")), version);
        QCOMPARE(f.farm.heard(11).size(), 0);
    }
};
TW_TEST_SUITE(TestConstraint);
#include "tst_constraint.moc"
