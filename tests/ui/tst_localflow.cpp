#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "LocalMonitor.h"
#include "LocalView.h"
#include "SavedSignIns.h"
#include "TestSuites.h"

namespace {
const QString kAlert = QStringLiteral("MobileAlert");

// Gives null when another view is showing. The callers use the result unchecked, so they must
// first be on the wall.
LocalView *wallOf(FarmFixture &f) { return qobject_cast<LocalView *>(f.view()); }

// Adds one for each tile whose hasZone is true. The tests call it again and again inside QTRY
// macros, because tiles fill in as replies arrive.
int tilesWithData(LocalView *view)
{
    int n = 0;
    for (LocalHouseRoom *block : view->blocks())
        for (LocalItem *tile : block->roomarray())
            n += tile->hasZone();
    return n;
}

// Counts messages to one server with one code since the log began. Compare it with an earlier
// count, not with a fixed number.
int heardOf(FarmFixture &f, const QString &server, int code)
{
    int n = 0;
    for (const standin::Heard &h : f.farm.heard())
        n += h.server == server && h.code == code;
    return n;
}

// Keeps the order of the log, so last() is the newest path. An empty result means no web GET was
// heard, and last() must not be called on it.
QStringList gets(FarmFixture &f)
{
    QStringList paths;
    for (const standin::Heard &h : f.farm.heard())
        if (h.method == QLatin1String("GET") && h.server == QLatin1String("web"))
            paths << h.path;
    return paths;
}

// Waits until the alert is gone, so that a later alert can't be mistaken for this one. A failed
// QTRY_VERIFY returns from this helper alone; the calling test runs on.
void dismiss(FarmFixture &f)
{
    f.clickPopup(kAlert, QStringLiteral("ok"));
    QTRY_VERIFY(!f.popup(kAlert));
}

} // namespace

