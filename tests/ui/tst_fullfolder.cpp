/*
 * Checks what the program leaves on disk when its writes fail. Each test first gets good files
 * into the configuration folder, keeps their bytes, repeats the action while a FullDisk object
 * lives, and compares the bytes once that object is gone. The limit belongs to the whole process,
 * so the braces around each FullDisk decide which steps meet the full disk: the failing action and
 * the wait for its outcome belong inside, and whatever must write a file belongs outside.
 */
#include "FarmFixture.h"
#include "LocalMonitor.h"
#include "Properties.h"
#include "TestSuites.h"

#include <csignal>
#include <sys/resource.h>

// A configuration folder that takes no more bytes, as on a full disk: the
// old files stay as they were, and the grower still signs in.
class TestFullFolder : public QObject {
    Q_OBJECT

    // Every write to a file fails while it lives, for root as well.
    struct FullDisk {
        // The limits found at the start, put back by the destructor.
        rlimit before{};
        FullDisk()
        {
            // A write past the limit raises SIGXFSZ, which by default ends the process. With the
            // signal ignored the write returns an error instead, as it would on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit none = before;
            // Only the soft limit drops to zero. The hard limit stays, because an ordinary user
            // could not raise it again in the destructor.
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        }
        ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
    };

    // Maps each path to its bytes, so comparing two snapshots finds a changed, a lost and an added
    // file alike.
    static QMap<QString, QByteArray> snapshot(const QString &folder)
    {
        QMap<QString, QByteArray> files;
        // Hidden files count too: a temporary file left behind by a failed write would show up as
        // an extra entry.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                files.insert(f.fileName(), f.readAll());
        }
        return files;
    }

private slots:
    void oldFilesSurviveAndSignInGoesOn()
    {
        FarmFixture f(QStringLiteral("127.0.53"));
        QVERIFY(f.started);
        f.home.write(QStringLiteral("cockie.dat"), "usercode=wanggong\npassword=wang123\n");
        f.home.write(QStringLiteral("config/auto/1.properties"), "mine=1\n");
        f.start();
        // The snapshot must wait for this file, or its later arrival would look like a change.
        QTRY_VERIFY(Properties::exists(QStringLiteral("houseconfig.xml")));
        const auto before = snapshot(f.home.config());
        // Two empty snapshots would also be equal, so the folder must hold something first.
        QVERIFY(before.size() >= 3);

        {
            FullDisk full;
            const bool in = f.signIn(QStringLiteral("wanggong"), QStringLiteral("wang123"));
            QVERIFY2(in,
                qPrintable(f.kind() + QLatin1Char(' ') + f.popupText(QStringLiteral("MobileAlert"))
                    + f.popupText(QStringLiteral("MessageBox"))));
            f.tick(300);
            QTRY_VERIFY(f.find(QStringLiteral("row0")));
        }
        QCOMPARE(snapshot(f.home.config()), before);
    }

    // A catalogue that cannot be written is a failed download: the old file
    // stays, and only a download that wrote the file tells of success.
    void catalogueDownloadThatCannotWriteFails()
    {
        FarmFixture f(QStringLiteral("127.0.54"));
        QVERIFY(f.started);
        // A stub unlike the real catalogue, so that the last check can tell a download from no
        // change.
        f.home.write(QStringLiteral("houseconfig.xml"), "<?xml version=\"1.0\"?><h/>");
        f.start();
        const QByteArray before = f.home.read(QStringLiteral("houseconfig.xml"));
        {
            FullDisk full;
            QVERIFY(f.click(QStringLiteral("img_upd")));
            // Waits inside the block, so the write is tried while the limit still holds.
            QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        }
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("下载失败!"));
        QCOMPARE(f.home.read(QStringLiteral("houseconfig.xml")), before);
        // The first alert has to be gone, or the next wait would find it and not the second
        // download's.
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        QVERIFY(f.click(QStringLiteral("img_upd")));
        QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("下载成功!"));
        QVERIFY(f.home.read(QStringLiteral("houseconfig.xml")) != before);
    }

    // The local monitor's house list that cannot be stored says so; the list
    // stored before stays.
    void houseListThatCannotBeStoredSaysSo()
    {
        MonitorFixture f(QStringLiteral("127.0.157"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(monitorSignIn(f, QStringLiteral("admin")));
        QVERIFY(f.click(QStringLiteral("btn_add")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("下载成功!"));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        const QByteArray before = f.home.read(QStringLiteral("localhouseconfig.xml"));
        QVERIFY(!before.isEmpty());
        {
            FullDisk full;
            QVERIFY(f.click(QStringLiteral("btn_add")));
            QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        }
        QCOMPARE(
            f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("下载失败: 温室列表无法保存到本机"));
        // Taken after the block: under the limit the picture could not be written either.
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/local-wall-not-stored.png"));
        QCOMPARE(f.home.read(QStringLiteral("localhouseconfig.xml")), before);
    }
};
TW_TEST_SUITE(TestFullFolder);

#include "tst_fullfolder.moc"
