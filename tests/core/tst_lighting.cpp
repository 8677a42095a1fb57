/*
 * Checks sunrise and sunset times, light sums, the parsing of daylight replies, and the numbered
 * lists that light groups, shading times, shading rules and periods keep as text keys in an
 * AutomationConfig. The list tests build a small config, change it through the class under test
 * and compare the result as short strings. The helpers starts and table put an entry's start
 * beside the values that belong to it, so one comparison shows both the order and whether those
 * values moved with their entry. Refused additions are checked by comparing the whole key map
 * before and after.
 */
#include "CommonInformation.h"
#include "ConfigText.h"
#include "HouseTypeUtils.h"
#include "Lighting.h"
#include "SunsetFindValue.h"
#include "TestSuites.h"
#include "TimeUtil.h"

namespace {
// Counts up to the stored group count, so it suits only configs whose count is true. The test with
// a count of two thousand million walks the present entries instead.
QStringList starts(const AutomationConfig &c)
{
    QStringList out;
    for (int n = 1; n <= c.count(LightRule::groups().countKey); ++n)
        out << c.text(LightRule::groups().key(n, QStringLiteral("start"))) + QLatin1Char('/')
                + c.text(LightRule::groups().key(n, QStringLiteral("delay")));
    return out;
}

// Groups g with starts, each with its own delay (its number), so that moves can be followed.
AutomationConfig groupsOf(const QStringList &startTimes)
{
    AutomationConfig c = ConfigText::of({});
    // The result of add is not looked at, so the times must differ, and they must ascend if the
    // group number is to match the delay: add sorts by start and refuses a start that is already
    // there.
    for (int g = 1; g <= startTimes.size(); ++g)
        LightRule::add(c,
            {startTimes[g - 1], QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                QString::number(g)});
    return c;
}

// Gives start/over_max_seconds/rule count for each time. A missing delay leaves nothing between
// the slashes, so "06:00//0" is a time without a delay and without rules.
QStringList table(const AutomationConfig &c)
{
    QStringList out;
    for (int n = 1; n <= c.count(QStringLiteral("weatherillu.size")); ++n)
        out << ShadingTimeTable::start(c, n) + QLatin1Char('/')
                + c.text(QStringLiteral("weatherillu.%1.over_max_seconds").arg(n)) + QLatin1Char('/')
                + c.text(QStringLiteral("weatherillu.%1.rule.size").arg(n));
    return out;
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data.
class TestLighting : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so the reset is repeated
    // for each row too.
    void init() { CommonInformation::reset(); }

    void sunTimes_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("zone");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("set");
        // The expected texts start with a space and pad neither hours nor minutes: " 18:6" means
        // 18:06 and " 6:0" means 6:00.
        QTest::newRow("Beijing midsummer") << 39.9 << 116.4 << QDate(2024, 6, 21) << 8.0 << " 4:46"
                                           << " 19:46";
        QTest::newRow("Beijing midwinter") << 39.9 << 116.4 << QDate(2024, 12, 21) << 8.0 << " 7:32"
                                           << " 16:53";
        QTest::newRow("Shanghai equinox") << 31.23 << 121.47 << QDate(2024, 3, 20) << 8.0 << " 5:58"
                                          << " 18:6";
        // " 99:99" stands for no sunrise or sunset. It is the same for a sun that never sets and
        // one that never rises, so the text alone can't tell the two apart.
        QTest::newRow("midnight sun") << 70.0 << 25.0 << QDate(2024, 6, 21) << 8.0 << " 99:99"
                                      << " 99:99";
        QTest::newRow("polar night") << 70.0 << 25.0 << QDate(2024, 12, 21) << 8.0 << " 99:99"
                                     << " 99:99";
        // Zero is a real latitude, longitude and zone here and must be computed like any other
        // value.
        QTest::newRow("null island") << 0.0 << 0.0 << QDate(2000, 1, 1) << 0.0 << " 6:0"
                                     << " 18:7";
    }
    void sunTimes()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QDate, date);
        QFETCH(double, zone);
        QFETCH(QString, rise);
        QFETCH(QString, set);
        TimeUtil t;
        t.setLoction(latitude, longitude, date, zone);
        QCOMPARE(t.getSunRaise(), rise);
        QCOMPARE(t.getSunset(), set);
    }

    void secondComputationForgetsTheFirst()
    {
        // One object is used three times on purpose: normal day, midnight sun, normal day. A
        // result kept from the previous call would show up in either direction.
        TimeUtil t;
        t.setLoction(39.9, 116.4, QDate(2024, 6, 21), 8);
        t.setLoction(70, 25, QDate(2024, 6, 21), 8);
        QCOMPARE(t.getSunRaise(), QStringLiteral(" 99:99"));
        QCOMPARE(t.getSunset(), QStringLiteral(" 99:99"));
        t.setLoction(0, 0, QDate(2000, 1, 1), 0);
        QCOMPARE(t.getSunRaise(), QStringLiteral(" 6:0"));
    }

    void lightSums()
    {
        // The sum is level × seconds × 0.018 / 1,000,000: 10000 × 3600 × 0.018 gives 648,000,
        // hence 0.648. The next line has 3 h 7 min, which is 11,220 s, and gives 2.4931962 with no
        // digits lost.
        QCOMPARE(LightSum::shortest(LightSum::mol(10000, 1, 0)), QStringLiteral("0.648"));
        QCOMPARE(LightSum::shortest(LightSum::mol(12345, 3, 7)), QStringLiteral("2.4931962"));
        QCOMPARE(LightSum::shortest(LightSum::mol(20000, 2, 30)), QStringLiteral("3.24"));
        // The same sums at two decimals: 0.648 becomes 0.65, and 5000 over 45 minutes, 0.243,
        // becomes 0.24.
        QCOMPARE(QString::number(LightSum::mol(10000, 1, 0), 'f', 2), QStringLiteral("0.65"));
        QCOMPARE(QString::number(LightSum::mol(5000, 0, 45), 'f', 2), QStringLiteral("0.24"));
        // duration turns a sum back into hours and minutes. The rounded 0.65 at 10000 needs about
        // 3611 s, and the odd 11 seconds must not add a minute.
        QVERIFY((LightSum::duration(0.65, 10000) == std::pair<qint64, qint64>{1, 0}));
        QVERIFY((LightSum::duration(3.24, 20000) == std::pair<qint64, qint64>{2, 30}));
        // 100 × 1,000,000 / 0.018 / 1000 is about 5,555,556 s, a little over 1543 hours. Only the
        // hours are compared.
        QCOMPARE(LightSum::duration(100, 1000).first, 1543); // hours of three digits stay whole
        // Text that is no number counts as 0.
        QCOMPARE(LightSum::number(QStringLiteral("abc")), 0.0);
    }

    void daylightSumReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown"); // empty: no sum at all
        // The shown value loses the last three digits without rounding: 987654 gives 987, not 988.
        // In this row and the next, the two digits after 05000 equal the number of digits that
        // follow.
        QTest::newRow("worked") << QByteArray("0500006987654") << "987";
        QTest::newRow("demo") << QByteArray("050000812345678") << "12345";
        // A reply that has the good code but no digits still yields a sum, namely 0. That differs
        // from the rows below, where there is no sum at all.
        QTest::newRow("sum missing") << QByteArray("05000") << "0";
        QTest::newRow("sum empty") << QByteArray("0500000") << "0";
        // Differs from the first row only in the fifth character, 1 instead of 0, and that alone
        // makes the reply count as refused.
        QTest::newRow("refused") << QByteArray("0500106987654") << "";
        QTest::newRow("error reply") << QByteArray("rr server busy") << "";
        // Four characters, one short of the 05000 that the good replies begin with.
        QTest::newRow("cut before the code") << QByteArray("0500") << "";
    }
    void daylightSumReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        const auto sum = SunsetFindValue::read(reply);
        QCOMPARE(sum.has_value(), !shown.isEmpty());
        // Rows without a sum end here, since an empty optional must not be dereferenced.
        if (sum)
            QCOMPARE(SunsetFindValue::shown(*sum), shown);
    }

    void lightGroupsAddInStartOrder()
    {
        AutomationConfig c = groupsOf({QStringLiteral("06:00:00"), QStringLiteral("12:00:00")});
        // The new start falls between the two, so group 2 becomes group 3 and must take its delay
        // 2 along.
        QCOMPARE(LightRule::add(c, {QStringLiteral("08:30:00"), {}, {}, {}, QStringLiteral("3")}),
            AddResult::Done);
        QCOMPARE(starts(c), QStringList({"06:00:00/1", "08:30:00/3", "12:00:00/2"}));
        QCOMPARE(LightRule::add(c, {QStringLiteral("05:00:00"), {}, {}, {}, QStringLiteral("4")}),
            AddResult::Done);
        QCOMPARE(starts(c), QStringList({"05:00:00/4", "06:00:00/1", "08:30:00/3", "12:00:00/2"}));
        // Taken before the duplicate, so that the comparison covers every key and not just the
        // group list.
        const PropertyMap before = c.map();
        QCOMPARE(LightRule::add(c, {QStringLiteral("12:00:00"), {}, {}, {}, QStringLiteral("5")}),
            AddResult::Duplicate);
        QCOMPARE(c.map(), before);
        QCOMPARE(c.text(QStringLiteral("rule.3.dev")), QStringLiteral("3"));
        // Group 1 was added with an empty end, which is stored as midnight and not as empty text.
        QCOMPARE(c.text(LightRule::groups().key(1, QStringLiteral("end"))), QStringLiteral("00:00:00"));

        // With no groups at all, the first add must also create the count and the rule.3.dev
        // entry.
        AutomationConfig empty = ConfigText::of({});
        QCOMPARE(LightRule::add(empty, {QStringLiteral("07:05:00"), {}, {}, {}, QStringLiteral("1")}),
            AddResult::Done);
        QCOMPARE(empty.text(QStringLiteral("rule.3.groupsize")), QStringLiteral("1"));
        QCOMPARE(empty.text(QStringLiteral("rule.3.dev")), QStringLiteral("3"));
    }

    void lightGroupChangesMoveIt_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first goes later")
            << 1 << "13:00:00" << QStringList({"12:00:00/2", "13:00:00/9", "18:00:00/3"});
        // A change may land on a start that is taken, where add would answer Duplicate. The
        // changed group then goes behind the one already there.
        QTest::newRow("last onto a start")
            << 3 << "12:00:00" << QStringList({"06:00:00/1", "12:00:00/2", "12:00:00/9"});
        QTest::newRow("last goes first")
            << 3 << "05:00:00" << QStringList({"05:00:00/9", "06:00:00/1", "12:00:00/2"});
        // With its start unchanged the group keeps its place and only its other values are
        // replaced.
        QTest::newRow("same start") << 2 << "12:00:00"
                                    << QStringList({"06:00:00/1", "12:00:00/9", "18:00:00/3"});
    }
    void lightGroupChangesMoveIt()
    {
        QFETCH(int, group);
        QFETCH(QString, start);
        QFETCH(QStringList, after);
        AutomationConfig c
            = groupsOf({QStringLiteral("06:00:00"), QStringLiteral("12:00:00"), QStringLiteral("18:00:00")});
        // Delay 9 marks the changed group, as the others have delays 1 to 3.
        LightRule::change(c, group, {start, {}, {}, {}, QStringLiteral("9")});
        QCOMPARE(starts(c), after);
        // Moving a group must neither add nor drop one.
        QCOMPARE(c.text(QStringLiteral("rule.3.groupsize")), QStringLiteral("3"));
    }

    // Under a count of two thousand million an add, a change and a delete
    // walk only the groups present and keep them in start order; at the
    // largest count an add is refused and nothing replaced.
    void lightGroupsUnderAbsurdCounts()
    {
        AutomationConfig c = groupsOf({QStringLiteral("06:00:00"), QStringLiteral("12:00:00")});
        // The count now claims far more groups than the two that exist, so a loop up to it would
        // hardly end.
        c.set(LightRule::groups().countKey, QStringLiteral("2000000000"));
        // Lists the group numbers that entries returns, with their values. It holds c by
        // reference, so each call shows the config as it is then.
        const auto present = [&] {
            QStringList out;
            for (int n : c.entries(LightRule::groups()))
                out << QStringLiteral("%1 %2/%3")
                           .arg(n)
                           .arg(c.text(LightRule::groups().key(n, QStringLiteral("start"))),
                               c.text(LightRule::groups().key(n, QStringLiteral("delay"))));
            return out;
        };
        QCOMPARE(LightRule::add(c, {QStringLiteral("12:00:00"), {}, {}, {}, QStringLiteral("5")}),
            AddResult::Duplicate);
        QCOMPARE(LightRule::add(c, {QStringLiteral("08:30:00"), {}, {}, {}, QStringLiteral("3")}),
            AddResult::Done);
        QCOMPARE(present(), QStringList({"1 06:00:00/1", "2 08:30:00/3", "3 12:00:00/2"}));
        // The count goes up by one from what was stored. It is not corrected to the three groups
        // present.
        QCOMPARE(c.text(LightRule::groups().countKey), QStringLiteral("2000000001"));
        // 13:00 is later than the others, so the group goes to place 3, right behind the last one
        // present and not behind the stored count.
        LightRule::change(c, 1, {QStringLiteral("13:00:00"), {}, {}, {}, QStringLiteral("9")});
        QCOMPARE(present(), QStringList({"1 08:30:00/3", "2 12:00:00/2", "3 13:00:00/9"}));
        LightRule::change(c, 3, {QStringLiteral("05:00:00"), {}, {}, {}, QStringLiteral("9")});
        QCOMPARE(present(), QStringList({"1 05:00:00/9", "2 08:30:00/3", "3 12:00:00/2"}));
        // The later groups move down to close the gap, and the count drops by one.
        c.deleteEntry(LightRule::groups(), 1);
        QCOMPARE(present(), QStringList({"1 08:30:00/3", "2 12:00:00/2"}));
        QCOMPARE(c.text(LightRule::groups().countKey), QStringLiteral("2000000000"));

        // The largest 32-bit signed number: one more group would overflow the count, so add must
        // answer Full before it writes anything.
        c.set(LightRule::groups().countKey, QStringLiteral("2147483647"));
        const PropertyMap before = c.map();
        QCOMPARE(LightRule::add(c, {QStringLiteral("20:00:00"), {}, {}, {}, QStringLiteral("4")}),
            AddResult::Full);
        QCOMPARE(c.map(), before);
    }

    void timeTableUnderAbsurdCounts()
    {
        AutomationConfig c = ConfigText::of({});
        for (const char *h : {"06", "18"})
            QCOMPARE(ShadingTimeTable::add(c, QLatin1String(h), QStringLiteral("00")), AddResult::Done);
        c.set(QStringLiteral("weatherillu.size"), QStringLiteral("2000000000"));
        // Entry 2 has rules under an absurd count of its own.
        c.set(QStringLiteral("weatherillu.2.over_max_seconds"), QStringLiteral("9000"));
        // Only rule 7 exists under this count, so moving the entry must go by the keys present.
        // Counting from 1 up to the size would take far too long.
        c.set(QStringLiteral("weatherillu.2.rule.size"), QStringLiteral("2000000000"));
        c.set(QStringLiteral("weatherillu.2.rule.7.lux"), QStringLiteral("0"));
        const auto present = [&] {
            QStringList out;
            for (int n : c.entries(ShadingTimeTable::entries()))
                out << QStringLiteral("%1 %2").arg(n).arg(ShadingTimeTable::start(c, n));
            return out;
        };
        // Hour and minute are brought to two digits before the comparison, so "18" and "0" meet
        // the existing 18:00.
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("18"), QStringLiteral("0")), AddResult::Duplicate);
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("12"), QStringLiteral("0")), AddResult::Done);
        QCOMPARE(present(), QStringList({"1 06:00", "2 12:00", "3 18:00"}));
        // 12:00 took place 2 and pushed 18:00 to place 3, together with its delay and its rule 7.
        QCOMPARE(c.text(QStringLiteral("weatherillu.3.over_max_seconds")), QStringLiteral("9000"));
        QCOMPARE(c.text(QStringLiteral("weatherillu.3.rule.7.lux")), QStringLiteral("0"));
        // The new time starts with no rules. If the old keys of place 2 stayed, 12:00 would
        // inherit the rule of 18:00.
        QCOMPARE(c.text(QStringLiteral("weatherillu.2.rule.size")), QStringLiteral("0"));
        QVERIFY(!c.has(QStringLiteral("weatherillu.2.rule.7.lux")));
        QCOMPARE(c.text(QStringLiteral("weatherillu.size")), QStringLiteral("2000000001"));
        ShadingTimeTable::remove(c, 1);
        QCOMPARE(present(), QStringList({"1 12:00", "2 18:00"}));
        QCOMPARE(c.text(QStringLiteral("weatherillu.2.rule.7.lux")), QStringLiteral("0"));
        // After the move down nothing may remain under the old last number.
        QCOMPARE(ConfigText::below(c, QStringLiteral("weatherillu.3.")), QString());
        QCOMPARE(c.text(QStringLiteral("weatherillu.size")), QStringLiteral("2000000000"));

        c.set(QStringLiteral("weatherillu.size"), QStringLiteral("2147483647"));
        const PropertyMap before = c.map();
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("20"), QStringLiteral("00")), AddResult::Full);
        QCOMPARE(c.map(), before);
    }

    void shadingRulesSortAndReplace()
    {
        ShadingRules r;
        // Sorted from high to low by number. As text, "90" would come before "800".
        for (const char *lux : {"800", "0", "300", "90"})
            r.add({QLatin1String(lux), 10, QStringLiteral("外网"), QStringLiteral("5")});
        QStringList order;
        for (const ShadingRule &s : r.rules)
            order << s.lux;
        QCOMPARE(order, QStringList({"800", "300", "90", "0"}));
        // The lux values are compared as numbers, so 300.0 with device 10 is the rule already
        // there. Its percent goes from 5 to 9 and the list stays at four.
        r.add({QStringLiteral("300.0"), 10, QStringLiteral("外网"),
            QStringLiteral("9")}); // same pair: replaced
        QCOMPARE(r.rules.size(), 4);
        QCOMPARE(r.rules[1].percent, QStringLiteral("9"));
        r.add({QStringLiteral("300"), 11, QStringLiteral("内网"),
            QStringLiteral("2")}); // another device: added
        QCOMPARE(r.rules.size(), 5);
        QVERIFY(r.hasZero());
        // The list is now 800, 300, 300, 90, 0, and its index starts at 0, so 4 is the zero rule.
        // The numbers in the config keys start at 1.
        r.removeAt(4);
        QVERIFY(!r.hasZero());
    }

    void shadingRulesWriteOnlyTheirCount()
    {
        // The stored order is 800, 0, 300, so reading has to sort. Device 20 is there to show what
        // happens to an id without a name of its own.
        AutomationConfig c = ConfigText::of(QStringLiteral(
            "weatherlight.size=3^weatherlight.1.lux=800^weatherlight.1.id=10^weatherlight.1.percent=8^"
            "weatherlight.2.lux=0^weatherlight.2.id=17^weatherlight.2.percent=0^"
            "weatherlight.3.lux=300^weatherlight.3.id=20^weatherlight.3.percent=4"));
        ShadingRules r;
        r.read(c, ShadingRules::weatherList(), HouseTypeString());
        QCOMPARE(r.rules.size(), 3);
        QCOMPARE(r.rules[1].lux, QStringLiteral("300")); // sorted on reading
        QCOMPARE(r.rules[2].netname, QStringLiteral("浇水2"));
        QCOMPARE(r.rules[1].netname, QStringLiteral("设备20")); // kept, though outside 10 to 17
        // After sorting, index 1 is the rule with lux 300 and device 20, which was entry 3 in the
        // config.
        r.removeAt(1);
        r.write(c, ShadingRules::weatherList());
        // The two rules left are renumbered 1 and 2, and the keys of the former entry 3 are gone
        // as well.
        QCOMPARE(ConfigText::below(c, QStringLiteral("weatherlight")),
            QStringLiteral(
                "weatherlight.1.id=10^weatherlight.1.lux=800^weatherlight.1.percent=8^"
                "weatherlight.2.id=17^weatherlight.2.lux=0^weatherlight.2.percent=0^weatherlight.size=2"));
    }

    void timeTableAddsInOrder()
    {
        AutomationConfig c = ConfigText::of({});
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("6"), QStringLiteral("0")), AddResult::Done);
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("18"), QStringLiteral("00")), AddResult::Done);
        // Gives 18:00 values of its own, so the next add shows whether they follow it from place 2
        // to place 3.
        c.set(QStringLiteral("weatherillu.2.over_max_seconds"), QStringLiteral("9000"));
        c.set(QStringLiteral("weatherillu.2.rule.size"), QStringLiteral("1"));
        c.set(QStringLiteral("weatherillu.2.rule.1.lux"), QStringLiteral("0"));
        // Set to 0 so that the check below proves that adding a time turns it to 1.
        c.set(QStringLiteral("weatherlight"), QStringLiteral("0"));
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("12"), QStringLiteral("0")), AddResult::Done);
        QCOMPARE(table(c), QStringList({"06:00//0", "12:00//0", "18:00/9000/1"}));
        QCOMPARE(c.text(QStringLiteral("weatherillu.3.rule.1.lux")), QStringLiteral("0"));
        QCOMPARE(c.text(QStringLiteral("weatherlight")), QStringLiteral("1"));
        QCOMPARE(c.text(QStringLiteral("weatherlight.time")), QStringLiteral("1"));
        QVERIFY(!c.has(QStringLiteral("weatherillu.2.over_max_seconds"))); // the new time has no delays
        const PropertyMap before = c.map();
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("6"), QStringLiteral("0")), AddResult::Duplicate);
        QCOMPARE(c.map(), before);
        // 09:30 and 10:00 both belong between 06:00 and 12:00, which makes them the second and
        // third rows of the table.
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("09"), QStringLiteral("30")), AddResult::Done);
        QCOMPARE(ShadingTimeTable::add(c, QStringLiteral("10"), QStringLiteral("00")), AddResult::Done);
        QCOMPARE(table(c).mid(1, 2), QStringList({"09:30//0", "10:00//0"}));
    }

    void timeTableDeletesWhole()
    {
        AutomationConfig c = ConfigText::of({});
        for (const char *h : {"06", "12", "18"})
            QCOMPARE(ShadingTimeTable::add(c, QLatin1String(h), QStringLiteral("00")), AddResult::Done);
        c.set(QStringLiteral("weatherillu.3.over_max_seconds"), QStringLiteral("3000"));
        c.set(QStringLiteral("weatherillu.3.rule.size"), QStringLiteral("1"));
        c.set(QStringLiteral("weatherillu.3.rule.1.lux"), QStringLiteral("0"));
        // Removing the first time moves the other two down, and 18:00 must keep its delay and rule
        // count on the way.
        ShadingTimeTable::remove(c, 1);
        QCOMPARE(table(c), QStringList({"12:00//0", "18:00/3000/1"}));
        QCOMPARE(ConfigText::below(c, QStringLiteral("weatherillu.3")), QString());
        // The removed time is now the last one, so nothing moves and its keys, rules included,
        // just have to go.
        ShadingTimeTable::remove(c, 2);
        QCOMPARE(table(c), QStringList({"12:00//0"}));
        QCOMPARE(ConfigText::below(c, QStringLiteral("weatherillu.2")), QString());
    }

    void periodListsKeepLeftovers()
    {
        AutomationConfig c = ConfigText::of({});
        const QStringList fields = {QStringLiteral("id"), QStringLiteral("hours")};
        PeriodList::write(c, QStringLiteral("light.period"), fields, {{"1", "05"}, {"2", "06"}, {"3", "07"}});
        // Entries are numbered from 0 here, so this writes entries 0 and 1 and leaves entry 2 of
        // the longer list in place.
        PeriodList::write(c, QStringLiteral("light.period"), fields, {{"1", "05"}, {"3", "07"}});
        QCOMPARE(c.text(QStringLiteral("light.period.size")), QStringLiteral("2"));
        QCOMPARE(c.text(QStringLiteral("light.period.1.id")), QStringLiteral("3"));
        QCOMPARE(c.text(QStringLiteral("light.period.2.id")), QStringLiteral("3")); // left as it was
        // Reading obeys the size, so the leftover entry 2 never comes back as a row.
        QCOMPARE(PeriodList::read(c, QStringLiteral("light.period"), fields).size(), 2);
        // A field that an entry lacks takes its default, by the entry's own keys and not by its row.
        AutomationConfig gap = ConfigText::of(QStringLiteral(
            "light.period.size=3^light.period.0.id=1^light.period.2.id=3^light.period.2.hours=09"));
        // Entry 1 has no keys and gives no row. Entry 0 lacks its hours and takes "00", while
        // entry 2 keeps "09" although it is the second row.
        QCOMPARE(
            PeriodList::read(gap, QStringLiteral("light.period"), fields, {{QStringLiteral("hours"), "00"}}),
            (QList<QStringList>{{"1", "00"}, {"3", "09"}}));
        // Empty text becomes "00" and a single digit gets a leading zero. "24" passes unchanged
        // and is not turned into "00".
        for (auto [in, out] :
            {std::pair{"", "00"}, {"7", "07"}, {"07", "07"}, {"0", "00"}, {"24", "24"}, {"12", "12"}})
            QCOMPARE(PeriodList::twoDigits(QLatin1String(in)), QLatin1String(out));
    }
};
// A Q_OBJECT class defined in a .cpp file needs its moc output included in that file, or the link
// fails.
TW_TEST_SUITE(TestLighting);
#include "tst_lighting.moc"
