#include "AppFixture.h"
#include "CommonInformation.h"
#include "Device.h"
#include "Platform.h"
#include "TestSuites.h"

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void opensLoginAndMovesStoredFiles()
    {
        AppFixture f;
        const QString stored = Device::privateStorageFolder();
        QDir().mkpath(stored + QStringLiteral("/runtime"));
        QFile a(stored + QStringLiteral("/cockie.dat"));
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write("usercode=moved\n");
        a.close();
        f.home.write(QStringLiteral("cockie.dat"), "usercode=old\n");
        f.home.write(QStringLiteral("houseconfig.xml"),
            "<?xml version=\"1.0\"?><h><t type=\"0\"><g type=\"0\"><i off=\"1\" "
            "name=\"主风机\"/></g></t></h>");
        f.start();
        QCOMPARE(f.kind(), QStringLiteral("GreenHouseLoginView"));
        QCOMPARE(f.home.read(QStringLiteral("cockie.dat")), QByteArray("usercode=moved\n"));
        QVERIFY(QDir(f.home.config() + QStringLiteral("runtime")).exists());
        QVERIFY(QDir(stored).isEmpty());
        QCOMPARE(HouseTypeUtils::lookup(0).switchName(1), QStringLiteral("主风机"));
        const auto &ci = CommonInformation::get();
        QCOMPARE(ci.os, OS::ANDROID);
        QCOMPARE(PortDefine::baseport, 3550);
        QVERIFY(ci.resScaling == 1 || ci.resScaling == 1.5 || ci.resScaling == 2);
        QVERIFY(ci.standalone);
        HouseTypeUtils::housetypes.clear();
    }

    void winArgumentAndWindowsSizing()
    {
        Settings s = AppFixture::defaults();
        s.system_name = QStringLiteral("Windows 11");
        AppFixture f(s, {QStringLiteral("--x"), QStringLiteral("win")});
        Device::setScreenSize(QSize(1920, 1010));
        f.start();
        QVERIFY(!CommonInformation::get().standalone);
        QCOMPARE(f.window()->size(), QSize(540, 960));
        // Differs in case: not the host program's argument; and nothing sets it back.
        f.app->onInvokeEvent({QStringLiteral("Win")});
        QVERIFY(!CommonInformation::get().standalone);
    }

    void argumentThatDiffersLeavesStandalone()
    {
        AppFixture f(AppFixture::defaults(), {QStringLiteral("win "), QStringLiteral("WIN")});
        f.start();
        QVERIFY(CommonInformation::get().standalone);
        QCOMPARE(f.window()->size(), QSize(405, 720));
    }

    void iosHidesExit()
    {
        Settings s = AppFixture::defaults();
        s.system_name = QStringLiteral("iPhone OS 17");
        AppFixture f(s);
        f.start();
        QVERIFY(!CommonInformation::get().showExit());
        QVERIFY(!f.find(QStringLiteral("bt_exit")));
    }
};
TW_TEST_SUITE(TestStartup);
#include "tst_startup.moc"
