#include "CommonInformation.h"
#include "FarmFixture.h"
#include "TestSuites.h"

// A grower signs in with real clicks against the stand-in and reaches a zone's live readings.
class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void signInToZoneDetail()
    {
        FarmFixture f(QStringLiteral("127.0.31"));
        QVERIFY(f.started);
        f.start();
        // The first start fetches the catalogue from the cloud on its own.
        QVERIFY(f.signIn(QStringLiteral("  WangGong "), QStringLiteral("Wang123")));
        const auto signIns = f.farm.heard(40);
        QCOMPARE(signIns.size(), 1);
        QCOMPARE(signIns[0].message, QStringLiteral("04008wanggong07wang123"));
        QCOMPARE(signIns[0].server, QStringLiteral("house1"));
        auto &ci = CommonInformation::get();
        QCOMPARE(ci.usercode, QStringLiteral("wanggong"));
        QCOMPARE(ci.usertype, QStringLiteral("0"));
        QCOMPARE(ci.houseid, 1);
        QVERIFY(!ci.wifiAddress.isNull());
        QVERIFY(
            Properties(QStringLiteral("cockie.dat")).readToObject()->contains(QStringLiteral("usercode")));

        // The list asks 300 ms after it opens; the notice stays until the answer.
        QVERIFY(f.popup(QStringLiteral("MessageBox")));
        QCOMPARE(f.farm.heard(9).size(), 0);
        f.tick(300);
        QTRY_VERIFY(f.find(QStringLiteral("row0")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QCOMPARE(f.farm.heard(9).size(), 1);
        QVERIFY(f.find(QStringLiteral("row3")));
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/e2e-zone-list.png"));
        // Then every 10 s, whether or not answered.
        f.tick(9999);
        QCOMPARE(f.farm.heard(9).size(), 1);
        f.tick(1);
        QTRY_COMPARE(f.farm.heard(9).size(), 2);

        QVERIFY(f.click(QStringLiteral("row0")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        QCOMPARE(ci.roomListSelectedIndex, 0);
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        auto *detail = f.view();
        auto *temperature = detail->property("tx_temperature").value<QObject *>();
        QTRY_VERIFY(!temperature->property("text").toString().isEmpty());
        QCOMPARE(temperature->property("unit").toString(), QStringLiteral("℃"));
        // The second keep-warm screen's three-digit position arrives as "000" and shows as sent.
        auto *screen2 = f.find(QStringLiteral("keepwarm2_value"));
        QVERIFY(screen2);
        QCOMPARE(screen2->property("control").value<QObject *>()->property("text").toString(),
            QStringLiteral("000"));
        QCOMPARE(detail->property("lb_title").value<QObject *>()->property("text").toString(),
            QStringLiteral("1号温室") + ci.serial() + QStringLiteral("号"));
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/e2e-zone-detail.png"));

        // Home leads back to the list; the detail's poll stops with it.
        QVERIFY(f.click(QStringLiteral("home")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListView"));
    }

    void refusedAndServerError()
    {
        FarmFixture f(QStringLiteral("127.0.32"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(!f.signIn(QStringLiteral("wanggong"), QStringLiteral("wrong")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("登录失败,请检查用户名密码"));
        QVERIFY(CommonInformation::get().wifiAddress.isEmpty());
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        QVERIFY(f.farm.setSignInError(1, QStringLiteral("err 数据库维护中")));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")),
            QStringLiteral("登录失败,请联系售后服务:\nerr 数据库维护中"));
    }
};
TW_TEST_SUITE(TestEndToEnd);
#include "tst_endtoend.moc"
