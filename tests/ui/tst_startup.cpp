#include "AppFixture.h"
#include "CommonInformation.h"
#include "Device.h"
#include "Platform.h"
#include "TestNet.h"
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

    // The program itself: video, charts and widgets stay out until a screen needs them.
    void startsWithoutVideoLibraries()
    {
        QTemporaryDir home;
        QFile settings(home.filePath(QStringLiteral("settings.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("local_address=%1\ncloud_address=%2\n")
                           .arg(testNet(QStringLiteral("127.0.77.1")), testNet(QStringLiteral("127.0.77.2")))
                           .toUtf8());
        settings.close();
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home.filePath(QStringLiteral("Documents")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local")));
        client.setProcessEnvironment(env);
        client.start(qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/bin/Tendwell"),
            {QStringLiteral("--settings"), settings.fileName()});
        QVERIFY(client.waitForStarted(5000));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(client.processId()));
        QByteArray loaded;
        const auto read = [&] {
            if (maps.open(QIODevice::ReadOnly)) {
                loaded = maps.readAll();
                maps.close();
            }
            return loaded.contains("libQt6QuickControls2");
        };
        // Once the login screen's controls are in, and a moment more.
        QVERIFY(QTest::qWaitFor(read, 5000));
        QTest::qWait(1000);
        read();
        client.kill();
        client.waitForFinished(3000);
        QVERIFY(loaded.contains("libQt6Quick"));
        for (const char *library : {"libavformat", "libavcodec", "libQt6Charts", "libQt6Widgets",
                 "libQt6PrintSupport", "libtw_video", "libtw_print"})
            QVERIFY2(!loaded.contains(library), library);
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