class TestLocalFlow : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and after each data row, so device state doesn't carry over
    // into the next one.
    void cleanup() { Device::reset(); }

    void downloadWatchEnterAndComeBack()
    {
        MonitorFixture f(QStringLiteral("127.0.90"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(monitorSignIn(f, QStringLiteral("zhaoyun")));
        QCOMPARE(CommonInformation::get().n_width, std::optional<int>(405)); // kept to come back to
        QCOMPARE(wallOf(f)->blocks().size(), size_t(0)); // nothing stored yet

        f.click(QStringLiteral("btn_add"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("下载成功!"));
        dismiss(f);
        QCOMPARE(gets(f).last(), QStringLiteral("/localrooms/zhaoyun/localhouseconfig.xml"));
        QFile stored(Properties::configFolder() + QStringLiteral("localhouseconfig.xml"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray file = stored.readAll();
        QVERIFY(file.contains("zhaoyun") && !file.contains("password"));

        // House 1 alone, asked at once over its own connection, byte for byte.
        LocalView *view = wallOf(f);
        QCOMPARE(view->blocks().size(), size_t(1));
        QTRY_COMPARE(tilesWithData(view), 4);
        const standin::Heard first = f.farm.heard(9).first();
        QCOMPARE(first.server, QStringLiteral("house1"));
        QCOMPARE(first.operation, QStringLiteral("request"));
        // The message starts with its code, padded to three digits. The user name at the end
        // follows its own length in two digits, 07 for seven letters.
        QCOMPARE(first.message,
            QStringLiteral("009") + QStringLiteral("6583310") + QStringLiteral("0")
                + QStringLiteral("07zhaoyun"));
        QCOMPARE(view->blocks()[0]->roomarray()[3]->online->text(), QStringLiteral("离线"));
        // Taken before the clock moves. One period of 5000 ms must then bring exactly one more
        // request to this house, neither none nor two.
        const int before = heardOf(f, QStringLiteral("house1"), 9);
        f.tick(5000);
        QTRY_COMPARE(heardOf(f, QStringLiteral("house1"), 9), before + 1);

        // Enter the second zone: the house login at the house's address and port.
        QVERIFY(f.click(f.find(QStringLiteral("btn_enter"), f.find(QStringLiteral("tile1")))));
        QTRY_COMPARE(f.kind(), QStringLiteral("LocalAccessLoginView"));
        QCOMPARE(f.window()->width(), 405);
        QCOMPARE(f.window()->height(), 720);
        QCOMPARE(HostConnection::getPort(), qint64(3550));
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("wanggong"), QStringLiteral("wang123"));
        // Read after savePair, so the copy already holds that pair. Any later difference could
        // then come from the house login alone.
        const QByteArray cockie = f.home.read(QStringLiteral("cockie.dat"));
        f.type(QStringLiteral("usercode"), QStringLiteral("  ADMIN "));
        f.type(QStringLiteral("userpass"), QStringLiteral("nope"));
        f.click(QStringLiteral("bt_login"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("登录失败,请检查用户名密码"));
        dismiss(f);
        QVERIFY(CommonInformation::get().wifiAddress.isEmpty());
        // Only the password is typed again; the user code keeps its spaces and capitals. The
        // message checked below shows both trimmed and in lower case, each after a two-digit
        // length: 05 for admin, 06 for the password.
        f.type(QStringLiteral("userpass"), QStringLiteral(" LVYE01"));
        f.click(QStringLiteral("bt_login"));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListView"));
        QCOMPARE(f.farm.heard(40).last().server, QStringLiteral("house1"));
        QCOMPARE(f.farm.heard(40).last().message, QStringLiteral("04005admin06lvye01"));
        QCOMPARE(CommonInformation::get().usercode, QStringLiteral("admin"));
        QCOMPARE(f.home.read(QStringLiteral("cockie.dat")), cockie); // nothing saved

        // Back to the wall: built from the stored file, no download; the next
        // download asks for the list of the user signed in to the house.
        const int downloads = int(gets(f).size());
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        f.click(QStringLiteral("enter_roomlist"));
        QTRY_COMPARE(f.kind(), QStringLiteral("LocalView"));
        QCOMPARE(wallOf(f)->blocks().size(), size_t(1));
        QCOMPARE(int(gets(f).size()), downloads);
        f.click(QStringLiteral("btn_add"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("下载成功!"));
        QCOMPARE(gets(f).last(), QStringLiteral("/localrooms/admin/localhouseconfig.xml"));
        // save returns false when the screens folder doesn't exist, and that fails the test.
        // Without the variable the path starts at the working directory.
        QVERIFY(f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/local-wall.png")));
    }

    void failedDownloadsLeaveTheWallEmpty_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("alert");
        // -1 is no reply kind. It selects the branch that asks for a user without a list, so the
        // 404 comes from the server itself. The texts are compared as beginnings, which leaves the
        // end of the last one open.
        QTest::newRow("not found") << -1 << QStringLiteral("下载失败: HTTP 404");
        QTest::newRow("cut document")
            << int(standin::ReplyRule::Cut) << QStringLiteral("下载失败: 温室列表格式有误");
        QTest::newRow("closed") << int(standin::ReplyRule::Drop) << QStringLiteral("下载失败: ");
    }
    void failedDownloadsLeaveTheWallEmpty()
    {
        QFETCH(int, kind);
        QFETCH(QString, alert);
        MonitorFixture f(QStringLiteral("127.0.91"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(monitorSignIn(f, QStringLiteral("admin")));
        f.click(QStringLiteral("btn_add"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("下载成功!"));
        dismiss(f);
        QCOMPARE(wallOf(f)->blocks().size(), size_t(3)); // houses 1, 2 and 5
        // The first download has to succeed, since the test needs a good stored list to prove that
        // a failure leaves it untouched.
        const QByteArray stored = f.home.read(QStringLiteral("localhouseconfig.xml"));
        if (kind < 0) {
            CommonInformation::get().usercode = QStringLiteral("nobody");
            f.app->navigator()->replace(QStringLiteral("LocalView"));
        } else {
            standin::ReplyRule rule;
            rule.kind = standin::ReplyRule::Kind(kind);
            rule.operation = QStringLiteral("GET");
            rule.path = QStringLiteral("localrooms");
            rule.bytes = 60;
            f.farm.addRule(rule);
        }
        f.click(QStringLiteral("btn_add"));
        QTRY_VERIFY(f.popupText(kAlert).startsWith(alert));
        dismiss(f);
        // The wall stays empty and asks nothing; the stored list is kept.
        QCOMPARE(wallOf(f)->blocks().size(), size_t(0));
        QCOMPARE(f.home.read(QStringLiteral("localhouseconfig.xml")), stored);
        const int asked = int(f.farm.heard(9).size());
        f.tick(5000);
        // A request that must not happen can't be waited for, so the test gives a stray one 200 ms
        // to arrive before it compares the counts.
        QTest::qWait(200);
        QCOMPARE(int(f.farm.heard(9).size()), asked);
        // The next opening builds it again from the stored list.
        f.app->navigator()->replace(QStringLiteral("LocalView"));
        QTRY_COMPARE(f.kind(), QStringLiteral("LocalView"));
        QCOMPARE(wallOf(f)->blocks().size(), size_t(3));
        f.tick(5000);
        QTRY_VERIFY(int(f.farm.heard(9).size()) >= asked + 2); // the two live houses are asked again
    }

    void houseLoginFetchesTheCatalogue()
    {
        MonitorFixture f(QStringLiteral("127.0.92"));
        QVERIFY(f.started);
        f.start();
        QTRY_VERIFY(Properties::exists(QStringLiteral("houseconfig.xml")));
        QFile::remove(Properties::configFolder() + QStringLiteral("houseconfig.xml"));
        // The reply never comes, so the catalogue is still missing when the login button is
        // clicked. The test never clears its rules and relies on each being used up by one
        // request: the first hangs, the second is cut, the third succeeds.
        standin::ReplyRule hang;
        hang.kind = standin::ReplyRule::Hang;
        hang.operation = QStringLiteral("GET");
        hang.path = QStringLiteral("houseconfig");
        f.farm.addRule(hang);
        f.app->navigator()->replace(QStringLiteral("LocalAccessLoginView"));
        QTRY_COMPARE(gets(f).size(), 1); // asked silently at once
        f.click(QStringLiteral("bt_login"));
        QCOMPARE(f.popupText(kAlert), QStringLiteral("首次签到，请点击左上角的图标下载系统配置!"));
        dismiss(f);
        // Asked for from the icon: a cut catalogue is a failure and is not stored.
        standin::ReplyRule cut;
        cut.kind = standin::ReplyRule::Cut;
        cut.operation = QStringLiteral("GET");
        cut.path = QStringLiteral("houseconfig");
        cut.bytes = 80;
        f.farm.addRule(cut);
        f.click(QStringLiteral("img_upd"));
        QTRY_VERIFY(f.popup(kAlert));
        QVERIFY2(f.popupText(kAlert).startsWith(QStringLiteral("下载失败")), qPrintable(f.popupText(kAlert)));
        QVERIFY(!Properties::exists(QStringLiteral("houseconfig.xml")));
        dismiss(f);
        f.click(QStringLiteral("img_upd"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("下载成功!"));
        QVERIFY(Properties::exists(QStringLiteral("houseconfig.xml")));
    }

    // Fifty houses, some dead and some hanging, and one that comes up late.
    void fiftyHouses()
    {
        MonitorFixture f(QStringLiteral("127.0.93"));
        QVERIFY(f.started);
        // The houses must be in place before the view opens, since the wall makes its blocks when
        // it is built.
        const QString error = addFiftyHouses(f, testNet(QStringLiteral("127.0.93.1")));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        f.start();
        CommonInformation::get().usercode = QStringLiteral("boss");
        f.app->navigator()->replace(QStringLiteral("LocalView"));
        LocalView *view = wallOf(f);
        // Compared without waiting: a block exists for each listed house, whether or not that
        // house answers. Only the tile data takes time.
        QCOMPARE(view->blocks().size(), size_t(50));
        QTRY_COMPARE_WITH_TIMEOUT(tilesWithData(view), kFiftyHousesLiveTiles, 10000);

        // Three rounds: every live house answers each round. How long the event
        // loop waits meanwhile is a figure of the benchmark.
        for (int round = 0; round < 3; ++round) {
            const int asked = int(f.farm.heard(9).size());
            f.tick(5000);
            // 39 live houses answer, 5 hang.
            QTRY_VERIFY_WITH_TIMEOUT(int(f.farm.heard(9).size()) >= asked + 44, 10000);
        }

        // The late house comes up and appears by itself on a later poll.
        QVERIFY(f.farm.setHouseOnline(149, true));
        // Coming online sends nothing by itself; the tick makes the next poll due. Its two tiles
        // then raise the count by 2.
        f.tick(5000);
        QTRY_COMPARE_WITH_TIMEOUT(tilesWithData(view), kFiftyHousesLiveTiles + 2, 10000);
        QVERIFY(f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/local-fifty.png")));
    }
};
TW_TEST_SUITE(TestLocalFlow);
#include "tst_localflow.moc"
