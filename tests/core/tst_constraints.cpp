/*
 * Checks the rules that limit automatic control, which are stored as flat text keys such as
 * constraint.ws.1.cond, with entries numbered from 1 and their count under a size key.
 * ConfigText::of builds a config from pairs joined by ^, the functions under test change it, and
 * below() returns the keys under a prefix as one sorted text. Comparing that whole text also
 * catches keys left behind, which reading single values would miss. The last test goes the other
 * way and turns a control pattern into words.
 */
#include "CommonInformation.h"
#include "ConfigText.h"
#include "Constraints.h"
#include "HouseTypeUtils.h"
#include "TestSuites.h"

using ConfigText::below;

class TestConstraints : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row, so no row sees
    // CommonInformation as another left it.
    void init() { CommonInformation::reset(); }

    void weatherConditions_data()
    {
        QTest::addColumn<QString>("text"); // "k=v", or none for an absent key
        QTest::addColumn<QString>("caption");
        // A null text builds a config without the key. That differs from the next row, where the
        // key exists with an empty value and counts as rain or snow.
        QTest::newRow("absent") << QString() << "";
        QTest::newRow("empty is rain") << "k="
                                       << "雨雪";
        QTest::newRow("zero") << "k=0"
                              << "雨雪";
        // The value is compared as a number, so "0.0" equals 0 and "1.0" equals 1. A comparison of
        // texts would miss both.
        QTest::newRow("zero as decimal") << "k=0.0"
                                         << "雨雪";
        QTest::newRow("one") << "k=1"
                             << "风速";
        QTest::newRow("one as decimal") << "k=1.0"
                                        << "风速";
        QTest::newRow("two") << "k=2"
                             << "";
        QTest::newRow("letters") << "k=wind"
                                 << "";
        // Without an equals sign the key holds no empty value, so unlike "k=" it gives no
        // condition.
        QTest::newRow("bare key") << "k"
                                  << "";
    }
    void weatherConditions()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        const AutomationConfig c = ConfigText::of(text);
        QCOMPARE(
            Constraints::conditionCaption(Constraints::condition(c.value(QStringLiteral("k")))), caption);
    }

    void weatherRuleWrites()
    {
        AutomationConfig c
            = ConfigText::of(QStringLiteral("constraint.ws.size=1^constraint.ws.1.cond=1^constraint."
                                            "ws.1.max_value=125^constraint.ws.1.min_value=30"
                                            "^constraint.ws.1.code=old"));
        // Wind to rain keeps the speeds, which the list still shows.
        QCOMPARE(
            Constraints::writeWeatherRule(c, 1, {Constraints::Condition::RAIN_SNOW, "90", "10", "p1"}), 1);
        // The speeds 90 and 10 passed for the rain rule are ignored: 125 and 30 stay, and only the
        // condition and the pattern change. Passing 1 edits that entry and returns its number.
        QCOMPARE(below(c, QStringLiteral("constraint.ws.")),
            QStringLiteral("constraint.ws.1.code=p1^constraint.ws.1.cond=0^constraint.ws.1.max_value=125^"
                           "constraint.ws.1.min_value=30^constraint.ws.size=1"));
        // Speeds are stored in tenths, so 125 is shown as 12.5.
        QCOMPARE(Constraints::shownSpeed(c.value(QStringLiteral("constraint.ws.1.max_value"))),
            QStringLiteral("12.5"));
        // A rule of neither condition writes only its pattern and the count.
        QCOMPARE(Constraints::writeWeatherRule(c, 0, {Constraints::Condition::NONE, "90", "10", "p2"}), 2);
        // Entry number 0 means append, and the return value is the new entry's number. A rule with
        // no condition gets neither cond nor speeds, so its maximum reads back as empty text
        // below.
        QCOMPARE(below(c, QStringLiteral("constraint.ws.2.")), QStringLiteral("constraint.ws.2.code=p2"));
        QCOMPARE(c.text(QStringLiteral("constraint.ws.size")), QStringLiteral("2"));
        QCOMPARE(Constraints::shownSpeed(c.value(QStringLiteral("constraint.ws.2.max_value"))), QString());
    }

    void addsAfterTheWholeCount_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("entry");
        QTest::newRow("absent") << QString() << 1;
        // The stored count is cut to a whole number before one is added: 2.7 counts as 2 and the
        // new entry is 3. A missing or unreadable count is taken as 0, which makes the new entry
        // 1.
        QTest::newRow("fraction") << "constraint.ds.size=2.7" << 3;
        QTest::newRow("not a number") << "constraint.ds.size=x" << 1;
    }
    void addsAfterTheWholeCount()
    {
        QFETCH(QString, size);
        QFETCH(int, entry);
        AutomationConfig c = ConfigText::of(size);
        QCOMPARE(Constraints::writeInterlock(c, 0, {"名称", "a", "b"}), entry);
        // The new count is written back as a plain whole number, so a damaged one is repaired by
        // the first addition.
        QCOMPARE(c.text(QStringLiteral("constraint.ds.size")), QString::number(entry));
        QCOMPARE(c.text(Constraints::interlocks().key(entry, QStringLiteral("ctrl"))), QStringLiteral("b"));
    }

    // At the largest count neither list takes a rule, and none is replaced.
    void addsRefusedAtTheLargestCount()
    {
        // 2147483647 is the largest 32-bit int, and adding one would overflow. Entries start at 1,
        // so a return of 0 can safely mean that nothing was written.
        AutomationConfig c
            = ConfigText::of(QStringLiteral("constraint.ds.size=2147483647^constraint.ds.2147483647.name=末^"
                                            "constraint.ws.size=2147483647^constraint.ws.2147483647.code=p"));
        // The whole map is copied first, so the last comparison covers both lists and their counts
        // at once.
        const PropertyMap before = c.map();
        QCOMPARE(Constraints::writeInterlock(c, 0, {"名称", "a", "b"}), 0);
        QCOMPARE(Constraints::writeWeatherRule(c, 0, {Constraints::Condition::RAIN_SNOW, "", "", "p2"}), 0);
        QCOMPARE(c.map(), before);
    }

    void deletingMovesLaterRulesWhole()
    {
        // Rule 2 is rain or snow without speeds: it stays without speeds at its new place.
        AutomationConfig c = ConfigText::of(
            QStringLiteral("constraint.ws.size=2^constraint.ws.1.cond=1^constraint.ws.1.max_value=125^"
                           "constraint.ws.1.min_value=30"
                           "^constraint.ws.1.code=p1^constraint.ws.2.cond=0^constraint.ws.2.code=p2"));
        // Copying only the keys rule 2 has onto rule 1 would leave 125 and 30 behind and give the
        // rain rule speeds it never had. The old entry must be cleared before the later one moves
        // down.
        c.deleteEntry(Constraints::weatherRules(), 1);
        QCOMPARE(below(c, QStringLiteral("constraint.ws.")),
            QStringLiteral("constraint.ws.1.code=p2^constraint.ws.1.cond=0^constraint.ws.size=1"));
    }

    void describesWhatAPatternSets()
    {
        const HouseTypeString names;
        // Nothing in this pattern is worth naming, so the text is 无 rather than empty. In the next
        // one the letter A stands for 10, and 外网 is listed with the value 0, so a zero is not
        // always skipped.
        QCOMPARE(Constraints::describe(QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000"), names),
            QStringLiteral("无"));
        // Fan 1, the side window at 10, the outer net at 0 and extra output 1; slots without a control never
        // show.
        QCOMPARE(Constraints::describe(QStringLiteral("10AZ001Z1Z00011ZZZ01000000000000"), names),
            QStringLiteral("风机1、侧窗 10、外网 0、浇水4"));
    }
};
TW_TEST_SUITE(TestConstraints);
#include "tst_constraints.moc"
