/*
 * Saves and reads back sign-ins through SavedSignIns, checking the returned values as well as the
 * raw file behind them. The file cockie holds the user code and password pairs of three modes
 * together with passwords stored under a house's key, while cookie is a separate file. Passwords
 * pass through Secrets, whose key lies in a folder apart from the configuration and is also kept
 * in memory. Each test builds its own TestHome before it first saves or reads.
 */
#include "SavedSignIns.h"
#include "Secrets.h"
#include "TestHome.h"
#include "TestSuites.h"

class TestSignIns : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and data row. Without it a key remembered from
    // one test's home would be used in the next one's.
    void init() { Secrets::forgetKey(); }

    void firstSignInWritesTwoProtectedKeys()
    {
        TestHome home;
        QVERIFY(
            SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("grower"), QStringLiteral("secret")));
        const QByteArray file = home.read(SavedSignIns::cockie);
        QVERIFY(file.contains("usercode=grower"));
        QVERIFY(!file.contains("secret"));
        // One line break means two lines, since none follows the last: the user code in plain text
        // and the password in its protected form.
        QCOMPARE(file.count('\n'), 1);
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QStringLiteral("secret"));
        // The key lies outside the configuration folder.
        QVERIFY(!QDir(home.config())
                     .entryList(QDir::Files)
                     .join(QLatin1Char(' '))
                     .contains(QLatin1String("key")));
    }

    void modesAndHousesKeepTheirOwn()
    {
        TestHome home;
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("a"), QStringLiteral("1"));
        SavedSignIns::savePair(SavedSignIns::cloud, QStringLiteral("b"), QStringLiteral("2"));
        SavedSignIns::savePair(SavedSignIns::monitor, QStringLiteral("c"), QStringLiteral("3"));
        SavedSignIns::savePassword(SavedSignIns::cockie, QStringLiteral("123"), QStringLiteral("h1"));
        SavedSignIns::savePassword(SavedSignIns::cockie, QStringLiteral("456"), QStringLiteral("h2"));
        Properties p(SavedSignIns::cockie);
        // Three modes with two keys each, plus two house passwords, make eight entries in the one
        // file.
        QCOMPARE(p.readToObject()->size(), 8);
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::cloud)->first, QStringLiteral("b"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::monitor)->second, QStringLiteral("3"));
        QCOMPARE(
            *SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("456")), QStringLiteral("h2"));
    }

    // "=", "^" and line breaks structure the file, so a user code or house key holding one is
    // refused. The refusal covers the whole pair: storing just the password would join a new
    // password to the old user. The two lines of the first save stay as they are.
    void unsafeUserLeavesPairAsItWas()
    {
        TestHome home;
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("a"), QStringLiteral("1"));
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("x=y"), QStringLiteral("2"));
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("x^y"), QStringLiteral("2"));
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("x\r"), QStringLiteral("2"));
        SavedSignIns::savePassword(SavedSignIns::cockie, QStringLiteral("12\n"), QStringLiteral("2"));
        SavedSignIns::savePassword(SavedSignIns::cockie, QStringLiteral("1=2"), QStringLiteral("2"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->first, QStringLiteral("a"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QStringLiteral("1"));
        QCOMPARE(Properties(SavedSignIns::cockie).lines().size(), 2);
    }

    // The protected form holds none of the characters that the file cannot,
    // so any password is kept; only a user code or key that holds one is not.
    void passwordOfAnyCharacterIsKept_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("caret") << QStringLiteral("a^b");
        QTest::newRow("equals") << QStringLiteral("a=b==");
        QTest::newRow("carriage return") << QStringLiteral("a\rb");
        QTest::newRow("line feed") << QStringLiteral("a\nb\n");
        QTest::newRow("all") << QStringLiteral("=^\r\n温室");
    }
    void passwordOfAnyCharacterIsKept()
    {
        QFETCH(QString, password);
        TestHome home;
        QVERIFY(SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("grower"), password));
        QVERIFY(SavedSignIns::savePassword(SavedSignIns::cockie, QStringLiteral("123"), password));
        // This goes to the other file, so the count of line breaks below covers three lines: user
        // code, password and the password of house 123.
        QVERIFY(SavedSignIns::savePassword(SavedSignIns::cookie, QStringLiteral("77"), password));
        QCOMPARE(*SavedSignIns::readPair(SavedSignIns::local), std::pair(QStringLiteral("grower"), password));
        QCOMPARE(*SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("123")), password);
        QCOMPARE(*SavedSignIns::readPassword(SavedSignIns::cookie, QStringLiteral("77")), password);
        // Still one line a key.
        QCOMPARE(home.read(SavedSignIns::cockie).count('\n'), 2);
    }

    // A house's password key comes from a server: one that equals a key of the
    // file's own is not written, so that it cannot overwrite another sign-in.
    void houseKeyCannotTakeAModesKey()
    {
        TestHome home;
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("grower"), QStringLiteral("pw"));
        SavedSignIns::savePair(SavedSignIns::cloud, QStringLiteral("cloud"), QStringLiteral("cpw"));
        // These are the keys of the three modes. The pair without a prefix belongs to the mode
        // local; the names starting with "local_" do not.
        for (const char *key :
            {"usercode", "password", "orvel_usercode", "orvel_password", "local_usercode", "local_password"})
            SavedSignIns::savePassword(SavedSignIns::cockie, QLatin1String(key), QStringLiteral("evil"));
        QCOMPARE(*SavedSignIns::readPair(SavedSignIns::local),
            std::pair(QStringLiteral("grower"), QStringLiteral("pw")));
        QCOMPARE(*SavedSignIns::readPair(SavedSignIns::cloud),
            std::pair(QStringLiteral("cloud"), QStringLiteral("cpw")));
        // An empty pair here shows that the attempts with the "local_" keys wrote nothing either.
        QCOMPARE(*SavedSignIns::readPair(SavedSignIns::monitor), std::pair(QString(""), QString("")));
        QCOMPARE(Properties(SavedSignIns::cockie).lines().size(), 4);
        // Nor does such a key read a mode's password out for a house.
        QCOMPARE(*SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("password")), QString(""));
        // The result is present but empty, just as for a password that was not saved, so callers
        // need no special case for such a key.
        QCOMPARE(
            *SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("orvel_usercode")), QString(""));
        // A desktop host's key is the file's own in cookie.dat, where nothing else lives.
        QVERIFY(SavedSignIns::savePassword(
            SavedSignIns::cookie, QStringLiteral("usercode"), QStringLiteral("hp")));
        QCOMPARE(*SavedSignIns::readPassword(SavedSignIns::cookie, QStringLiteral("usercode")),
            QStringLiteral("hp"));
    }

    void plainValuesOfEarlierVersions()
    {
        TestHome home;
        home.write(
            SavedSignIns::cockie, "usercode=old\npassword=plain\norvel_usercode=c\norvel_password=cloudpw\n");
        // A value without the protected form's mark is read as it stands, so existing files keep
        // working.
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QStringLiteral("plain"));
        // Saving one mode rewrites the whole file, and the plain passwords of the other modes
        // become protected on the way. They must still read back the same, as the cloud pair shows
        // below.
        SavedSignIns::savePair(SavedSignIns::monitor, QStringLiteral("m"), QStringLiteral("mp"));
        const QByteArray file = home.read(SavedSignIns::cockie);
        QVERIFY(!file.contains("plain"));
        QVERIFY(!file.contains("cloudpw"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::cloud)->second, QStringLiteral("cloudpw"));
    }

    void undecodableCountsAsMissing()
    {
        TestHome home;
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("a"), QStringLiteral("1"));
        // Another device's key cannot open it.
        QDir(Device::keyFolder()).removeRecursively();
        // Both steps are needed: with the folder gone but the key still in memory, the password
        // could still be opened.
        Secrets::forgetKey();
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QString(""));
        // A mode that was never saved gives a pair of empty texts, not null ones.
        QVERIFY(!SavedSignIns::readPair(SavedSignIns::cloud)->first.isNull());
        // The mark is there but the rest cannot be decoded, so no value comes back, rather than
        // the raw text.
        QVERIFY(!Secrets::reveal(QStringLiteral("enc1:!!")));
    }

    void versionRecord()
    {
        TestHome home;
        // The fresh home holds no version record yet, so this counts as updated and writes the
        // current version.
        QVERIFY(CheckVersion::updated());
        QCOMPARE(home.read(QStringLiteral("last_version")), QByteArray("3.5.3"));
    }
};
TW_TEST_SUITE(TestSignIns);
#include "tst_signins.moc"
