/*
 * Exercises the login view: the order of its refusals, the masked password, the mode boxes and the
 * values it is filled with. Each test builds its own AppFixture, puts files or saved pairs in
 * place, and then calls start, because the inputs are filled when the view is created. Results are
 * read from QML properties and popup texts, so the tests depend on the object names in the QML.
 */
#include "AppFixture.h"
#include "CommonInformation.h"
#include "SavedSignIns.h"
#include "Secrets.h"
#include "TestSuites.h"

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function, so a key held from the previous test isn't
    // used with the next one's files.
    void init() { Secrets::forgetKey(); }

    void refusesBeforeCatalogueAndEmptyInputs()
    {
        AppFixture f;
        f.start();
        // Both inputs are still empty here, yet the alert is about the catalogue. That check
        // therefore comes before those for the user code and the password.
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")),
            QStringLiteral("首次签到，请点击左上角的图标下载系统配置!"));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));

        // An almost empty document is enough to get past the first refusal. The spaces typed below
        // count as no input.
        f.home.write(QStringLiteral("houseconfig.xml"), "<?xml version=\"1.0\"?><h/>");
        f.type(QStringLiteral("usercode"), QStringLiteral("   "));
        f.click(QStringLiteral("bt_login"));
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("请输入您的用户代码"));
        f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("cancel"));
        f.type(QStringLiteral("usercode"), QStringLiteral("Grower"));
        f.type(QStringLiteral("userpass"), QStringLiteral("  "));
        f.click(QStringLiteral("bt_login"));
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("请输入您的密码"));
    }

    void passwordIsMasked()
    {
        AppFixture f;
        f.start();
        // Read as plain numbers, because the class behind TextInput isn't part of Qt's public C++
        // interface. 0 is TextInput.Normal, which shows the text.
        QCOMPARE(
            f.find(QStringLiteral("userpass"))->property("echoMode").toInt(), 2 /* TextInput.Password */);
        QCOMPARE(f.find(QStringLiteral("usercode"))->property("echoMode").toInt(), 0);
    }

    void modeBoxesExcludeEachOtherAndFillTheirPair()
    {
        AppFixture f;
        // Saved before start; a pair saved later would miss the filling at creation.
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("grower"), QStringLiteral("pw1"));
        f.start();
        // Android: the saved local pair fills the inputs at creation.
        QCOMPARE(f.find(QStringLiteral("usercode"))->property("text").toString(), QStringLiteral("grower"));
        QCOMPARE(f.find(QStringLiteral("userpass"))->property("text").toString(), QStringLiteral("pw1"));
        auto *view = f.view();
        auto *local = view->property("locallogin").value<QObject *>();
        auto *cloud = view->property("orvellogin").value<QObject *>();
        auto *monitor = view->property("testlogin").value<QObject *>();
        // The view opens in the local-network mode.
        QVERIFY(local->property("checked").toBool());
        QVERIFY(!cloud->property("checked").toBool());
        QVERIFY(!monitor->property("checked").toBool());
        // Clicking the checked box clears it, so it is possible that no mode is chosen. The boxes
        // exclude each other but don't force a choice.
        QVERIFY(f.click(QStringLiteral("locallogin")));
        QVERIFY(!local->property("checked").toBool());
        QVERIFY(f.click(QStringLiteral("orvellogin")));
        QVERIFY(cloud->property("checked").toBool());
        // The click refills from the file: a pair the file lacks empties the inputs.
        QCOMPARE(f.find(QStringLiteral("usercode"))->property("text").toString(), QString());
        QCOMPARE(f.find(QStringLiteral("userpass"))->property("text").toString(), QString());
        // This text must be lost: the click on the other mode replaces it with the saved pair.
        f.type(QStringLiteral("usercode"), QStringLiteral("typed"));
        QVERIFY(f.click(QStringLiteral("locallogin")));
        QVERIFY(local->property("checked").toBool());
        QVERIFY(!cloud->property("checked").toBool());
        QCOMPARE(f.find(QStringLiteral("usercode"))->property("text").toString(), QStringLiteral("grower"));
        QCOMPARE(f.find(QStringLiteral("userpass"))->property("text").toString(), QStringLiteral("pw1"));
    }

    void hostedModeFillsFromHandOver()
    {
        Settings s = AppFixture::defaults();
        s.system_name = QStringLiteral("Windows 10");
        AppFixture f(s, {QStringLiteral("win")});
        // passwordKey names the entry that holds the password, so 77 here must match the key given
        // to savePassword below. The file itself carries no password. The user input is expected
        // to show admin, not the usercode written in this file.
        f.home.write(QStringLiteral("logindata.dat"),
            "usercode=farmadmin01\nserverAddr=127.0.0.9\nserverPort=3550\npasswordKey=77\n");
        SavedSignIns::savePassword(SavedSignIns::cookie, QStringLiteral("77"), QStringLiteral("hostpw"));
        f.start();
        // The local-network box is not offered in this mode, so find gives null.
        QVERIFY(!f.find(QStringLiteral("locallogin")));
        QCOMPARE(f.find(QStringLiteral("usercode"))->property("text").toString(), QStringLiteral("admin"));
        QCOMPARE(f.find(QStringLiteral("userpass"))->property("text").toString(), QStringLiteral("hostpw"));
    }
};
TW_TEST_SUITE(TestLogin);
#include "tst_login.moc"
