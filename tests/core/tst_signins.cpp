#include "SavedSignIns.h"
#include "Secrets.h"
#include "TestHome.h"
#include "TestSuites.h"

class TestSignIns : public QObject {
    Q_OBJECT
private slots:
    void init() { Secrets::forgetKey(); }

    void firstSignInWritesTwoProtectedKeys()
    {
        TestHome home;
        QVERIFY(
            SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("grower"), QStringLiteral("secret")));
        const QByteArray file = home.read(SavedSignIns::cockie);
        QVERIFY(file.contains("usercode=grower"));
        QVERIFY(!file.contains("secret"));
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
        QCOMPARE(p.readToObject()->size(), 8);
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::cloud)->first, QStringLiteral("b"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::monitor)->second, QStringLiteral("3"));
        QCOMPARE(
            *SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("456")), QStringLiteral("h2"));
    }

    void unsafeUserLeavesPairAsItWas()
    {
        TestHome home;
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("a"), QStringLiteral("1"));
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("x=y"), QStringLiteral("2"));
        SavedSignIns::savePair(SavedSignIns::local, QStringLiteral("x^y"), QStringLiteral("2"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->first, QStringLiteral("a"));
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QStringLiteral("1"));
    }

    void plainValuesOfEarlierVersions()
    {
        TestHome home;
        home.write(
            SavedSignIns::cockie, "usercode=old\npassword=plain\norvel_usercode=c\norvel_password=cloudpw\n");
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QStringLiteral("plain"));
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
        Secrets::forgetKey();
        QCOMPARE(SavedSignIns::readPair(SavedSignIns::local)->second, QString(""));
        QVERIFY(!SavedSignIns::readPair(SavedSignIns::cloud)->first.isNull());
        QVERIFY(!Secrets::reveal(QStringLiteral("enc1:!!")));
    }

    void versionRecord()
    {
        TestHome home;
        QVERIFY(CheckVersion::updated());
        QCOMPARE(home.read(QStringLiteral("last_version")), QByteArray("3.5.3"));
    }
};
TW_TEST_SUITE(TestSignIns);
#include "tst_signins.moc"
