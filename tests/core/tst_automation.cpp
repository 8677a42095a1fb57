/*
 * Checks how settings held as text of key=value pairs joined by ^ are counted, renumbered,
 * converted and prepared for upload, using Qt Test slots that compare whole key sets and not just
 * single values. Most tests build an AutomationConfig with ConfigText::of, apply one or more edits
 * and read the result back through ConfigText::below or map(), so a leftover key fails as surely
 * as a missing one. ClimateRules is tested on top of the same numbered lists, with points that
 * hold entries and net rows of their own. Tests share no configuration, but the edits within one
 * test build on each other, so their order matters.
 */
#include "ClimateRules.h"
#include "CommonInformation.h"
#include "ConfigText.h"
#include "DevicePattern.h"
#include "Dictory.h"
#include "NumberText.h"
#include "Platform.h"
#include "SaveAndApply.h"
#include "TestSuites.h"

namespace {
// Point g of the climate family with a start, n entries and optional extras.
QString point(int g, const QString &start, const QString &extra = {})
{
    // The entry value g * 100 marks where data came from: after a move, a value of 200 under
    // another number still shows that it began as point 2. The separator is added only with a
    // non-empty extra, so the text never ends in a stray ^.
    const QString p = QStringLiteral("rule.1.group.%1.").arg(g);
    return p + QStringLiteral("start=") + start + QLatin1Char('^') + p + QStringLiteral("end=00:00:00^") + p
        + QStringLiteral("rule.size=1^") + p + QStringLiteral("rule.1.value=") + QString::number(g * 100)
        + (extra.isEmpty() ? QString() : QLatin1Char('^') + extra);
}
} // namespace

