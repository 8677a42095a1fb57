#include "CommonInformation.h"
#include "FarmFixture.h"
#include "Properties.h"
#include "TestSuites.h"

namespace {
QString &storedConfig(FarmFixture &f)
{
    return f.farm.farm()
        .house(1)
        ->files[QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial())];
}

QString title(FarmFixture &f) { return f.popup(QStringLiteral("MessageBox"))->property("title").toString(); }

bool closeBox(FarmFixture &f, const QString &button = QStringLiteral("ok"))
{
    return f.clickPopup(QStringLiteral("MessageBox"), button)
        && QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 2000);
}
} // namespace

class TestHubs : public QObject {
    Q_OBJECT
private slots:
    void tabsFollowTheHouseType()
    {
        AppFixture f;
        // The embedded time-point list warns once a run; these tests are not about it.
        CommonInformation::get().isAlert = false;
        f.start();
        auto &ci = CommonInformation::get();
        ci.config
            = std::make_shared<PropertyMap>(mapOf(QStringLiteral("watercycle.enable=1^energy.enabled=0")));

        ci.housetype = 3;
        f.app->navigator()->replace(QStringLiteral("ConfigurationView"));
        QVERIFY(f.find(QStringLiteral("ttv")));
        QVERIFY(!f.find(QStringLiteral("light_conf")));
        // The first tab with a screen of this build is the one shown.
        QCOMPARE(f.find(QStringLiteral("ttv"))->property("currentIndex").toInt(),
            f.app->navigator()->has(QStringLiteral("TemperatureView")) ? 0 : 1);
        // A tab bar takes presses once the new screen has shown its first frame, as a thumb would.
        QTest::qWait(50);
        QVERIFY(f.click(QStringLiteral("energy_conf")));
        QTRY_COMPARE(f.find(QStringLiteral("ttv"))->property("currentIndex").toInt(), 1);
        // The tab shows the editor itself, filled from the configuration.
        QTRY_VERIFY(f.find(QStringLiteral("EnergyStationView")));
        f.app->navigator()->replace(QStringLiteral("WarningView"));
        QVERIFY(!f.find(QStringLiteral("constraint")));
        QVERIFY(f.find(QStringLiteral("water_cycle")));
        QTRY_VERIFY(f.find(QStringLiteral("AccordHotWaterView")));
        QVERIFY(f.find(QStringLiteral("enable_watercycle"))->property("checked").toBool());

        ci.housetype = 1;
        f.app->navigator()->replace(QStringLiteral("ConfigurationView"));
        QVERIFY(f.find(QStringLiteral("light_conf")));
        f.app->navigator()->replace(QStringLiteral("WarningView"));
        QVERIFY(f.find(QStringLiteral("constraint")));
        QVERIFY(!f.find(QStringLiteral("water_cycle")));
        QVERIFY(!f.find(QStringLiteral("AccordHotWaterView")));
        // A tab whose screen this build lacks is disabled, never a dead end.
        if (!f.app->navigator()->has(QStringLiteral("ConstraintConfigView")))
            QVERIFY(!f.find(QStringLiteral("constraint"))->isEnabled());
    }

