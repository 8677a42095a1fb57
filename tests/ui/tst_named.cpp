#include "CommonInformation.h"
#include "FarmFixture.h"
#include "Navigator.h"
#include "OrvelConfigRequest.h"
#include "TestSuites.h"

#include <QSignalSpy>

// Named copies of a zone's configuration kept on the controller, against the stand-in.
class TestNamedConfigs : public QObject {
    Q_OBJECT
    static void okBox(FarmFixture &f, const QString &text)
    {
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), text);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
    }

private slots:
    void saveListLoadDelete()
    {
        FarmFixture f(QStringLiteral("127.0.64"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        auto &ci = CommonInformation::get();
        ci.setSerial(QStringLiteral("1"));
        ci.configProperties = std::make_unique<Properties>();
        ci.configProperties->saveFromString(QStringLiteral("a=1^b=2"), QStringLiteral("^"));

        f.app->navigator()->replace(QStringLiteral("SaveConfigToOrvelView"));
        QTRY_COMPARE(f.farm.heard(46).size(), 1);
        QCOMPARE(f.farm.heard(46)[0].message, QStringLiteral("04605admin11000000000"));
        f.type(QStringLiteral("config_name"), QStringLiteral("   "));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        okBox(f, QStringLiteral("请填写要保存的配置名称"));
        f.type(QStringLiteral("config_name"), QStringLiteral("a^b"));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        okBox(f, QStringLiteral("配置名称不能含有“^”，且不能超过99字节"));
        f.type(QStringLiteral("config_name"), QStringLiteral("春季 "));
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/e2e-named-save.png"));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        okBox(f, QStringLiteral("保存成功"));
        QCOMPARE(f.farm.heard(46).last().message, QStringLiteral("04605admin11307春季 000007a=1^b=2"));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));

        // The same name again asks first; Cancel sends nothing.
        f.app->navigator()->replace(QStringLiteral("SaveConfigToOrvelView"));
        QTRY_COMPARE(f.farm.heard(46).size(), 3);
        f.type(QStringLiteral("config_name"), QStringLiteral("春季 "));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        QTRY_VERIFY(
            f.popupText(QStringLiteral("MessageBox")).startsWith(QStringLiteral("已存在[春季 ]的配置")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QTest::qWait(100);
        QCOMPARE(f.farm.heard(46).size(), 3);

        // Listed, loaded into the working configuration, then deleted.
        f.app->navigator()->replace(QStringLiteral("OrvelConfigView"));
        QTRY_VERIFY(f.find(QStringLiteral("datagrid_row0")));
        QVERIFY(f.click(QStringLiteral("bt_load")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("请选择要查看的配置"));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        QVERIFY(f.click(QStringLiteral("datagrid_row0")));
        QVERIFY(f.click(QStringLiteral("bt_load")));
        // The menu opens on the server's copy, marked as such.
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        QCOMPARE(f.view()->property("navData").toBool(), true);
        QCOMPARE(ci.config->value(QStringLiteral("b")), QStringLiteral("2"));
        QCOMPARE(ci.configProperties->readToString(QStringLiteral("^")), QStringLiteral("a=1^b=2"));
        f.app->navigator()->replace(QStringLiteral("OrvelConfigView"));
        QTRY_VERIFY(f.find(QStringLiteral("datagrid_row0")));

        QVERIFY(f.click(QStringLiteral("datagrid_row0")));
        QVERIFY(f.click(QStringLiteral("bt_delete")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("删除成功"));
        QVERIFY(!f.find(QStringLiteral("datagrid_row0")));
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/e2e-named-list.png"));
    }

    void cutOrRefusedLoadChangesNothing()
    {
        // A load whose text arrived shorter than its length said is no copy at all.
        const auto cut = NamedConfigReply::read(QByteArrayLiteral("04600000020a=1^b"));
        QVERIFY(!cut.ok());
        QVERIFY(NamedConfigReply::read(QByteArrayLiteral("04600000003a=1")).ok());
        QVERIFY(NamedConfigReply::read(QByteArrayLiteral("04601000003a^b")).names().isEmpty());
        QCOMPARE(NamedConfigReply::read(QByteArrayLiteral("04600000004a^b^")).names(),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
        QVERIFY(!OrvelConfigRequest::validName(QString(34, QChar(0x6625))));
        QVERIFY(OrvelConfigRequest::validName(QString(33, QChar(0x6625))));
    }
};
TW_TEST_SUITE(TestNamedConfigs);
#include "tst_named.moc"