// Qt Test runs each private slot as a test, except init and the slots ending in _data, which fill
// the table for the slot of the same name. A new column needs a matching QFETCH with the same name
// and type.
class TestAutomation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so static state
    // in CommonInformation does not carry over from one row to the next.
    void init() { CommonInformation::reset(); }

    void countsAndNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("count");
        QTest::newRow("absent") << QString() << false << 0;
        // An empty value after = passes as a number and counts as 0, while a key without = is no
        // number at all. The two must stay apart although both count 0.
        QTest::newRow("empty") << "k=" << true << 0;
        QTest::newRow("bare key") << "k" << false << 0;
        QTest::newRow("whole") << "k=3" << true << 3;
        QTest::newRow("fraction cut") << "k=2.5" << true << 2;
        QTest::newRow("below one") << "k=0.5" << true << 0;
        QTest::newRow("letters") << "k=abc" << false << 0;
        // A negative value is a valid number, but the count stops at 0, so code that loops up to
        // the count does nothing.
        QTest::newRow("negative") << "k=-2" << true << 0;
        QTest::newRow("largest") << "k=2147483647" << true << 2147483647;
        // The fraction is cut and the rest held at the largest int. A plain conversion to int
        // could wrap to a negative count or fail and give 0.
        QTest::newRow("beyond the largest") << "k=3000000000.5" << true << 2147483647;
    }
    void countsAndNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(int, count);
        const AutomationConfig c = ConfigText::of(text);
        QCOMPARE(c.isNumber(QStringLiteral("k")), number);
        QCOMPARE(c.count(QStringLiteral("k")), count);
    }

    void exactScaling_data()
    {
        // The columns are the text typed, how many decimal places to shift, and the text stored.
        // Working on digits matters: as doubles, 1.1 * 100 gives 110.00000000000001 and 2.3 * 100
        // gives 229.99999999999997.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("stored");
        QTest::newRow("tenths") << "25.5" << 1 << "255";
        QTest::newRow("no float noise") << "0.07" << 1 << "0.7";
        QTest::newRow("hundredths") << "1.1" << 2 << "110";
        QTest::newRow("2.3 stays 230") << "2.3" << 2 << "230";
        // Decimals that the shift does not use up are kept, not rounded: 12.34 shifted by one
        // place is 123.4.
        QTest::newRow("places left over") << "12.34" << 1 << "123.4";
        QTest::newRow("empty is 0") << "" << 1 << "0";
        QTest::newRow("negative") << "-3.5" << 1 << "-35";
    }
    void exactScaling()
    {
        QFETCH(QString, typed);
        QFETCH(int, places);
        QFETCH(QString, stored);
        // shift returns an optional, and "none" stands in for a refusal, so a wrongly refused
        // input fails with a readable text instead of reading an empty optional.
        QCOMPARE(NumberText::shift(typed, places).value_or(QStringLiteral("none")), stored);
        // divide must undo shift exactly, so 255 with one place reads 25.5 again. Empty input is
        // the exception: it was stored as 0 and comes back as 0.
        QCOMPARE(NumberText::divide(stored, places), typed.isEmpty() ? QStringLiteral("0") : typed);
        QVERIFY(!NumberText::shift(QStringLiteral("1.2.3"), 1));
        // whole cuts and does not round, so 29.9 gives 29 and not 30.
        QCOMPARE(*NumberText::whole(QStringLiteral("29.9")), QStringLiteral("29"));
        // A peer's number with its fraction cut off, never through a float.
        constexpr qint64 low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
        // Blanks around the number are ignored and the cut goes toward zero, so " -2.5 " gives -2.
        // A number outside low to high gives 0, so 2147483648 is not held at the limit as
        // AutomationConfig::count would do. Exponents are not read either: 1e5 gives 0.
        for (auto [text, n] : {std::pair{"12.7", 12}, {" -2.5 ", -2}, {"2147483647", 2147483647},
                 {"2147483648", 0}, {"1e5", 0}, {"x", 0}, {"", 0}})
            QCOMPARE(NumberText::cutInteger(QLatin1String(text), low, high), n);
    }

    // Minutes and seconds: a typed duration is stored exact, a stored one shown in minutes.
    void minutesAndSeconds_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("shown"); // the stored seconds shown again in minutes
        // 0.27 * 60 must be stored as 16.2; a product of doubles would store 16.200000000000003.
        QTest::newRow("no float noise") << "0.27"
                                        << "16.2"
                                        << "0.27";
        QTest::newRow("worked example") << "1.5"
                                        << "90"
                                        << "1.5";
        QTest::newRow("whole") << "2"
                               << "120"
                               << "2";
        // Here the shown text differs from the typed one: nothing typed is stored as 0, and 0 is
        // shown as 0, not as an empty field.
        QTest::newRow("empty is 0") << ""
                                    << "0"
                                    << "0";
        QTest::newRow("negative") << "-0.5"
                                  << "-30"
                                  << "-0.5";
    }
    void minutesAndSeconds()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, shown);
        QCOMPARE(NumberText::product(minutes, 60).value_or(QStringLiteral("none")), seconds);
        QCOMPARE(NumberText::quotient(seconds, 60), shown);
    }
    // The second case guards old stored data. Dividing 16.200000000000003 by 60 digit by digit
    // would show 0.27000000000000005, yet the user typed 0.27 and must see that again.
    void storedSecondsShownInMinutes()
    {
        // A quotient that never ends is the shortest text of its double.
        QCOMPARE(NumberText::quotient(QStringLiteral("100"), 60), QStringLiteral("1.6666666666666667"));
        // An earlier client's binary product shows as it was typed.
        QCOMPARE(NumberText::quotient(QStringLiteral("16.200000000000003"), 60), QStringLiteral("0.27"));
        // The two directions treat unreadable text differently: quotient hands it back unchanged
        // for display, while product returns nothing, so that it cannot be stored as a number.
        QCOMPARE(NumberText::quotient(QStringLiteral("abc"), 60), QStringLiteral("abc"));
        QVERIFY(!NumberText::product(QStringLiteral("1.2.3"), 60));
    }

    void listDeleteMovesLaterEntriesDown()
    {
        // A NumberedList is a key prefix plus the field names that belong to an entry; numbers
        // start at 1 unless a third argument says otherwise, and the count sits under warn.size.
        // Moves carry only the named fields.
        const NumberedList warn
            = NumberedList::of(QStringLiteral("warn"), {QStringLiteral("type"), QStringLiteral("value")});
        AutomationConfig c = ConfigText::of(QStringLiteral(
            "warn.size=3^warn.1.type=0^warn.1.value=1^warn.2.type=1^warn.2.value=2^warn.3.type=2"));
        // Entry 3 moves to place 2 and brings only its type. If the old warn.2.value stayed, type
        // 2 would be paired with value 2 of the deleted entry.
        c.deleteEntry(warn, 2);
        // Entry 3 lacked a value: none appears at its new place.
        QCOMPARE(ConfigText::below(c, QStringLiteral("warn")),
            QStringLiteral("warn.1.type=0^warn.1.value=1^warn.2.type=2^warn.size=2"));
        // Deleting place 1 twice empties the list, because the second entry has become the first
        // by then. The count key stays with 0 and is not removed.
        c.deleteEntry(warn, 1);
        c.deleteEntry(warn, 1);
        QCOMPARE(ConfigText::below(c, QStringLiteral("warn")), QStringLiteral("warn.size=0"));
        c.deleteEntry(warn, 1); // nothing left to delete
        QCOMPARE(ConfigText::below(c, QStringLiteral("warn")), QStringLiteral("warn.size=0"));
    }

    void listOpenAndAppend()
    {
        const NumberedList l = NumberedList::of(QStringLiteral("l"), {QStringLiteral("a")});
        AutomationConfig c = ConfigText::of(QStringLiteral("l.size=2^l.1.a=x^l.2.a=y"));
        // openEntry shifts the entries from place 1 on up by one and raises the count, but writes
        // no fields. The caller fills the free place, as the next line does with w.
        c.openEntry(l, 1);
        c.set(l.key(1, QStringLiteral("a")), QStringLiteral("w"));
        QCOMPARE(
            ConfigText::below(c, QStringLiteral("l")), QStringLiteral("l.1.a=w^l.2.a=x^l.3.a=y^l.size=3"));
        // appendEntry returns the number of the new entry and raises the count from 3 to 4; its
        // fields are again left to the caller.
        QCOMPARE(c.appendEntry(l).value_or(-1), 4);
        // Lists counted from 0 put their first entry at 0.
        const NumberedList zero = NumberedList::of(QStringLiteral("z"), {QStringLiteral("a")}, 0);
        // With no z.size at all the count is taken as 0. In a list that starts at 0 the size is
        // still a count and not the last number: after places 0 and 1 it is 2, and one delete
        // makes it 1.
        AutomationConfig empty = ConfigText::of({});
        QCOMPARE(empty.appendEntry(zero).value_or(-1), 0);
        QCOMPARE(empty.appendEntry(zero).value_or(-1), 1);
        empty.deleteEntry(zero, 0);
        QCOMPARE(empty.text(QStringLiteral("z.size")), QStringLiteral("1"));
    }

    // A count is only a claim: entries are those present within it, and moves
    // over an absurd count touch only them, exactly as a move over every place would.
    void listsOfAbsurdCounts()
    {
        const NumberedList l
            = NumberedList::of(QStringLiteral("l"), {QStringLiteral("a"), QStringLiteral("b")});
        // Several keys here look like entries but are not: 04 has a leading zero, x is no number,
        // c is not a field of this list, and 2000000001 lies beyond the count. None of them may be
        // listed or moved.
        AutomationConfig c
            = ConfigText::of(QStringLiteral("l.size=2000000000^l.1.a=x^l.2.b=y^l.4.a=z^l.5.a=w^l.04.a=no^l.x."
                                            "a=no^l.3.c=no^l.2000000001.a=out"));
        QCOMPARE(c.entries(l), (QList<int>{1, 2, 4, 5}));
        // Entries 4 and 5 step down to 3 and 4. l.3.c stays where it is, beside the a that arrives
        // at place 3, because c does not belong to the list.
        c.deleteEntry(l, 2);
        QCOMPARE(ConfigText::below(c, QStringLiteral("l")),
            QStringLiteral(
                "l.04.a=no^l.1.a=x^l.2000000001.a=out^l.3.a=z^l.3.c=no^l.4.a=w^l.size=1999999999^l.x.a=no"));
        // Opening place 1 moves entries 1, 3 and 4 to 2, 4 and 5 and restores the count to
        // 2000000000. The gaps between entries keep their width.
        c.openEntry(l, 1);
        QCOMPARE(c.entries(l), (QList<int>{2, 4, 5}));
        QCOMPARE(c.text(QStringLiteral("l.2.a")), QStringLiteral("x"));
        QCOMPARE(c.text(QStringLiteral("l.4.a")), QStringLiteral("z"));
        QCOMPARE(c.text(QStringLiteral("l.size")), QStringLiteral("2000000000"));
        // Entries beyond the count are not the list's.
        AutomationConfig few = ConfigText::of(QStringLiteral("l.size=3^l.1.a=x^l.3.b=y^l.4.a=beyond"));
        QCOMPARE(few.entries(l), (QList<int>{1, 3}));
        // Counted from 0, a size of 99999 covers places 0 to 99998, so both 0 and 7 are within it.
        const NumberedList zero = NumberedList::of(QStringLiteral("z"), {QStringLiteral("a")}, 0);
        QCOMPARE(
            ConfigText::of(QStringLiteral("z.size=99999^z.0.a=x^z.7.a=y")).entries(zero), (QList<int>{0, 7}));
    }

    // The largest count takes no further entry, at the end or inside, and
    // nothing is replaced; a count beyond it is as full and lists its entries.
    void listsAtTheLargestCount_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("largest") << "2147483647";
        QTest::newRow("beyond an int") << "3000000000";
        QTest::newRow("beyond a machine word") << "99999999999999999999";
    }
    void listsAtTheLargestCount()
    {
        QFETCH(QString, size);
        const NumberedList l = NumberedList::of(QStringLiteral("l"), {QStringLiteral("a")});
        // One entry sits at the first place and one at the very last, so a shift upward would push
        // the last number past the int range.
        AutomationConfig full = ConfigText::of(
            QStringLiteral("l.size=") + size + QStringLiteral("^l.1.a=x^l.2147483647.a=last"));
        // The copy of the whole map proves that a refused append or insert changes nothing,
        // neither the count nor a moved field.
        const PropertyMap before = full.map();
        QVERIFY(full.full(l));
        QCOMPARE(full.entries(l), (QList<int>{1, 2147483647}));
        QVERIFY(!full.appendEntry(l));
        QVERIFY(!full.openEntry(l, 1));
        QCOMPARE(full.map(), before);
        // A delete still works and leaves room for one more.
        full.deleteEntry(l, 1);
        // The new count is computed from the count held at the int limit, so even a stored
        // 99999999999999999999 becomes 2147483646. The entry at the last place moves down with it.
        QCOMPARE(full.text(QStringLiteral("l.size")), QStringLiteral("2147483646"));
        QCOMPARE(full.text(QStringLiteral("l.2147483646.a")), QStringLiteral("last"));
        QCOMPARE(full.appendEntry(l).value_or(-1), 2147483647);
        QCOMPARE(full.text(QStringLiteral("l.size")), QStringLiteral("2147483647"));
        // The append reuses the place that the delete has just vacated. It must be empty, or the
        // new entry would begin with the text "last".
        QVERIFY(!full.has(QStringLiteral("l.2147483647.a")));
    }

    // Over every arrangement of gaps, the moves that walk only the entries
    // present leave what a move of every place, one by one, would leave.
    void listMovesOverGapsMatchAMoveOfEveryPlace()
    {
        const NumberedList l
            = NumberedList::of(QStringLiteral("l"), {QStringLiteral("a"), QStringLiteral("b")});
        // The seven bits of present say which of places 1 to 7 exist, giving 128 arrangements,
        // each tried with every k from 1 to 6.
        constexpr int n = 6;
        // Place 7 lies beyond the count: an insert moves into it all the same.
        for (int present = 0; present < (1 << (n + 1)); ++present) {
            // Odd places get fields a and b, even ones only a. Neighbours thus differ in their
            // fields, and a move that leaves the old b behind at its target is caught.
            QString text = QStringLiteral("l.size=%1").arg(n);
            for (int i = 1; i <= n + 1; ++i)
                if (present & (1 << (i - 1)))
                    text += QStringLiteral("^l.%1.a=a%1").arg(i)
                        + (i % 2 ? QStringLiteral("^l.%1.b=b%1").arg(i) : QString());
            // This is the plain move used as the yardstick: each entry goes to i - step, and to is
            // not itself visited. The direction matters, because a place must be read before its
            // neighbour is written over it: upward through the numbers for a delete, downward for
            // an insert.
            const auto everyPlace = [&](AutomationConfig &c, int from, int to, int step) {
                for (int i = from; i != to; i += step)
                    c.moveEntry(l, i, i - step);
            };
            for (int k = 1; k <= n; ++k) {
                AutomationConfig shifted = ConfigText::of(text), walked = ConfigText::of(text);
                // For k = 2 the yardstick clears 2, moves 3 to 6 down to 2 to 5, clears 6 and sets
                // the count to 5. For k = 6 the loop starts at its own end and moves nothing.
                shifted.deleteEntry(l, k);
                walked.removeEntry(l, k);
                everyPlace(walked, k + 1, n + 1, 1);
                walked.removeEntry(l, n);
                walked.set(l.countKey, QString::number(n - 1));
                QVERIFY2(shifted.map() == walked.map(),
                    qPrintable(QStringLiteral("delete %1 of %2").arg(k).arg(text)));

                shifted = ConfigText::of(text);
                walked = ConfigText::of(text);
                // For k = 2 the yardstick moves 6 to 7, then 5 to 6, down to 2 to 3, then clears 2
                // and sets the count to 7. Whatever lay at place 7 is replaced.
                QVERIFY(shifted.openEntry(l, k));
                everyPlace(walked, n, k - 1, -1);
                walked.removeEntry(l, k);
                walked.set(l.countKey, QString::number(n + 1));
                // No data rows name these cases, so the message carries the place and the full
                // starting text needed to repeat a failure.
                QVERIFY2(shifted.map() == walked.map(),
                    qPrintable(QStringLiteral("open %1 of %2").arg(k).arg(text)));
            }
        }
    }

    void storableText()
    {
        QVERIFY(AutomationConfig::storable(QStringLiteral("1号风机")));
        // These characters cannot stand in a value: ^ separates pairs and = separates key from
        // value, so either would be read back as structure. Line breaks are refused as well.
        for (const char *bad : {"a^b", "a=b", "a\nb", "a\rb"})
            QVERIFY2(!AutomationConfig::storable(QString::fromLatin1(bad)), bad);
    }

    void deletingFirstPointMovesTheRestWhole()
    {
        // Point 2 has frequency keys and net control, point 3 neither.
        const QString p2extra
            = QStringLiteral("rule.1.group.2.frequency_enabled=1^rule.1.group.2.frequency_target=250^"
                             "rule.1.group.2.netctl.size=1^rule.1.group.2.netctl.1.id=n1");
        ClimateRules r(ConfigText::of(QStringLiteral("rule.1.groupsize=3^")
            + point(1, "06:00:00", QStringLiteral("rule.1.group.1.frequency_stop=5000")) + QLatin1Char('^')
            + point(2, "08:00:00", p2extra) + QLatin1Char('^') + point(3, "18:00:00")));
        // The point's nested lists and optional keys must move with it. Value 200 at place 1 shows
        // that point 2 arrived, and the missing frequency_stop shows that nothing of the deleted
        // point stayed.
        r.deletePoint(1);
        QCOMPARE(r.points(), 2);
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.1.")),
            QStringLiteral("rule.1.group.1.end=00:00:00^rule.1.group.1.frequency_enabled=1^"
                           "rule.1.group.1.frequency_target=250^rule.1.group.1.netctl.1.id=n1^"
                           "rule.1.group.1.netctl.size=1^rule.1.group.1.rule.1.value=200^"
                           "rule.1.group.1.rule.size=1^rule.1.group.1.start=08:00:00"));
        // Point 3 had neither frequency keys nor net control, so those of the former point 2 must
        // be gone from this place; only value 300 and the basic keys remain.
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.2.")),
            QStringLiteral("rule.1.group.2.end=00:00:00^rule.1.group.2.rule.1.value=300^"
                           "rule.1.group.2.rule.size=1^rule.1.group.2.start=18:00:00"));
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.3.")), QString());
        r.deletePoint(1);
        r.deletePoint(1);
        QCOMPARE(r.config().text(ClimateRules::kGroupSize), QStringLiteral("0"));
        // The prefix ends in a dot, so the groupsize key, which begins with the same letters, is
        // not included. It remains with 0, and the next add starts at place 1 again.
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.")), QString());
        QCOMPARE(r.addPoint(QStringLiteral("07:00:00")), 1);
    }

    void addingPointsInStartOrder_data()
    {
        // place is the number addPoint must return, and starts lists the start times of all points
        // in order afterwards.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("starts");
        QTest::newRow("between") << "07:00:00" << 2 << "06:00:00 07:00:00 08:00:00 18:00:00";
        QTest::newRow("first") << "00:00:00" << 1 << "00:00:00 06:00:00 08:00:00 18:00:00";
        QTest::newRow("last") << "20:00:00" << 4 << "06:00:00 08:00:00 18:00:00 20:00:00";
    }
    void addingPointsInStartOrder()
    {
        QFETCH(QString, start);
        QFETCH(int, place);
        QFETCH(QString, starts);
        ClimateRules r(ConfigText::of(QStringLiteral("rule.1.groupsize=3^")
            + point(1, "06:00:00",
                QStringLiteral("rule.1.group.1.frequency_enabled=1^rule.1.group.1.netctl.size=0"))
            + QLatin1Char('^') + point(2, "08:00:00") + QLatin1Char('^') + point(3, "18:00:00")));
        QVERIFY(!r.startExists(start));
        QCOMPARE(r.addPoint(start), place);
        QStringList got;
        for (int g = 1; g <= r.points(); ++g)
            got << r.start(g).value_or(QStringLiteral("?"));
        QCOMPARE(got.join(QLatin1Char(' ')), starts);
        // addPoint also writes rule.1.dev, which the starting text did not contain.
        QCOMPARE(r.config().text(QStringLiteral("rule.1.dev")), QStringLiteral("1"));
        // The new point is empty: no keys of the point that held its place before.
        QCOMPARE(ConfigText::below(r.config(), ClimateRules::pointKey(place, {})),
            QStringLiteral(
                "rule.1.group.%1.end=00:00:00^rule.1.group.%1.rule.size=0^rule.1.group.%1.start=%2")
                .arg(place)
                .arg(start));
    }

    void addNeverOverwritesAPointWithoutStart()
    {
        ClimateRules r(ConfigText::of(
            QStringLiteral("rule.1.groupsize=2^rule.1.group.1.start=06:00:00^rule.1.group.2.rule.size=1^"
                           "rule.1.group.2.rule.1.value=250")));
        // Point 2 has an entry but no start to compare with. The new point goes in right after
        // 06:00:00 and pushes it to 3, where its value 250 is still found.
        QCOMPARE(r.addPoint(QStringLiteral("12:00:00")), 2);
        QCOMPARE(r.config().text(QStringLiteral("rule.1.group.3.rule.1.value")), QStringLiteral("250"));
        QCOMPARE(r.points(), 3);
        // Without any list the first add takes position 1.
        ClimateRules fresh(ConfigText::of({}));
        QCOMPARE(fresh.addPoint(QStringLiteral("06:00:00")), 1);
        QCOMPARE(fresh.config().text(ClimateRules::kGroupSize), QStringLiteral("1"));
    }

    void copyingPoints()
    {
        const QString extra
            = QStringLiteral("rule.1.group.2.frequency_start=3000^rule.1.group.2.frequency_stop=x^"
                             "rule.1.group.2.netctl.size=1^rule.1.group.2.netctl.1.name=内网");
        const QString base = QStringLiteral("rule.1.groupsize=3^") + point(1, "06:00:00") + QLatin1Char('^')
            + point(2, "08:00:00", extra) + QLatin1Char('^') + point(3, "18:00:00");
        // Earlier than all: the source moves up to 3 on the way and is read from there.
        ClimateRules r(ConfigText::of(base));
        // Inserting at 1 shifts 08:00:00 from 2 to 3, and place 2 then holds the 06:00:00 point.
        // Reading the source by its old number would copy value 100 instead of 200.
        QCOMPARE(r.copyPointAs(2, QStringLiteral("05:00:00")), 1);
        QCOMPARE(r.points(), 4);
        QCOMPARE(ConfigText::below(r.config(), ClimateRules::pointKey(1, {})),
            QStringLiteral(
                "rule.1.group.1.end=00:00:00^rule.1.group.1.frequency_start=3000^"
                "rule.1.group.1.netctl.1.name=内网^rule.1.group.1.netctl.size=1^"
                "rule.1.group.1.rule.1.value=200^rule.1.group.1.rule.size=1^rule.1.group.1.start=05:00:00"));
        QCOMPARE(r.start(3), QStringLiteral("08:00:00"));
        // frequency_stop held x, which is no number, and it is gone both from the copy and from
        // the source at its new place. The numeric frequency_start is carried over.
        QVERIFY(!r.config().has(QStringLiteral("rule.1.group.3.frequency_stop")));
        // Right after its own start: the source stays and the copy takes the next place.
        ClimateRules next(ConfigText::of(base));
        // The new place 3 lies behind the source, so the source keeps its number and only 18:00:00
        // moves, from 3 to 4.
        QCOMPARE(next.copyPointAs(2, QStringLiteral("09:00:00")), 3);
        QCOMPARE(next.start(2), QStringLiteral("08:00:00"));
        QCOMPARE(next.start(4), QStringLiteral("18:00:00"));
        QCOMPARE(next.config().text(QStringLiteral("rule.1.group.3.netctl.1.name")), QStringLiteral("内网"));
    }

    void temperatureEntriesStayOrdered()
    {
        ClimateRules r(ConfigText::of({}));
        const auto entry = [](const char *v) {
            return ClimateRules::Entry{QStringLiteral("P"), QLatin1String(v), "0", "0", "0"};
        };
        // Values are read by place from 1 up to the stored size, so a wrong count or a gap shows
        // as a missing or blank item.
        const auto values = [&r] {
            QStringList out;
            for (int i = 1; i <= r.config().count(QStringLiteral("rule.1.group.1.rule.size")); ++i)
                out << r.config().text(QStringLiteral("rule.1.group.1.rule.%1.value").arg(i));
            return out.join(QLatin1Char(' '));
        };
        using R = ClimateRules::EntryResult;
        QCOMPARE(r.addEntry(1, entry("250")), R::Done);
        QCOMPARE(r.addEntry(1, entry("150")), R::Done);
        QCOMPARE(r.addEntry(1, entry("200")), R::Done);
        QCOMPARE(values(), QStringLiteral("150 200 250"));
        // Duplicates are judged on the stored value.
        QCOMPARE(r.addEntry(1, entry("150.0")), R::Duplicate);
        // 150.5 is no duplicate of 150. It takes place 2, as deleting place 2 and getting the old
        // list back proves.
        QCOMPARE(r.addEntry(1, entry("150.5")), R::Done);
        r.deleteEntry(1, 2);
        QCOMPARE(values(), QStringLiteral("150 200 250"));
        // A changed value changes the place too: 150 at place 1 becomes 300 and ends up at 3,
        // while 200 and 250 move down.
        QCOMPARE(r.updateEntry(1, 1, entry("300")), R::Done);
        QCOMPARE(values(), QStringLiteral("200 250 300"));
        QCOMPARE(r.updateEntry(1, 3, entry("100")), R::Done);
        QCOMPARE(values(), QStringLiteral("100 200 250"));
        // Entry 2 holds 200 and would become equal to entry 3, so the change is refused.
        QCOMPARE(r.updateEntry(1, 2, entry("250")), R::Duplicate);
        ClimateRules::Entry same = entry("200");
        same.standardwet = QStringLiteral("600");
        // An entry is not a duplicate of itself: keeping 200 while changing another field must
        // succeed.
        QCOMPARE(r.updateEntry(1, 2, same), R::Done);
        QCOMPARE(r.config().text(QStringLiteral("rule.1.group.1.rule.2.standardwet")), QStringLiteral("600"));
        r.deleteEntry(1, 1);
        r.deleteEntry(1, 1);
        r.deleteEntry(1, 1);
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.1.")),
            QStringLiteral("rule.1.group.1.rule.size=0"));
    }

    // Under a count of two thousand million, edits walk only the entries and
    // points present, and leave them as a move of every place would.
    void climateEditsUnderAnAbsurdCount()
    {
        const QString e = QStringLiteral("rule.1.group.2.rule.");
        // point() already writes rule.size=1 for point 2, and the text after it gives the same key
        // again. The later one counts, as the size of 2000000001 after a single add shows. Place 2
        // of its entries is left empty on purpose.
        ClimateRules r(ConfigText::of(QStringLiteral("rule.1.groupsize=2000000000^") + point(1, "06:00:00")
            + QLatin1Char('^') + point(2, "12:00:00")
            + QStringLiteral("^rule.1.group.2.rule.size=2000000000^rule.1.group.2.rule.3.value=250^"
                             "rule.1.group.2.rule.3.dev=P3^rule.1.group.2.netctl.size=2000000000^"
                             "rule.1.group.2.netctl.5.id=n5^")
            + point(3, "18:00:00")));
        const auto entry = [](const char *v) {
            return ClimateRules::Entry{QStringLiteral("P"), QLatin1String(v), "0", "0", "0"};
        };
        // Each item is shown as place:value, so gaps between the places stay visible, which a
        // plain list of values would hide.
        const auto values = [&] {
            QStringList out;
            const NumberedList list = ClimateRules::entries(2);
            for (int n : r.config().entries(list))
                out << QStringLiteral("%1:%2").arg(n).arg(
                    r.config().text(list.key(n, QStringLiteral("value"))));
            return out.join(QLatin1Char(' '));
        };
        using R = ClimateRules::EntryResult;
        QCOMPARE(values(), QStringLiteral("1:200 3:250"));
        QCOMPARE(r.addEntry(2, entry("250")), R::Duplicate);
        // 220 goes directly behind 200 at place 2, although that place was already empty. The
        // entry at 3 still moves to 4, as it would if every place were shifted.
        QCOMPARE(r.addEntry(2, entry("220")), R::Done);
        QCOMPARE(values(), QStringLiteral("1:200 2:220 4:250"));
        QCOMPARE(r.config().text(e + QStringLiteral("4.dev")), QStringLiteral("P3"));
        QVERIFY(!r.config().has(e + QStringLiteral("3.dev")));
        QCOMPARE(r.config().text(e + QStringLiteral("size")), QStringLiteral("2000000001"));
        // The entry leaves place 4 and goes in before 200, which pushes 200 and 220 up by one and
        // gives 1:100 2:200 3:220.
        QCOMPARE(r.updateEntry(2, 4, entry("100")), R::Done);
        QCOMPARE(values(), QStringLiteral("1:100 2:200 3:220"));
        // The changed entry is placed behind the last smaller entry present, at 3, and not at the
        // far end that the count claims.
        QCOMPARE(r.updateEntry(2, 1, entry("300")), R::Done);
        QCOMPARE(values(), QStringLiteral("1:200 2:220 3:300"));
        r.deleteEntry(2, 1);
        QCOMPARE(values(), QStringLiteral("1:220 2:300"));
        // One add and one delete cancel out, and the two updates leave the count alone.
        QCOMPARE(r.config().text(e + QStringLiteral("size")), QStringLiteral("2000000000"));

        // Points: an add and a copy find their place among the points present.
        QCOMPARE(r.addPoint(QStringLiteral("09:00:00")), 2);
        QCOMPARE(r.start(3), QStringLiteral("12:00:00"));
        QCOMPARE(r.config().text(QStringLiteral("rule.1.group.3.netctl.5.id")), QStringLiteral("n5"));
        QCOMPARE(r.config().text(QStringLiteral("rule.1.group.3.rule.2.value")), QStringLiteral("300"));
        QCOMPARE(r.start(4), QStringLiteral("18:00:00"));
        // The copy lands behind 18:00:00 at place 5, next to the last point present. Its entries
        // and net rows come along even though both lists carry gaps.
        QCOMPARE(r.copyPointAs(3, QStringLiteral("20:00:00")), 5);
        QCOMPARE(r.config().text(QStringLiteral("rule.1.group.5.rule.2.value")), QStringLiteral("300"));
        QCOMPARE(r.config().text(QStringLiteral("rule.1.group.5.netctl.5.id")), QStringLiteral("n5"));
        QCOMPARE(r.config().text(ClimateRules::kGroupSize), QStringLiteral("2000000002"));
        // Deleting 12:00:00 moves 18:00:00 to 3 and 20:00:00 to 4. The 18:00:00 point has no net
        // rows, so the key netctl.5.id must vanish from place 3.
        r.deletePoint(3);
        QStringList starts;
        for (int g : r.config().entries(ClimateRules::pointList()))
            starts << QStringLiteral("%1 %2").arg(g).arg(r.start(g).value_or(QString()));
        QCOMPARE(starts, (QStringList{"1 06:00:00", "2 09:00:00", "3 18:00:00", "4 20:00:00"}));
        QCOMPARE(r.config().text(ClimateRules::kGroupSize), QStringLiteral("2000000001"));
        QVERIFY(!r.config().has(QStringLiteral("rule.1.group.3.netctl.5.id")));
        QVERIFY(r.startExists(QStringLiteral("20:00:00")) && !r.startExists(QStringLiteral("12:00:00")));

        // At the largest count nothing is added, and nothing replaced.
        r.config().set(ClimateRules::kGroupSize, QStringLiteral("2147483647"));
        // The last five characters of e are "rule.", so this sets the entry count of point 2. Both
        // counts are now at the limit, which lets the next lines test points and entries together.
        r.config().set(e.left(e.size() - 5) + QStringLiteral("rule.size"), QStringLiteral("2147483647"));
        const PropertyMap before = r.config().map();
        QVERIFY(r.full());
        // Points are numbered from 1, so a result of 0 means that none was added.
        QCOMPARE(r.addPoint(QStringLiteral("07:00:00")), 0);
        QCOMPARE(r.copyPointAs(1, QStringLiteral("07:00:00")), 0);
        QCOMPARE(r.addEntry(2, entry("50")), R::Full);
        QCOMPARE(r.config().map(), before);
    }

    void netRowsRewriteWhole()
    {
        ClimateRules r(ConfigText::of(
            QStringLiteral("rule.1.group.1.netctl.size=3^rule.1.group.1.netctl.1.id=a^"
                           "rule.1.group.1.netctl.1.start_temp=253^rule.1.group.1.netctl.2.id=b^"
                           "rule.1.group.1.netctl.3.id=c")));
        // Net rows are edited as a whole list: read them, change the list, write it back.
        // writeNets numbers the rows anew from 1.
        auto rows = r.readNets(1);
        QCOMPARE(rows.size(), 3);
        rows.removeFirst();
        // Only the removed row had start_temp. It must not remain at place 1, or row b would take
        // over the temperature of row a.
        r.writeNets(1, rows);
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.1.")),
            QStringLiteral(
                "rule.1.group.1.netctl.1.id=b^rule.1.group.1.netctl.2.id=c^rule.1.group.1.netctl.size=2"));
        r.writeNets(1, {});
        QCOMPARE(ConfigText::below(r.config(), QStringLiteral("rule.1.group.1.")),
            QStringLiteral("rule.1.group.1.netctl.size=0"));
    }

    void patternEncodesAndDecodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        // A pattern has one character for each of 32 slots. In position slots Z means not selected
        // and any other character selects; in the remaining slots 1 is on and anything else is
        // written as 0.
        const QString none = QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000");
        QTest::newRow("nothing selected") << QString() << none;
        QTest::newRow("A is step 10") << "00AZ000Z0ZZ0000ZZZ00000000000000"
                                      << "00AZ000Z0ZZ0000ZZZ00000000000000";
        QTest::newRow("0 in a position slot selects") << "000Z000Z0ZZ0000ZZZ00000000000000"
                                                      << "000Z000Z0ZZ0000ZZZ00000000000000";
        // The same x is treated in two ways: in on/off slot 1 it becomes 0, in position slot 8 it
        // is kept, as are Q and 5 in slots 3 and 4.
        QTest::newRow("other characters") << "x1Q5xxxxxxxxxxxxxxxxxxxxx"
                                          << "01Q5000x0xx0000xxx00000000000000";
        QTest::newRow("short pattern: the rest off") << "11"
                                                     << "11ZZ000Z0ZZ0000ZZZ00000000000000";
        QTest::newRow("long pattern cut") << none + "1111" << none;
        // Slots 7, 9, 14, 15 and 26 to 32 have no control in this editor, so a stored 1 there is
        // written back as 0.
        QTest::newRow("slots without controls stay 0") << "11111111111111111111111111111111"
                                                       << "11111101011110011111111110000000";
    }
    void patternEncodesAndDecodes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        DevicePattern d(DevicePattern::Editor::Climate, HouseTypeString(), 0);
        // A previous entry's states never leak into a shorter pattern.
        d.decode(QStringLiteral("11AA11111AA11111AAA111111"));
        d.decode(stored);
        QCOMPARE(d.encode(), written);
    }

    void patternPositionsAndCaptions()
    {
        HouseTypeString names;
        names.name_devices[QStringLiteral("16")] = QStringLiteral("备用网");
        DevicePattern d(DevicePattern::Editor::Climate, names, HouseType::TORVANE);
        QCOMPARE(d.at(3).caption, QStringLiteral("侧窗"));
        QCOMPARE(d.at(10).caption, QStringLiteral("内网"));
        QCOMPARE(d.at(11).caption, QStringLiteral("外网"));
        QVERIFY(!d.at(17).enabled);
        QVERIFY(d.at(16).enabled); // spare by its built-in caption, yet never tested
        QVERIFY(d.at(18).enabled);
        QVERIFY(!d.at(12).visible && !d.at(13).visible);
        QVERIFY(!d.at(7).present && !d.at(9).present);
        QCOMPARE(d.at(3).position, DevicePattern::kUninvolved);
        // Slots are numbered from 1 while characters count from 0, so the 7 at index 2 belongs to
        // slot 3. The checks on encode().at(2) below rely on the same offset.
        d.decode(QStringLiteral("0070"));
        QCOMPARE(d.at(3).position, QStringLiteral("7"));
        d.click(3, false);
        QCOMPARE(d.at(3).position, DevicePattern::kUninvolved);
        // While the slot is unselected its position shows as uninvolved, and a choice made then is
        // neither encoded nor remembered: selecting it again brings back 7, not 4.
        d.choose(3, QStringLiteral("4"));
        QCOMPARE(d.encode().at(2), QLatin1Char('Z')); // chosen while unselected
        d.click(3, true);
        QCOMPARE(d.at(3).position, QStringLiteral("7")); // the remembered one
        QCOMPARE(d.encode().at(2), QLatin1Char('7'));
        d.click(17, true); // a spare slot cannot be changed
        QVERIFY(!d.at(17).selected);
    }

    void patternExclusionInQuillet()
    {
        DevicePattern d(DevicePattern::Editor::Climate, HouseTypeString(), HouseType::QUILLET);
        d.decode(QStringLiteral("000001000000000000100000")); // slots 6 and 19: decoding keeps both
        QVERIFY(d.at(6).selected && d.at(19).selected);
        // The exclusion works on a click, not on decoding: selecting 13 clears 6 and 19. Taking 13
        // back does not restore them, so all three can be off.
        d.click(13, true);
        QVERIFY(d.at(13).selected && !d.at(6).selected && !d.at(19).selected);
        d.click(13, false);
        QVERIFY(!d.at(13).selected && !d.at(6).selected && !d.at(19).selected);
        // Exclusion depends on the editor as well as the house type: with the same house, the
        // constraint editor does not have it.
        DevicePattern constraint(DevicePattern::Editor::Constraint, HouseTypeString(), HouseType::QUILLET);
        QVERIFY(!constraint.exclusive());
        QCOMPARE(
            DevicePattern::controlName(8, DevicePattern::Editor::Constraint), QStringLiteral("keep_warm"));
        QCOMPARE(
            DevicePattern::controlName(14, DevicePattern::Editor::TriggerJob), QStringLiteral("inner_light"));
    }

    void pointsWithoutRulesBlockTheUpload_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("blocks");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("zero") << "0" << true;
        // The size is judged as a cut count, so 0.5 becomes 0 and blocks, while 2.5 counts as 2
        // and passes.
        QTest::newRow("half") << "0.5" << true;
        QTest::newRow("letters") << "x" << true;
        QTest::newRow("two and a half") << "2.5" << false;
    }
    void pointsWithoutRulesBlockTheUpload()
    {
        QFETCH(QString, size);
        QFETCH(bool, blocks);
        QString text = QStringLiteral("rule.1.groupsize=1^rule.1.group.1.start=06:00:00");
        // A null size leaves the key out altogether; an empty but non-null one would add the key
        // with no value.
        if (!size.isNull())
            text += QStringLiteral("^rule.1.group.1.rule.size=") + size;
        const auto message = SaveAndApply::pointWithoutRules(ConfigText::of(text));
        QCOMPARE(bool(message), blocks);
        if (blocks)
            QVERIFY(message->startsWith(QStringLiteral("温湿度设定中的[06:00:00]时间点没有设定规则")));
        // With no groupsize there are no points to check, so a configuration without climate rules
        // must not be blocked.
        QVERIFY(!SaveAndApply::pointWithoutRules(ConfigText::of(QStringLiteral("a=1"))));
    }

    void cleanUpAndStamps()
    {
        AutomationConfig c = ConfigText::of(
            QStringLiteral("rule.1.groupsize=1^rule.1.group.1.netctl.size=^"
                           "rule.1.group.1.frequency_target=abc^rule.1.group.1.frequency_stop^"
                           "rule.1.group.1.frequency_start=3000^rule.1.group.2.frequency_start=x"));
        // Of point 1's frequency keys, the unreadable target and the bare stop are removed and the
        // numeric start stays. Point 2 lies beyond the groupsize of 1 and is left alone,
        // unreadable value included.
        SaveAndApply::cleanUp(c);
        QCOMPARE(ConfigText::below(c, QStringLiteral("rule.1.group.")),
            QStringLiteral("rule.1.group.1.frequency_start=3000^rule.1.group.1.netctl.size=^"
                           "rule.1.group.2.frequency_start=x"));
        // A numeric version goes up by one, so 7 becomes 8; a missing or unreadable one becomes 2.
        for (auto [stored, stamped] : {std::pair{"", "2"}, {"version=7", "8"}, {"version=abc", "2"}}) {
            AutomationConfig v = ConfigText::of(QLatin1String(stored));
            SaveAndApply::stamp(v);
            QCOMPARE(v.text(QStringLiteral("version")), QLatin1String(stamped));
            QCOMPARE(v.text(QStringLiteral("size")), QStringLiteral("8"));
        }
    }

    void storeSortsByCharacterCode()
    {
        // The order follows whole key=value texts, not keys alone: a.b=1 comes before a=2 because
        // a dot has a lower code than =. Capitals come before small letters, and group 10 before
        // group 2, since digits are compared one by one.
        AutomationConfig c = ConfigText::of(
            QStringLiteral("rule.1.group.2.start=b^rule.1.group.10.start=a^a.b=1^a=2^B=3^bare"));
        Properties store;
        SaveAndApply::rebuild(store, c.ptr());
        QCOMPARE(store.readToString(),
            QStringLiteral("B=3^a.b=1^a=2^bare^rule.1.group.10.start=a^rule.1.group.2.start=b"));
    }

    void replyMessages_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("detailed");
        QTest::newRow("ok") << "ok"
                            << "更新成功";
        // Only the exact text ok is a success. Capitals or a trailing blank make it a failure, and
        // the reply is then shown as received.
        QTest::newRow("capitals") << "OK"
                                  << "更新失败:OK";
        QTest::newRow("trailing blank") << "ok "
                                        << "更新失败:ok ";
        // The leading word error is dropped from the message, but the blank after it stays, hence
        // the space behind the colon.
        QTest::newRow("long text") << "error disk full"
                                   << "更新失败: disk full";
        QTest::newRow("empty") << ""
                               << "更新失败:";
    }
    void replyMessages()
    {
        QFETCH(QString, reply);
        QFETCH(QString, detailed);
        QCOMPARE(SaveAndApply::replyMessage(reply, true), detailed);
        // Without details the same test for ok decides, but the reply text itself is left out.
        QCOMPARE(SaveAndApply::replyMessage(reply, false),
            reply == QLatin1String("ok") ? QStringLiteral("更新成功") : QStringLiteral("更新失败"));
    }
};
// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header; without it the meta-object code would be missing at link time.
TW_TEST_SUITE(TestAutomation);
#include "tst_automation.moc"
