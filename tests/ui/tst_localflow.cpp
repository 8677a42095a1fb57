#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "LocalMonitor.h"
#include "LocalView.h"
#include "SavedSignIns.h"
#include "TestSuites.h"

#include <QElapsedTimer>

namespace {
const QString kAlert = QStringLiteral("MobileAlert");
constexpr quint16 kWeb = 8080;

LocalView *wallOf(FarmFixture &f) { return qobject_cast<LocalView *>(f.view()); }

int tilesWithData(LocalView *view)
{
    int n = 0;
    for (LocalHouseRoom *block : view->blocks())
        for (LocalItem *tile : block->roomarray())
            n += tile->hasZone();
    return n;
}

int heardOf(FarmFixture &f, const QString &server, int code)
{
    int n = 0;
    for (const standin::Heard &h : f.farm.heard())
        n += h.server == server && h.code == code;
    return n;
}

QStringList gets(FarmFixture &f)
{
    QStringList paths;
    for (const standin::Heard &h : f.farm.heard())
        if (h.method == QLatin1String("GET") && h.server == QLatin1String("web"))
            paths << h.path;
    return paths;
}

void dismiss(FarmFixture &f)
{
    f.clickPopup(kAlert, QStringLiteral("ok"));
    QTRY_VERIFY(!f.popup(kAlert));
}

// Signs in to the monitor with real clicks.
bool monitorSignIn(FarmFixture &f, const QString &user)
{
    if (!QTest::qWaitFor([&] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000))
        return false;
    f.type(QStringLiteral("usercode"), user);
    f.type(QStringLiteral("userpass"), QStringLiteral("any"));
    f.click(QStringLiteral("testlogin"));
    f.click(QStringLiteral("bt_login"));
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("LocalView"); }, 5000);
}
} // namespace

class TestLocalFlow : public QObject {
    Q_OBJECT
private slots:
    void init() { freshLocalMonitor(); }
    void cleanup() { Device::reset(); }

