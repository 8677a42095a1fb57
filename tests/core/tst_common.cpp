/*
 * Exercises the helpers the rest of the program leans on: platform names and screen density, the
 * choice of a network address, text utilities, decimal scaling done on text, the house type
 * catalogue and the settings parser. Slots run in the order they are declared, and one with a
 * _data twin runs once for each row that twin adds. Most checks feed a value in and compare what
 * comes back, but the interface provider and the catalogue's housetypes map are reached through
 * static names and outlive a single test. Tests that use those two therefore install their own
 * provider or clear the map before relying on it.
 */
#include "HouseTypeUtils.h"
#include "NumberText.h"
#include "Platform.h"
#include "Settings.h"
#include "TestHome.h"
#include "TestSuites.h"
#include "Util.h"

#include <QSslSocket>

// Q_OBJECT inside a source file needs the generated tst_common.moc included after the class,
// otherwise its meta-object code is not compiled in and the slots are not found.
class TestCommon : public QObject {
    Q_OBJECT
private slots:
    void platformCodes()
    {
        // Matching ignores case and looks inside the text: "iPad OS 17", "my IPHONE" and "iPod
        // touch" all come out as IOS.
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("iPad OS 17")), OS::IOS);
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("my IPHONE")), OS::IOS);
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("iPod touch")), OS::IOS);
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("Windows 10")), OS::WINDOWS);
        // A text naming both systems shows the order of the tests: the Apple handheld names must
        // be tried before Windows, or this one would come out as WINDOWS.
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("windows iphone")), OS::IOS);
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("Android 14")), OS::ANDROID);
        // ANDROID is also the fallback. A desktop Mac name matches neither the handheld names nor
        // Windows and ends there, so this result does not prove an Android device.
        QCOMPARE(OS::typeOfSystemName(QStringLiteral("Mac OS 14")), OS::ANDROID);
    }

    void density_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("dpi");
        // Windows rows are judged by height alone. A width of 5000 still gives 160 because the
        // height is 799, and the steps come at 800 (240) and 1200 (320), each belonging to the
        // higher density.
        QTest::newRow("win 799") << "Windows 10" << 5000 << 799 << 160;
        QTest::newRow("win 800") << "Windows 10" << 100 << 800 << 240;
        QTest::newRow("win 1199") << "Windows 10" << 100 << 1199 << 240;
        QTest::newRow("win 1200") << "Windows 10" << 100 << 1200 << 320;
        QTest::newRow("lower w") << "windows" << 100 << 1200 << 320;
        // Other systems are judged by width, and here the limit itself belongs to the lower
        // density: 800 gives 160 and 801 gives 240, then 1280 gives 240 and 1281 gives 320. The
        // height of 5000 has no effect.
        QTest::newRow("w 800") << "Android" << 800 << 5000 << 160;
        QTest::newRow("w 801") << "Android" << 801 << 10 << 240;
        QTest::newRow("w 1280") << "Android" << 1280 << 10 << 240;
        QTest::newRow("w 1281") << "Android" << 1281 << 10 << 320;
        // Exactly this Mac version gets 320 whatever its size. The next row, 10.6.6, falls back to
        // the width rule, where 10 gives 160.
        QTest::newRow("old mac") << "Mac OS 10.6.5" << 10 << 10 << 320;
        QTest::newRow("other mac") << "Mac OS 10.6.6" << 10 << 10 << 160;
    }
    void density()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, dpi);
        QCOMPARE(AutoDpiClass::densityFor(name, width, height), dpi);
    }

    void networkAddressSkipsInactive()
    {
        TestHome home;
        Device::setInterfaces([] {
            return std::vector<NetworkInterfaceInfo>{
                {QStringLiteral("eth0"), false, {QStringLiteral("10.0.0.1")}},
                {QStringLiteral("wlan0"), true, {}},
                {QStringLiteral("wlan1"), true, {QStringLiteral("10.0.0.7"), QStringLiteral("fe80::1")}}};
        });
        // eth0 has an address but is inactive, and wlan0 is active but has none, so the search
        // must go on to wlan1. Of its two addresses the first is taken.
        QCOMPARE(OS::getNetworkAddress(), QStringLiteral("10.0.0.7"));
        Device::setInterfaces([] { return std::vector<NetworkInterfaceInfo>{}; });
        // No interface at all gives an empty text, not an error. QString's comparison treats null
        // and empty alike, so either would pass.
        QCOMPARE(OS::getNetworkAddress(), QString());
    }

    void ipAddressByPlatformRule()
    {
        TestHome home;
        Device::setInterfaces([] {
            return std::vector<NetworkInterfaceInfo>{
                {QStringLiteral("wlan0"), true, {QStringLiteral("10.0.0.2")}},
                {QStringLiteral("WIFI"), false, {QStringLiteral("10.0.0.3")}}};
        });
        // The argument selects the rule. With 0 the interface named WIFI is used even though it is
        // inactive and listed second; with 7 the active wlan0 is used; with 2 there is no value.
        // value_or turns a missing result into empty text, so it shows up as a failed comparison.
        QCOMPARE(Util::getIPAddress(0).value_or(QString()), QStringLiteral("10.0.0.3"));
        QVERIFY(!Util::getIPAddress(2));
        QCOMPARE(Util::getIPAddress(7).value_or(QString()), QStringLiteral("10.0.0.2"));
    }

    void utilities()
    {
        QCOMPARE(Util::getBytesLength(QString()), 0u);
        QCOMPARE(Util::getBytesLength(QStringLiteral("abc")), 3u);
        // The count is of UTF-8 bytes, not characters: two characters of three bytes each make 6.
        QCOMPARE(Util::getBytesLength(QStringLiteral("分区")), 6u);
        QCOMPARE(Util::replace(QStringLiteral("1,,0"), QStringLiteral(","), QString()), QStringLiteral("10"));
        // The replacement contains the searched text. A loop that replaces until nothing is found
        // would never end here, so replaced text must not be searched again.
        QCOMPARE(Util::replace(QStringLiteral("a,b"), QStringLiteral(","), QStringLiteral(",,")),
            QStringLiteral("a,,b"));
        QCOMPARE(
            Util::replace(QStringLiteral("a,b"), QStringLiteral(",,"), QString()), QStringLiteral("a,b"));
        // The value is padded in place to two characters: empty becomes "00", "7" becomes "07",
        // and anything of two or more is left as it is. The first element spells out std::pair so
        // that the list's type can be deduced; the bare braces after it take that type.
        for (auto [in, out] : {std::pair{"", "00"}, {"7", "07"}, {"12", "12"}, {"123", "123"}}) {
            QString t = QString::fromLatin1(in);
            Util::fullTheTextInput(t);
            QCOMPARE(t, QString::fromLatin1(out));
        }
    }

    void scaling_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("shown");
        // Dividing moves the decimal point left by `places` and drops trailing zeros, so 253 with
        // 1 gives 25.3 while 250 gives 25, not 25.0.
        QTest::newRow("253") << "253" << 1 << "25.3";
        QTest::newRow("250") << "250" << 1 << "25";
        QTest::newRow("-15") << "-15" << 1 << "-1.5";
        QTest::newRow("525/100") << "525" << 2 << "5.25";
        // Zeros are put in front when there are fewer digits than places: 5 moved by two is 0.05.
        QTest::newRow("5/100") << "5" << 2 << "0.05";
        // Empty text counts as zero, and a negative zero loses its sign two rows down. Text that
        // is no number is passed through unchanged, so a caller can't take the result for a number
        // without checking.
        QTest::newRow("empty") << "" << 1 << "0";
        QTest::newRow("zero") << "0" << 2 << "0";
        QTest::newRow("-0") << "-0" << 1 << "0";
        QTest::newRow("word") << "abc" << 1 << "abc";
        // Binary products stored by earlier clients show as what was typed.
        QTest::newRow("2.3 as a product") << "229.99999999999997" << 2 << "2.3";
        QTest::newRow("1.1 as a product") << "110.00000000000001" << 2 << "1.1";
        QTest::newRow("0.07 as a product") << "0.7000000000000001" << 1 << "0.07";
        QTest::newRow("negative product") << "-28.999999999999996" << 2 << "-0.29";
        // Rounding can lengthen the whole part: 99.999999999999999 moved by one is
        // 9.9999999999999999, which carries up to 10.
        QTest::newRow("carry into a new digit") << "99.999999999999999" << 1 << "10";
        QTest::newRow("short fraction stays exact") << "1.1" << 1 << "0.11";
        // This value is above 2^53, where doubles are two apart, so a trip through double would
        // change its last digit. Long whole numbers must keep all their digits and not be rounded
        // like the products above.
        QTest::newRow("long whole number stays exact") << "12345678901234567" << 1 << "1234567890123456.7";
    }
    void scaling()
    {
        QFETCH(QString, text);
        QFETCH(int, places);
        QFETCH(QString, shown);
        QCOMPARE(NumberText::divide(text, places), shown);
    }

    void exactMultiply()
    {
        // The reverse of divide for input: the point moves right, and only a whole result is
        // accepted. 1.1 with one place gives 11, but 1.23 would give 12.3 and so has no value,
        // just like text that is no number.
        QCOMPARE(NumberText::multiply(QStringLiteral("1.1"), 1).value_or(QString()), QStringLiteral("11"));
        QCOMPARE(NumberText::multiply(QStringLiteral("-0.5"), 2).value_or(QString()), QStringLiteral("-50"));
        QVERIFY(!NumberText::multiply(QStringLiteral("1.23"), 1));
        QVERIFY(!NumberText::multiply(QStringLiteral("x"), 1));
    }

    void catalogueLoads()
    {
        TestHome home;
        // The map is static, so entries left by an earlier load would mix with the ones below. It
        // is emptied again at the end for the same reason.
        HouseTypeUtils::housetypes.clear();
        // The text packs several cases together: offsets "3" and "03" in one group, two groups of
        // type 3, a group of the unhandled type 7, and two houses of type 5.
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><houses>"
            "<house type=\"3\" name=\"A\"><g type=\"0\"><i off=\"3\" name=\"排风\"/><i off=\"03\" "
            "name=\"x\"/></g>"
            "<g type=\"3\"><n id=\"1\" name=\"外网\" forward=\"10\" backward=\"11\"/><n id=\"2\" "
            "name=\"内网\"/></g>"
            "<g type=\"3\"><n id=\"9\" name=\"新\"/></g><g type=\"$\"><p id=\"1\" name=\"一组\" "
            "offset=\"4\"/></g>"
            "<g type=\"1\"><i off=\"10\" name=\"遮阳\"/></g><g type=\"7\"><i off=\"1\" "
            "name=\"skip\"/></g></house>"
            "<house type=\"5\"><g type=\"0\"><i off=\"1\" name=\"old\"/></g></house>"
            "<house type=\"5\"><g type=\"0\"><i off=\"2\" name=\"new\"/></g></house></houses>");
        QVERIFY(HouseTypeUtils::loadFromText(xml));
        const auto t3 = HouseTypeUtils::lookup(3);
        // Offsets are kept as text, so "3" and "03" are separate keys. Looking up the number 3
        // finds only "3", and the other name stays reachable through the raw map.
        QCOMPARE(t3.switchName(3), QStringLiteral("排风"));
        // Offset 4 is not in the text, so a default name answers. A catalogue entry overrides
        // names one by one and need not be complete.
        QCOMPARE(t3.switchName(4), QStringLiteral("循环风机"));
        QCOMPARE(t3.name_switchs.value(QStringLiteral("03")), QStringLiteral("x"));
        QCOMPARE(t3.deviceName(10), QStringLiteral("遮阳"));
        // Three n elements in two groups leave two nets: the second group starts at index 0 again
        // and puts 新 there. An attribute that is left out, as forward is for index 1, reads as
        // empty text.
        QCOMPARE(int(t3.nets.size()), 2);
        QCOMPARE(t3.nets[0].name, QStringLiteral("新"));
        QCOMPARE(t3.nets[1].forward, QString(""));
        QCOMPARE(t3.period_lights.at(0).offset, QStringLiteral("4"));
        const auto t5 = HouseTypeUtils::lookup(5);
        // Of two houses with the same type the later replaces the earlier one whole. The groups
        // are not merged, so switch 1 is back at its default rather than "old".
        QCOMPARE(t5.switchName(1), QStringLiteral("风机1"));
        QCOMPARE(t5.switchName(2), QStringLiteral("new"));
        // A type the catalogue lacks still gives a usable result made of defaults: device 10 is 外网
        // here, although type 3 renamed it.
        QCOMPARE(HouseTypeUtils::lookup(11).deviceName(10), QStringLiteral("外网"));

        // Not well-formed: nothing changes.
        QVERIFY(!HouseTypeUtils::loadFromText(
            QStringLiteral("<?xml version=\"1.0\"?><houses><house type=\"3\">")));
        QCOMPARE(HouseTypeUtils::lookup(3).switchName(3), QStringLiteral("排风"));
        // The check is for well-formed XML, not for content: an unclosed element and plain text
        // fail, while a lone <a/> passes without holding any house.
        QVERIFY(!HouseTypeUtils::isCatalogueText(QStringLiteral("<?xml version=\"1.0\"?><a>")));
        QVERIFY(!HouseTypeUtils::isCatalogueText(QStringLiteral("error")));
        QVERIFY(HouseTypeUtils::isCatalogueText(QStringLiteral("<?xml version=\"1.0\"?><a/>")));
        HouseTypeUtils::housetypes.clear();
    }

    void settings()
    {
        QString error;
        // Blanks around the equals sign are trimmed and lines starting with # are skipped. `error`
        // receives the reason when nothing is returned, and QVERIFY2 prints it.
        auto s = Settings::parse(
            QStringLiteral("# comment\nlocal_address = 127.0.0.5\ncloud_web_port=8080\nauth_code=123456\n"),
            &error);
        QVERIFY2(s, qPrintable(error));
        QCOMPARE(s->local_address, QStringLiteral("127.0.0.5"));
        QCOMPARE(s->cloud_web_port, 8080);
        // Each pair holds one refused line and the text its message must contain: the key, or the
        // line number where no key and value could be read. The values sit close to accepted ones,
        // such as an auth_code of five digits against the six above, or a single blank that is
        // trimmed to nothing.
        const QList<std::pair<QString, QString>> bad{
            {QStringLiteral("edition=cows"), QStringLiteral("edition")},
            {QStringLiteral("local_address=1.2.3.4/x?y"), QStringLiteral("local_address")},
            {QStringLiteral("cloud_web_port=0"), QStringLiteral("cloud_web_port")},
            {QStringLiteral("auth_code=12345"), QStringLiteral("auth_code")},
            {QStringLiteral("auth_code="), QStringLiteral("auth_code")},
            {QStringLiteral("summary_auth_code= "), QStringLiteral("summary_auth_code")},
            {QStringLiteral("map_url=ftp://x"), QStringLiteral("map_url")},
            // Refused at start rather than failing without a word later.
            {QStringLiteral("catalogue_url=https://cloud.example/houseconfig.xml"),
                QStringLiteral("catalogue_url")},
            {QStringLiteral("demo_camera_url=http://cam.example/live"), QStringLiteral("demo_camera_url")},
            {QStringLiteral("colour=red"), QStringLiteral("colour")},
            {QStringLiteral("[General]"), QStringLiteral("line 1")},
            {QStringLiteral("novalue"), QStringLiteral("line 1")},
        };
        for (const auto &[text, key] : bad) {
            QVERIFY2(!Settings::parse(text, &error), qPrintable(text));
            // `error` is shared by all rows, so looking for this row's key also guards against a
            // message left over from a row with a different key.
            QVERIFY2(error.contains(key), qPrintable(error));
        }
        // What works is taken: the camera over rtmps, the map through Qt
        // Network's TLS where the system has it, else refused at start.
        s = Settings::parse(QStringLiteral("demo_camera_url=rtmps://cam.example/live\n"
                                           "catalogue_url=http://cloud.example/houseconfig.xml\n"),
            &error);
        QVERIFY2(s, qPrintable(error));
        QCOMPARE(s->demo_camera_url, QStringLiteral("rtmps://cam.example/live"));
        s = Settings::parse(QStringLiteral("map_url=https://maps.example"), &error);
        // TLS support is known only at run time, so both outcomes are checked and the test passes
        // on systems without it.
        if (QSslSocket::supportsSsl()) {
            QVERIFY2(s, qPrintable(error));
            QCOMPARE(s->map_url, QStringLiteral("https://maps.example"));
        } else {
            QVERIFY(!s);
            QVERIFY(error.contains(QLatin1String("map_url")));
        }
        // Only a bare host is accepted. "::1" passes although "host:80" does not, so a colon alone
        // cannot decide. The final newline needs its own check because a regular expression ending
        // in $ also matches just before one.
        QVERIFY(Settings::isPlainHost(QStringLiteral("cloud.example")));
        QVERIFY(Settings::isPlainHost(QStringLiteral("::1")));
        QVERIFY(!Settings::isPlainHost(QStringLiteral("a b")));
        QVERIFY(!Settings::isPlainHost(QStringLiteral("host:80")));
        QVERIFY(!Settings::isPlainHost(QStringLiteral("cloud.example\n")));
    }
};
TW_TEST_SUITE(TestCommon);
#include "tst_common.moc"
