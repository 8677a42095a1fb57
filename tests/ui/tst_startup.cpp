#include "AppFixture.h"
#include "CommonInformation.h"
#include "Device.h"
#include "Invocations.h"
#include "Platform.h"
#include "SavedSignIns.h"
#include "TestNet.h"
#include "TestSuites.h"

#include <sys/stat.h>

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
        // The first window: 405 × 720 at the screen's corner, neither resizable
        // nor maximisable, with the login scaled to its width.
        QCOMPARE(f.window()->framePosition(), QPoint(0, 0));
        QCOMPARE(f.window()->size(), QSize(405, 720));
        QCOMPARE(f.window()->minimumSize(), QSize(405, 720));
        QCOMPARE(f.window()->maximumSize(), QSize(405, 720));
        QVERIFY(f.window()->isVisible());
        QCOMPARE(f.app->navigator()->current()->width() * f.app->stage()->scale(), 405.0);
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

    // Phones keep their private storage on another file system than the
    // documents: there a rename fails, and nothing may be lost for it.
    void movesAcrossFileSystemsWithoutLosingAnything()
    {
        QTemporaryDir shm(QStringLiteral("/dev/shm/tendwell-XXXXXX"));
        QVERIFY(shm.isValid());
        AppFixture f;
        Device::setPrivateStorageFolder(shm.path());
        const auto put = [&](const QString &name, const QByteArray &bytes) {
            QDir().mkpath(QFileInfo(shm.filePath(name)).absolutePath());
            QFile file(shm.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put(QStringLiteral("cockie.dat"), "usercode=moved\n");
        f.home.write(QStringLiteral("cockie.dat"), "usercode=old\n");
        put(QStringLiteral("runtime/1.properties"), "a=1");
        put(QStringLiteral("runtime/deep/2.properties"), "b=2");
        f.home.write(QStringLiteral("runtime/old.properties"), "x=1");
        // A folder that holds a pipe cannot be copied: both sides stay as they were.
        put(QStringLiteral("pipes/kept.dat"), "k");
        QCOMPARE(mkfifo(QFile::encodeName(shm.filePath(QStringLiteral("pipes/p"))).constData(), 0600), 0);
        f.home.write(QStringLiteral("pipes/mine.dat"), "m");

        f.start();
        QCOMPARE(f.kind(), QStringLiteral("GreenHouseLoginView"));
        QCOMPARE(f.home.read(QStringLiteral("cockie.dat")), QByteArray("usercode=moved\n"));
        QCOMPARE(f.home.read(QStringLiteral("runtime/1.properties")), QByteArray("a=1"));
        QCOMPARE(f.home.read(QStringLiteral("runtime/deep/2.properties")), QByteArray("b=2"));
        // A folder replaces the folder of its name whole.
        QVERIFY(!QFile::exists(f.home.config() + QStringLiteral("runtime/old.properties")));
        QCOMPARE(f.home.read(QStringLiteral("pipes/mine.dat")), QByteArray("m"));
        QVERIFY(!QFile::exists(f.home.config() + QStringLiteral("pipes/kept.dat")));
        QCOMPARE(QDir(shm.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("pipes")});
        QCOMPARE(QDir(shm.filePath(QStringLiteral("pipes")))
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("kept.dat"), QStringLiteral("p")}));
        QCOMPARE(QDir(f.home.config()).entryList({QStringLiteral("*.tw-*")}, QDir::AllEntries | QDir::Hidden),
            QStringList());
    }

    // What a move cut short (the client ended halfway) is put right at the next start.
    void startPutsRightAnInterruptedMove()
    {
        QTemporaryDir shm(QStringLiteral("/dev/shm/tendwell-XXXXXX"));
        QVERIFY(shm.isValid());
        AppFixture f;
        Device::setPrivateStorageFolder(shm.path());
        // cockie.dat: set aside, its copy half made, its source set aside too.
        f.home.write(QStringLiteral("cockie.dat.tw-old"), "usercode=old\n");
        f.home.write(QStringLiteral("cockie.dat.tw-new"), "user");
        QFile gone(shm.filePath(QStringLiteral("cockie.dat.tw-gone")));
        QVERIFY(gone.open(QIODevice::WriteOnly));
        gone.write("usercode=moved\n");
        gone.close();
        // houses.dat: moved already, the old one not yet removed.
        f.home.write(QStringLiteral("houses.dat"), "new");
        f.home.write(QStringLiteral("houses.dat.tw-old"), "old");
        f.start();
        QCOMPARE(f.home.read(QStringLiteral("cockie.dat")), QByteArray("usercode=moved\n"));
        QCOMPARE(f.home.read(QStringLiteral("houses.dat")), QByteArray("new"));
        QCOMPARE(QDir(f.home.config()).entryList({QStringLiteral("*.tw-*")}, QDir::AllEntries | QDir::Hidden),
            QStringList());
        QVERIFY(QDir(shm.path()).isEmpty());
    }

    // The built program, in a home of its own, with a settings file beside it.
    static void startClient(QProcess &client, const QTemporaryDir &home, const QStringList &arguments)
    {
        QFile settings(home.filePath(QStringLiteral("settings.ini")));
        if (!settings.exists() && settings.open(QIODevice::WriteOnly))
            settings.write(
                QStringLiteral("local_address=%1\ncloud_address=%2\n")
                    .arg(testNet(QStringLiteral("127.0.77.1")), testNet(QStringLiteral("127.0.77.2")))
                    .toUtf8());
        settings.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home.filePath(QStringLiteral("Documents")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local")));
        client.setProcessEnvironment(env);
        client.start(qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/bin/Tendwell"),
            QStringList{QStringLiteral("--settings"), settings.fileName()} + arguments);
    }

    // The program itself: video, charts and widgets stay out until a screen needs them.
    void startsWithoutVideoLibraries()
    {
        QTemporaryDir home;
        QProcess client;
        startClient(client, home, {});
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

    // A host program may pass what it likes: what the client does not know
    // never stops it, Qt's own options still work, and a second launch hands
    // its arguments to the running client and ends.
    void programTakesUnknownArguments()
    {
        QTemporaryDir home;
        QProcess client;
        startClient(client, home, {QStringLiteral("--x"), QStringLiteral("win"), QStringLiteral("-y")});
        QVERIFY(client.waitForStarted(5000));
        QVERIFY(!client.waitForFinished(3000));
        QCOMPARE(client.state(), QProcess::Running);

        QProcess second;
        startClient(second, home, {QStringLiteral("--unknown=1"), QStringLiteral("win")});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(!said.contains("nknown"), "an unknown argument was refused");
        QVERIFY2(said.contains("already running; this launch's arguments went to it"), said.constData());
        QCOMPARE(client.state(), QProcess::Running);
        client.kill();
        client.waitForFinished(3000);
        QVERIFY2(!client.readAllStandardError().contains("nknown"), "an unknown argument was refused");

        // Qt's own option, in its single-dash form, reaches Qt.
        QProcess qtOption;
        startClient(qtOption, home, {QStringLiteral("-platform"), QStringLiteral("nosuchplatform")});
        QVERIFY(qtOption.waitForFinished(10000));
        QVERIFY(qtOption.exitCode() != 0 || qtOption.exitStatus() != QProcess::NormalExit);
        QVERIFY(qtOption.readAllStandardError().contains("nosuchplatform"));
    }

    // An empty authorisation code is a bad value: the program stops and names the key.
    void emptyAuthCodeStopsTheProgram()
    {
        for (const char *key : {"auth_code", "summary_auth_code"}) {
            QTemporaryDir home;
            QFile settings(home.filePath(QStringLiteral("settings.ini")));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(QByteArray("local_address=") + testNet(QStringLiteral("127.0.77.1")).toUtf8()
                + "\n" + key + "=\n");
            settings.close();
            QProcess client;
            startClient(client, home, {});
            if (!client.waitForFinished(10000)) {
                client.kill();
                client.waitForFinished(3000);
                QFAIL(key);
            }
            QCOMPARE(client.exitCode(), 2);
            const QByteArray said = client.readAllStandardError();
            QVERIFY2(said.contains(QByteArray(key) + " (line 2)"), said.constData());
        }
    }

    // A later launch of the program hands its arguments, each whole, to the
    // running client's invocation handler, and ends.
    void laterLaunchReachesTheRunningClient()
    {
        Settings s = AppFixture::defaults();
        s.system_name = QStringLiteral("Windows 11");
        AppFixture f(s);
        Device::setScreenSize(QSize(1920, 1010));
        f.start();
        QVERIFY((new Invocations(*f.app))->listen());
        const auto &ci = CommonInformation::get();
        QVERIFY(ci.standalone);
        QCOMPARE(f.window()->size(), QSize(540, 960));
        const auto launch = [&](const QStringList &arguments) {
            QProcess later;
            startClient(later, f.home.dir, arguments);
            // The running client answers only while its event loop turns.
            if (!QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 30000))
                later.kill();
            return later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
        };

        // Arguments that hold "win" but are not it: the handler ran (the window
        // takes the new screen's height) and the client stays standalone.
        Device::setScreenSize(QSize(1280, 770));
        QVERIFY(launch({QStringLiteral("--unknown=1"), QStringLiteral("a win"), QStringLiteral("win\nwin"),
            QStringLiteral("Win"), QStringLiteral("温室")}));
        QTRY_COMPARE_WITH_TIMEOUT(f.window()->size(), QSize(405, 720), 10000);
        QVERIFY(ci.standalone);

        QVERIFY(launch({QStringLiteral("--x"), QStringLiteral("win")}));
        QTRY_VERIFY_WITH_TIMEOUT(!ci.standalone, 10000);
        QCOMPARE(f.kind(), QStringLiteral("GreenHouseLoginView"));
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

    // A known newer version puts its notice in place of the sign-in; without
    // one the sign-in stands alone (the notice is built only when shown).
    void updateNoticeStandsInPlaceOfSignIn()
    {
        Settings s = AppFixture::defaults();
        s.system_name = QStringLiteral("iPhone OS 17");
        for (const bool update : {true, false}) {
            CheckVersion::isUpdate = update;
            CheckVersion::warning = QStringLiteral("请更新到新版本");
            AppFixture f(s);
            f.start();
            QQuickItem *warning = f.find(QStringLiteral("warning"));
            QCOMPARE(warning != nullptr, update);
            if (warning)
                QCOMPARE(warning->property("text").toString(), QStringLiteral("请更新到新版本"));
            QCOMPARE(f.find(QStringLiteral("bt_login")) != nullptr, !update);
            QCOMPARE(f.find(QStringLiteral("usercode")) != nullptr, !update);
        }
        CheckVersion::isUpdate = false;
        CheckVersion::warning.clear();
    }
};
TW_TEST_SUITE(TestStartup);
#include "tst_startup.moc"
