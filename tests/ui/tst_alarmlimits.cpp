/*
 * Checks AlarmLimits at three levels: the comparison and file-name rules on their own, a write and
 * read of a real file, and the OrvelRoomConstraintView editor worked through clicks and
 * properties. The port and the serial together select the file, so the values put into
 * CommonInformation must match the name of the file seeded on disk. That file has to exist before
 * the navigator opens the view. Results of a save are read from the file again, not from the view.
 */
#include "AlarmLimits.h"
#include "AppFixture.h"
#include "CommonInformation.h"
#include "Properties.h"
#include "TestHome.h"
#include "TestSuites.h"

#include <QFile>

// The wall's local alarm limits: checks, the file, and the editor.
class TestAlarmLimits : public QObject {
    Q_OBJECT
private slots:
    // An empty refusal means that the limits are accepted. A pair is compared only when both of
    // its texts are filled: "low only" has a low humidity of 40 with no high one and passes.
    void checks_data()
    {
        QTest::addColumn<QStringList>("limits"); // temp high, low, wet high, low, light high, low
        QTest::addColumn<QString>("refusal");
        QTest::newRow("equal") << QStringList{"20", "20", "", "", "", ""} << QString();
        QTest::newRow("temperature") << QStringList{"10", "20", "", "", "", ""}
                                     << QStringLiteral("过高温度不能比过低温度小");
        QTest::newRow("low only") << QStringList{"", "", "", "40", "", ""} << QString();
        QTest::newRow("high only") << QStringList{"", "", "80", "", "", ""} << QString();
        QTest::newRow("humidity") << QStringList{"", "", "30", "40", "", ""}
                                  << QStringLiteral("过高湿度不能比过低湿度小");
        // The temperature pair is in order, so the light pair decides. It must be compared as
        // numbers: as texts, "900" would sort after "20000" and be accepted.
        QTest::newRow("light") << QStringList{"30", "10", "", "", "900", "20000"}
                               << QStringLiteral("过高光照不能比过低光照小");
        QTest::newRow("first wins") << QStringList{"1", "2", "1", "2", "1", "2"}
                                    << QStringLiteral("过高温度不能比过低温度小");
    }
    void checks()
    {
        QFETCH(QStringList, limits);
        // The leading "1" is enable_status; the six limits follow in the column order, high before
        // low in each pair.
        const AlarmLimits l{"1", limits[0], limits[1], limits[2], limits[3], limits[4], limits[5]};
        QTEST(l.refusal(), "refusal");
    }

    void fileNames()
    {
        // The name is port, serial and a fixed ending put together: "3550" and "1" give
        // "35501constraintbyair.dat". Both parts are checked, since a path separator in either
        // would lead out of the configuration folder.
        QCOMPARE(AlarmLimits::fileName("3550", "1"), QStringLiteral("35501constraintbyair.dat"));
        for (const char *bad : {"../x", "1/2", "", "a b", "..", "1\\2"})
            QVERIFY2(!AlarmLimits::fileName("3550", QString::fromLatin1(bad)), bad);
        QVERIFY(!AlarmLimits::fileName("../../etc", "1"));
        // The whole text must match: a line feed after the digits is no port.
        QVERIFY(!AlarmLimits::fileName("3550\n", "1"));
        QVERIFY(!AlarmLimits::fileName("3550", "1\n"));
    }

    // A zone without a file gets one, and a later read gives back what was written.
    void writeCreatesFile()
    {
        TestHome home;
        const QString name = QStringLiteral("35503constraintbyair.dat");
        // Removed first, so that the read below has to report that there is no file.
        QFile::remove(Properties::configFolder() + name);
        QVERIFY(!AlarmLimits::read("3550", "3"));
        const AlarmLimits written{"1", "28.5", "12", "90", "", "", "0"};
        QVERIFY(written.write("3550", "3"));
        QVERIFY(Properties::exists(name));
        const auto back = AlarmLimits::read("3550", "3");
        QVERIFY(back);
        QCOMPARE(back->enable_status, "1");
        QCOMPARE(back->temp_high, "28.5");
        // An empty limit and the limit "0" are different values and must both survive the round
        // trip.
        QCOMPARE(back->wet_low, "");
        QCOMPARE(back->light_low, "0");
        QVERIFY(!written.write("3550", "../3"));
    }

    void editorKeepsOtherKeys()
    {
        AppFixture f;
        f.start();
        // The key "note" is unknown to the editor; it is there to show that a save leaves foreign
        // keys in the file.
        QVERIFY(
            Properties::writeFile("35502constraintbyair.dat", "note=kept\nenable_status=1\ntemp_high=30\n"));
        auto &ci = CommonInformation::get();
        ci.m_port = "3550";
        ci.setSerial("2");
        ci.usertype = "2";
        f.app->navigator()->replace("OrvelRoomConstraintView");
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelRoomConstraintView"));
        QVERIFY(f.view()->property("enable_status").value<QObject *>()->property("checked").toBool());
        QCOMPARE(f.view()->property("temp_high").value<QObject *>()->property("text").toString(), "30");
        QCOMPARE(f.view()->property("temp_low").value<QObject *>()->property("text").toString(), "");

        // A visitor reads but does not save.
        QVERIFY(f.click("bt_save"));
        QTRY_COMPARE(f.popupText("MobileAlert"), QStringLiteral("游客没有权限操作"));
        QVERIFY(f.clickPopup("MobileAlert", "ok"));
        QTRY_VERIFY(!f.popup("MobileAlert"));

        ci.usertype = "1";
        // 35 lies above the stored temp_high of 30, so the save is refused and the file still has
        // no temp_low.
        f.view()->property("temp_low").value<QObject *>()->setProperty("text", "35");
        QVERIFY(f.click("bt_save"));
        QTRY_COMPARE(f.popupText("MobileAlert"), QStringLiteral("过高温度不能比过低温度小"));
        QVERIFY(f.clickPopup("MobileAlert", "ok"));
        QTRY_VERIFY(!f.popup("MobileAlert"));
        QCOMPARE(AlarmLimits::read("3550", "2")->temp_low, QString());

        // Alarms off keeps the limits; other keys stay.
        f.view()->property("temp_low").value<QObject *>()->setProperty("text", "10");
        // The switch and the save button are invoked directly on the objects that the view
        // exposes.
        QMetaObject::invokeMethod(
            f.view()->property("enable_status").value<QObject *>(), "click", Q_ARG(bool, false));
        QMetaObject::invokeMethod(f.view()->property("bt_save").value<QObject *>(), "trigger");
        QTRY_COMPARE(AlarmLimits::read("3550", "2")->enable_status, "0");
        const auto saved = AlarmLimits::read("3550", "2");
        QVERIFY(saved);
        QCOMPARE(saved->enable_status, "0");
        QCOMPARE(saved->temp_high, "30");
        QCOMPARE(saved->temp_low, "10");
        QVERIFY(Properties("35502constraintbyair.dat").readToString().contains("note=kept"));
        // Limits never typed in are written as empty texts, not as bare keys.
        const QStringList lines = QString::fromUtf8(f.home.read("35502constraintbyair.dat")).split('\n');
        // Whole lines are compared, so "wet_high=" counts and a bare "wet_high" does not.
        for (const char *key : {"wet_high", "wet_low", "light_high", "light_low"})
            QVERIFY2(lines.contains(QLatin1String(key) + QLatin1Char('=')), key);
    }
};
TW_TEST_SUITE(TestAlarmLimits);
#include "tst_alarmlimits.moc"
