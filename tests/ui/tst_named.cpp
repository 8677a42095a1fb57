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
        // The text is compared before the button is pressed, so a wrong box stays open. The wait
        // for closing matters because callers press the view beneath straight away.
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), text);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
    }

    // Signed in, zone 1 selected, with `config` as the configuration last fetched.
    static void signedIn(FarmFixture &f, const QString &config)
    {
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        auto &ci = CommonInformation::get();
        // Setting the serial and the properties by hand spares the walk through the zone screens.
        // The caret separates entries: a=1^b=2 gives two keys, a and b.
        ci.setSerial(QStringLiteral("1"));
        ci.configProperties = std::make_unique<Properties>();
        ci.configProperties->saveFromString(config, QStringLiteral("^"));
    }

private slots:
    void saveListLoadDelete()
    {
        FarmFixture f(QStringLiteral("127.0.64"));
        signedIn(f, QStringLiteral("a=1^b=2"));
        auto &ci = CommonInformation::get();

        f.app->navigator()->replace(QStringLiteral("SaveConfigToOrvelView"));
        QTRY_COMPARE(f.farm.heard(46).size(), 1);
        // After the code 046, 05 counts the bytes of admin. A list request carries neither name
        // nor text, so both lengths are zero: 00 and 000000.
        QCOMPARE(f.farm.heard(46)[0].message, QStringLiteral("04605admin11000000000"));
        // Three spaces are refused as no name at all, yet further down a name with a trailing
        // space is sent and listed with its space kept.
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
        // 07 counts UTF-8 bytes, not characters: two characters of three bytes and the space.
        // 000007 is the length of a=1^b=2, the text planted by signedIn.
        QCOMPARE(f.farm.heard(46).last().message, QStringLiteral("04605admin11307春季 000007a=1^b=2"));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));

        // The same name again asks first; Cancel sends nothing.
        f.app->navigator()->replace(QStringLiteral("SaveConfigToOrvelView"));
        // One list, one save and this view's own list make three, which also shows that the two
        // refused names above sent nothing.
        QTRY_COMPARE(f.farm.heard(46).size(), 3);
        f.type(QStringLiteral("config_name"), QStringLiteral("春季 "));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        QTRY_VERIFY(
            f.popupText(QStringLiteral("MessageBox")).startsWith(QStringLiteral("已存在[春季 ]的配置")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        // A message sent by mistake needs time to arrive before the unchanged count means
        // anything.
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
        // Loading fills two holders: config, read by key here, and configProperties, whose entries
        // must come back in their order.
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

    // A list's names count whatever its code; a reply cut inside a field is dropped.
    void namedConfigReplies_data()
    {
        // A reply is 046, a two-digit code, a six-digit byte length and the text. In
        // 04600000004a^b^ the length 4 covers a^b^, and the closing caret yields an empty last
        // name.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("arrives");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("list") << QByteArray("04600000004a^b^") << true << "00" << QStringList{"a", "b", ""};
        QTest::newRow("refused list")
            << QByteArray("04601000003a^b") << true << "01" << QStringList{"a", "b"};
        // The length promises 20 bytes and only 5 follow, so nothing is read. The next two rows
        // end inside the length and inside the code.
        QTest::newRow("cut text") << QByteArray("04600000020a=1^b") << false << "" << QStringList();
        QTest::newRow("cut length") << QByteArray("0460000") << false << "" << QStringList();
        QTest::newRow("cut code") << QByteArray("0460") << false << "" << QStringList();
        // Ending exactly between fields is no cut: the code stands, the text is empty, and
        // splitting an empty text gives one empty name, not none. The empty reply goes the same
        // way, with an empty code too.
        QTest::newRow("code alone") << QByteArray("04600") << true << "00" << QStringList{""};
        QTest::newRow("empty") << QByteArray() << true << "" << QStringList{""};
    }
    void namedConfigReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, arrives);
        QFETCH(QString, code);
        QFETCH(QStringList, names);
        const auto read = NamedConfigReply::read(reply);
        QCOMPARE(read.has_value(), arrives);
        if (!read)
            return;
        QCOMPARE(read->code, code);
        QCOMPARE(read->names(), names);
    }

    // A configuration too long for its field would be kept cut: it is refused, nothing sent.
    void tooLargeASaveIsRefused()
    {
        FarmFixture f(QStringLiteral("127.0.156"));
        // Two bytes and 999999 digits make 1000001, two more than a six-digit length can state.
        signedIn(f, QStringLiteral("a=") + QString(999999, QLatin1Char('1')));
        f.app->navigator()->replace(QStringLiteral("SaveCompanyConfigToOrvelView"));
        QTRY_COMPARE(f.farm.heard(48).size(), 1);
        // The list's answer must be in first, or the save would be put off with the waiting
        // message instead of refused for its size.
        QTest::qWait(50);
        f.type(QStringLiteral("config_name"), QStringLiteral("冬季"));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        okBox(f, QStringLiteral("保存失败：配置太大，无法一次保存"));
        QTest::qWait(100);
        QCOMPARE(f.farm.heard(48).size(), 1);
        QCOMPARE(f.kind(), QStringLiteral("SaveCompanyConfigToOrvelView"));
    }

    void namesFitTheirField()
    {
        // The name's length has two digits, so 99 bytes is the most. This character takes three
        // bytes in UTF-8: 34 of them make 102, 33 make exactly 99.
        QVERIFY(!OrvelConfigRequest::validName(QString(34, QChar(0x6625))));
        QVERIFY(OrvelConfigRequest::validName(QString(33, QChar(0x6625))));
    }

    // A list refused with names still lists them and guards the save; a cut
    // list never arrives, and the save waits for one.
    void refusedListStillNamesItsCopies()
    {
        FarmFixture f(QStringLiteral("127.0.87"));
        signedIn(f, QStringLiteral("a=1"));
        // Code 01 refuses, but the text still carries names: six bytes, a caret and three bytes
        // make the stated 10. The rule answers both list requests below, until clearRules.
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::ErrorText,
            .code = 46,
            .times = 0,
            .text = QStringLiteral("04601000010春季^秋")});

        f.app->navigator()->replace(QStringLiteral("OrvelConfigView"));
        QTRY_VERIFY(f.find(QStringLiteral("datagrid_row1")));
        QVERIFY(!f.find(QStringLiteral("datagrid_row2")));

        f.app->navigator()->replace(QStringLiteral("SaveConfigToOrvelView"));
        QTRY_COMPARE(f.farm.heard(46).size(), 2);
        QTest::qWait(50);
        f.type(QStringLiteral("config_name"), QStringLiteral("秋"));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).startsWith(QStringLiteral("已存在[秋]的配置")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));

        f.farm.clearRules();
        // This rule spoils one list only, as the next one below arrives whole.
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = 46, .bytes = 4});
        f.app->navigator()->replace(QStringLiteral("SaveConfigToOrvelView"));
        QTRY_COMPARE(f.farm.heard(46).size(), 3);
        QTest::qWait(50);
        f.type(QStringLiteral("config_name"), QStringLiteral("秋"));
        QVERIFY(f.click(QStringLiteral("bt_save")));
        okBox(f, QStringLiteral("正在读取已有配置，请稍后再保存"));
        // The list asked again arrives whole, without the name: the save goes out.
        QTRY_COMPARE(f.farm.heard(46).size(), 4);
        QTest::qWait(50);
        QVERIFY(f.click(QStringLiteral("bt_save")));
        okBox(f, QStringLiteral("保存成功"));
    }
};
TW_TEST_SUITE(TestNamedConfigs);
#include "tst_named.moc"