    void submitChecksWithoutCleaningUp()
    {
        FarmFixture f(QStringLiteral("127.0.110"));
        // The embedded time-point list warns once a run; these tests are not about it.
        CommonInformation::get().isAlert = false;
        QVERIFY(f.openOnConfig(QStringLiteral("ConfigurationView"), true));
        auto &ci = CommonInformation::get();
        // A time point without rules stops the save, titled as a warning, and nothing is removed.
        ci.config->insert(QStringLiteral("rule.1.group.1.rule.size"), QStringLiteral("0"));
        ci.config->insert(QStringLiteral("rule.1.group.2.netctl.size"), QStringLiteral("abc"));
        ci.config->insert(QStringLiteral("rule.1.group.2.frequency_target"), QString());
        ci.config->insert(QStringLiteral("weatherlight"), QStringLiteral("7"));
        ci.config->remove(QStringLiteral("version"));
        const PropertyMap refused = *ci.config;
        // The server copy asks first.
        QVERIFY(f.click(QStringLiteral("submit_config")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).contains(QStringLiteral("云端配置")));
        QCOMPARE(title(f), QStringLiteral("警告"));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).contains(QStringLiteral("没有设定规则")));
        QCOMPARE(title(f), QStringLiteral("警告"));
        QCOMPARE(*ci.config, refused);
        QCOMPARE(f.farm.heard(11).size(), 0);
        QVERIFY(closeBox(f));

        // Once the point has rules the map goes up with its odd keys and flags as they stand.
        ci.config->insert(QStringLiteral("rule.1.group.1.rule.size"), QStringLiteral("1"));
        QVERIFY(f.click(QStringLiteral("submit_config")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        QCOMPARE(title(f), QStringLiteral("提示"));
        QVERIFY(closeBox(f));
        const PropertyMap stored = mapOf(storedConfig(f));
        QCOMPARE(stored.value(QStringLiteral("rule.1.group.2.netctl.size")), QStringLiteral("abc"));
        QVERIFY(stored.contains(QStringLiteral("rule.1.group.2.frequency_target")));
        QCOMPARE(stored.value(QStringLiteral("weatherlight")), QStringLiteral("7"));
        QCOMPARE(stored.value(QStringLiteral("version")), QStringLiteral("2"));
        QCOMPARE(stored.value(QStringLiteral("size")), QStringLiteral("8"));

        // A refused upload says so without the controller's words.
        ci.usercode = QStringLiteral("nobody");
        QVERIFY(f.click(QStringLiteral("submit_config")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新失败"));
        QVERIFY(closeBox(f));
        QCOMPARE(f.farm.heard(11).size(), 2);
    }

    void reloadAndCopies()
    {
        FarmFixture f(QStringLiteral("127.0.111"));
        // The embedded time-point list warns once a run; these tests are not about it.
        CommonInformation::get().isAlert = false;
        QVERIFY(f.openOnConfig(QStringLiteral("ConfigurationView")));
        QVERIFY(!f.find(QStringLiteral("orvel_panel")));
        QVERIFY(f.showsText(QStringLiteral("orvel_funs"), QStringLiteral("云端...")));
        QVERIFY(f.click(QStringLiteral("orvel_funs")));
        QTRY_VERIFY(f.find(QStringLiteral("orvel_panel")));
        QVERIFY(f.click(QStringLiteral("close_orvel")));
        QTRY_VERIFY(!f.find(QStringLiteral("orvel_panel")));
        QVERIFY(f.click(QStringLiteral("orvel_funs")));
        QTRY_VERIFY(f.find(QStringLiteral("orvel_panel")));
        // The reload lands on the automation menu, announced once the configuration has come.
        const int fetches = f.farm.heard(10).size();
        QVERIFY(f.click(QStringLiteral("download_from_local")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("已加载为本地最新配置"));
        QCOMPARE(f.farm.heard(10).size(), fetches + 1);
        QCOMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        QVERIFY(closeBox(f));
        f.app->navigator()->replace(QStringLiteral("ConfigurationView"));
        QVERIFY(f.click(QStringLiteral("orvel_funs")));
        QTRY_VERIFY(f.find(QStringLiteral("orvel_panel")));
        QVERIFY(f.click(QStringLiteral("save_to_orvel")));
        QTRY_COMPARE(f.kind(), QStringLiteral("SaveConfigToOrvelView"));
        f.app->navigator()->replace(QStringLiteral("ConfigurationView"));
        QVERIFY(f.click(QStringLiteral("return_detail")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
    }

    void leavingEveryEditorChangesNothing()
    {
        FarmFixture f(QStringLiteral("127.0.112"));
        // The embedded time-point list warns once a run; these tests are not about it.
        CommonInformation::get().isAlert = false;
        QVERIFY(f.openOnConfig(QStringLiteral("ConfigurationView")));
        storedConfig(f) += QStringLiteral("^warn.9.odd=x^energy.extra=y");
        f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.click(QStringLiteral("bt_auto")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        const PropertyMap before = mapOf(storedConfig(f));
        // Each editor is opened from the menu and left by its back button.
        const std::pair<const char *, const char *> visits[]
            = {{"EnergyStationView", "btn_back"}, {"AccordHotWaterView", "btn_back"}, {"TipView", "btn_back"},
                {"ConfigurationView", "return_detail"}};
        for (const auto &[kind, back] : visits) {
            f.app->navigator()->replace(QLatin1String(kind));
            QTRY_COMPARE(f.kind(), QLatin1String(kind));
            QVERIFY(f.click(QLatin1String(back)));
            QTRY_VERIFY(f.kind() != QLatin1String(kind));
        }
        // The zone detail's loading notice goes once its first reply is in.
        QCOMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        f.app->navigator()->replace(QStringLiteral("AutoMenuView"));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        PropertyMap after = mapOf(storedConfig(f));
        PropertyMap expected = before;
        for (const char *stamp : {"version", "size", "weatherlight", "weatherlight.time"}) {
            after.remove(QLatin1String(stamp));
            expected.remove(QLatin1String(stamp));
        }
        QCOMPARE(after, expected);
    }
};
TW_TEST_SUITE(TestHubs);
#include "tst_hubs.moc"