    void downloadWatchEnterAndComeBack()
    {
        FarmFixture f(QStringLiteral("127.0.90"), {}, kWeb);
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
        QCOMPARE(first.message,
            QStringLiteral("009") + QStringLiteral("6583310") + QStringLiteral("0")
                + QStringLiteral("07zhaoyun"));
        QCOMPARE(view->blocks()[0]->roomarray()[3]->online->text(), QStringLiteral("离线"));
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
        const QByteArray cockie = f.home.read(QStringLiteral("cockie.dat"));
        f.type(QStringLiteral("usercode"), QStringLiteral("  ADMIN "));
        f.type(QStringLiteral("userpass"), QStringLiteral("nope"));
        f.click(QStringLiteral("bt_login"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("登录失败,请检查用户名密码"));
        dismiss(f);
        QVERIFY(CommonInformation::get().wifiAddress.isEmpty());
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
        QVERIFY(f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/local-wall.png")));
    }

    void failedDownloadsLeaveTheWallEmpty_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("alert");
        QTest::newRow("not found") << -1 << QStringLiteral("下载失败: HTTP 404");
        QTest::newRow("cut document")
            << int(standin::ReplyRule::Cut) << QStringLiteral("下载失败: 温室列表格式有误");
        QTest::newRow("closed") << int(standin::ReplyRule::Drop) << QStringLiteral("下载失败: ");
    }
    void failedDownloadsLeaveTheWallEmpty()
    {
        QFETCH(int, kind);
        QFETCH(QString, alert);
        FarmFixture f(QStringLiteral("127.0.91"), {}, kWeb);
        QVERIFY(f.started);
        f.start();
        QVERIFY(monitorSignIn(f, QStringLiteral("admin")));
        f.click(QStringLiteral("btn_add"));
        QTRY_COMPARE(f.popupText(kAlert), QStringLiteral("下载成功!"));
        dismiss(f);
        QCOMPARE(wallOf(f)->blocks().size(), size_t(3)); // houses 1, 2 and 5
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
        FarmFixture f(QStringLiteral("127.0.92"), {}, kWeb);
        QVERIFY(f.started);
        f.start();
        QTRY_VERIFY(Properties::exists(QStringLiteral("houseconfig.xml")));
        QFile::remove(Properties::configFolder() + QStringLiteral("houseconfig.xml"));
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
        FarmFixture f(QStringLiteral("127.0.93"), {}, kWeb);
        QVERIFY(f.started);
        const QString address = testNet(QStringLiteral("127.0.93.1"));
        QList<std::tuple<int, QString>> houses;
        QByteArray list = "<localhouses>";
        for (int i = 0; i < 50; ++i) {
            standin::House h;
            h.id = 100 + i;
            h.name = QStringLiteral("%1号棚").arg(i + 1);
            h.address = address;
            h.port = quint16(4000 + i);
            h.users = {{QStringLiteral("boss"), QStringLiteral("pw"), QStringLiteral("1")}};
            for (int z = 1; z <= 1 + i % 4; ++z) {
                standin::Zone zone;
                zone.serial = z;
                zone.name = QStringLiteral("区%1").arg(z);
                h.zones << zone;
            }
            if (i < 5 || i == 49)
                h.offlineSince = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
            QString error;
            QVERIFY2(f.farm.addHouse(h, &error), qPrintable(error));
            if (i >= 5 && i < 10) {
                standin::ReplyRule hang;
                hang.kind = standin::ReplyRule::Hang;
                hang.house = h.id;
                hang.operation = QStringLiteral("request");
                hang.times = 0;
                f.farm.addRule(hang);
            }
            list += QStringLiteral("<house ip=\"%1\" name=\"%2\" port=\"%3\" user=\"boss\" zone=\"%4\"/>")
                        .arg(address, h.name)
                        .arg(h.port)
                        .arg(h.zones.size())
                        .toUtf8();
        }
        list += "</localhouses>";
        f.home.write(QStringLiteral("localhouseconfig.xml"), list);
        f.start();
        CommonInformation::get().usercode = QStringLiteral("boss");
        QElapsedTimer build;
        build.start();
        f.app->navigator()->replace(QStringLiteral("LocalView"));
        const qint64 buildMs = build.elapsed();
        LocalView *view = wallOf(f);
        QCOMPARE(view->blocks().size(), size_t(50));
        int liveTiles = 0;
        for (int i = 10; i < 49; ++i)
            liveTiles += 1 + i % 4;
        QTRY_COMPARE_WITH_TIMEOUT(tilesWithData(view), liveTiles, 10000);

        // Three rounds: every live house answers each round; the event loop never waits long.
        qint64 longest = 0;
        for (int round = 0; round < 3; ++round) {
            const int asked = int(f.farm.heard(9).size());
            QElapsedTimer gap;
            gap.start();
            f.tick(5000);
            longest = std::max(longest, gap.elapsed());
            QElapsedTimer wait;
            wait.start();
            while (int(f.farm.heard(9).size()) < asked + 44 && wait.elapsed() < 5000) {
                gap.restart();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                longest = std::max(longest, gap.elapsed());
            }
            QVERIFY(int(f.farm.heard(9).size()) >= asked + 44); // 39 live houses answer, 5 hang
        }
        qInfo("50 houses: wall built in %lld ms; longest event-loop turn %lld ms", buildMs, longest);
        QVERIFY(longest < 250 * kSlowdown);

        // The late house comes up and appears by itself on a later poll.
        QVERIFY(f.farm.setHouseOnline(149, true));
        f.tick(5000);
        QTRY_COMPARE_WITH_TIMEOUT(tilesWithData(view), liveTiles + 2, 10000);
        QVERIFY(f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/local-fifty.png")));
    }
};
TW_TEST_SUITE(TestLocalFlow);
#include "tst_localflow.moc"
