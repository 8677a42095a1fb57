/*
 * Checks trigger-job lists held as numbered "triggerjob.N." keys, the number forms of their
 * settings, and the device pattern editor. The list tests turn literal text into an
 * AutomationConfig, call a TriggerJobs function and compare its result or the keys left under a
 * prefix. Positions count from 1, in the lists and in the pattern alike. The pattern tests are
 * sequences: decode loads a state, click and choose change it, and what switching on restores
 * depends on the steps before.
 */
#include "DevicePattern.h"
#include "Platform.h"
#include "TestSuites.h"
#include "TriggerJobs.h"

using namespace TriggerJobs;

namespace {
AutomationConfig configOf(const QString &text)
{
    return AutomationConfig(PropertiesText::map(PropertiesText::lines(text, QLatin1Char('^'))));
}
// Walks the map in key order, so expected texts list id before period and put "triggerjob.size"
// behind the numbered jobs. A "=" is written even for a null value.
QString keysBelow(const AutomationConfig &c, const QString &prefix)
{
    QStringList out;
    for (auto it = c.ptr()->cbegin(); it != c.ptr()->cend(); ++it)
        if (it.key().startsWith(prefix))
            out << it.key() + QLatin1Char('=') + it.value();
    return out.join(QLatin1Char('^'));
}
} // namespace

// The trigger-job tables and list rules, without a screen.
class TestTriggerJobs : public QObject {
    Q_OBJECT
private slots:
    void keySet()
    {
        // 11 job fields, 57 condition keys and 16 as-if keys.
        QCOMPARE(list().fields.size(), 84);
        // removeDuplicates works on this copy and returns how many entries it removed; 0 proves
        // that no key occurs twice.
        QStringList fields = list().fields;
        QCOMPARE(fields.removeDuplicates(), 0);
        QVERIFY(list().fields.contains(QStringLiteral("max_temp_diff.value")));
        QVERIFY(list().fields.contains(QStringLiteral("keep_as_warm.value")));
        QVERIFY(!list().fields.contains(QStringLiteral("rainsnow.begin_value")));
        QCOMPARE(conditions()[1].name, "max_temp_diff");
        QCOMPARE(conditions()[14].name, "rainsnow");
    }

    void listing()
    {
        // The announced size is an upper limit, and counting stops at the first position without
        // an id key: size 3 with jobs 1 and 3 lists one. A size of 2.9 is cut to 2 and "x" counts
        // as 0. An id that is present but empty still counts as a job.
        const struct {
            const char *text;
            int listed;
        } cases[] = {
            {"", 0},
            {"triggerjob.size=3^triggerjob.1.id=5^triggerjob.3.id=7", 1},
            {"triggerjob.size=2.9^triggerjob.1.id=5^triggerjob.2.id=6^triggerjob.3.id=7", 2},
            {"triggerjob.size=x^triggerjob.1.id=5", 0},
            {"triggerjob.size=1^triggerjob.1.id=", 1},
        };
        for (const auto &c : cases)
            QCOMPARE(listed(configOf(QLatin1String(c.text))), c.listed);
        const auto two = configOf(
            QStringLiteral("triggerjob.size=3^triggerjob.1.id=07^triggerjob.2.id=7^triggerjob.3.id=07"));
        // Ids compare as text, so "07" and "7" are different jobs, and every position holding the
        // id is returned.
        QCOMPARE(positionsOf(two, QStringLiteral("07")), (QList<int>{1, 3}));
        QCOMPARE(positionsOf(two, QStringLiteral("7")), (QList<int>{2}));
    }

    void deleteMovesWholeJobs()
    {
        auto c = configOf(QStringLiteral("triggerjob.size=3^triggerjob.1.id=1^triggerjob.1.period=60^"
                                         "triggerjob.2.id=2^triggerjob.2.period=90^triggerjob.2.temp.on=1^"
                                         "triggerjob.3.id=3^triggerjob.3.name=c^other=x"));
        // The second number is the current size. Jobs 2 and 3 move down by one, and each must
        // clear its target first: job 3 has no period, so the 90 of job 2 must not stay behind at
        // position 2.
        remove(c, 1, 3);
        QCOMPARE(keysBelow(c, QStringLiteral("triggerjob.")),
            QStringLiteral("triggerjob.1.id=2^triggerjob.1.period=90^triggerjob.1.temp.on=1^"
                           "triggerjob.2.id=3^triggerjob.2.name=c^triggerjob.size=2"));
        QCOMPARE(c.text(QStringLiteral("other")), QStringLiteral("x"));
        remove(c, 2, 2);
        QCOMPARE(keysBelow(c, QStringLiteral("triggerjob.")),
            QStringLiteral(
                "triggerjob.1.id=2^triggerjob.1.period=90^triggerjob.1.temp.on=1^triggerjob.size=1"));
    }

    void positionOnController()
    {
        const QString held
            = QStringLiteral("triggerjob.size=3^triggerjob.1.id=4^triggerjob.2.id=9^triggerjob.3.id=4");
        QCOMPARE(positionIn(held, QStringLiteral("9"), 1), std::optional<int>(2));
        // The id 4 stands at positions 1 and 3. The suggested position wins if it holds the id;
        // position 2 holds 9, so the next call falls back to the first match.
        QCOMPARE(positionIn(held, QStringLiteral("4"), 3), std::optional<int>(3));
        QCOMPARE(positionIn(held, QStringLiteral("4"), 2), std::optional<int>(1));
        QCOMPARE(positionIn(held, QStringLiteral("5"), 1), std::nullopt);
        QCOMPARE(positionIn(QString(), QStringLiteral("4"), 1), std::nullopt);
    }

    void scaling()
    {
        // In binary floating point 0.29 times 100 lies just below 29, so plain cutting would store
        // 28. Tenths are cut, not rounded: 25.36 becomes 253. HundredthsExact keeps a remaining
        // fraction, as 0.005 becomes 0.5. An empty entry is stored as 0 except in AsEntered, which
        // leaves it empty.
        const struct {
            Form form;
            const char *typed, *stored;
        } cases[] = {
            {Form::Hundredths, "0.29", "29"},
            {Form::Hundredths, "4.35", "435"},
            {Form::Tenths, "25.36", "253"},
            {Form::Tenths, "0.07", "0"},
            {Form::Tenths, "", "0"},
            {Form::HundredthsExact, "1.1", "110"},
            {Form::HundredthsExact, "0.005", "0.5"},
            {Form::HundredthsExact, "", "0"},
            {Form::AsEntered, "900", "900"},
            {Form::AsEntered, "", ""},
        };
        for (const auto &c : cases)
            QCOMPARE(store(c.form, QLatin1String(c.typed)), QLatin1String(c.stored));
        QCOMPARE(show(Form::Tenths, QStringLiteral("255")), QStringLiteral("25.5"));
        QCOMPARE(show(Form::Tenths, QStringLiteral("250")), QStringLiteral("25"));
        QCOMPARE(show(Form::HundredthsExact, QStringLiteral("110")), QStringLiteral("1.1"));
        QCOMPARE(show(Form::AsEntered, QStringLiteral("1000")), QStringLiteral("1000"));
        // Bounds compare as numbers, not as text.
        QVERIFY(bound(QStringLiteral("900")) < bound(QStringLiteral("1000")));
        QCOMPARE(bound(QString()), 0.0);
    }

    void asIfValues()
    {
        // Accepted are whole numbers from 0 to 10 in their plain form; a leading zero or space is
        // enough to be refused.
        for (const char *ok : {"0", "3", "9", "10"})
            QVERIFY2(asIfValue(QString::fromLatin1(ok)), ok);
        for (const char *no : {"", "Z", "A", "11", "05", "2.5", "-1", " 3"})
            QVERIFY2(!asIfValue(QString::fromLatin1(no)), no);
        QVERIFY(!asIfValue(std::nullopt));
    }

    void triggerEditorRemembersOnSwitchOff()
    {
        DevicePattern p(DevicePattern::Editor::TriggerJob, HouseTypeString(), 0);
        // Loaded at 5, off and on again: 5. Loaded as Z and switched on: 0.
        p.decode(QStringLiteral("005Z"));
        // Device 3 is the third character, 5. Switching off replaces it with kUninvolved, so the 5
        // has to be remembered elsewhere to come back.
        p.click(3, false);
        QCOMPARE(p.at(3).position, DevicePattern::kUninvolved);
        p.click(3, true);
        QCOMPARE(p.at(3).position, QStringLiteral("5"));
        p.click(4, true);
        QCOMPARE(p.at(4).position, QStringLiteral("0"));
        // A position chosen while on comes back after off and on.
        p.choose(4, QStringLiteral("7"));
        p.click(4, false);
        p.click(4, true);
        QCOMPARE(p.at(4).position, QStringLiteral("7"));
        QCOMPARE(p.encode().left(4), QStringLiteral("0057"));
        // A short pattern leaves nothing of the one before.
        p.decode(QStringLiteral("11"));
        // Devices 3 and 4 held 5 and 7 before; now both are Z. Positions that the text does not
        // reach take their defaults, and the result is again 32 characters long.
        QCOMPARE(p.encode(), QStringLiteral("11ZZ000Z0ZZ0000ZZZ00000000000000"));
        // In that house type water curtain 2 and circulation fans 2 and 3
        // exclude each other on a touch, not on a load.
        DevicePattern q(DevicePattern::Editor::TriggerJob, HouseTypeString(), HouseType::QUILLET);
        q.decode(QStringLiteral("000001000000000000100"));
        QVERIFY(q.at(6).selected && q.at(19).selected);
        // Loading has left 6 and 19 on together; switching on 13 by a click is what turns both
        // off.
        q.click(13, true);
        QVERIFY(!q.at(6).selected && q.at(13).selected && !q.at(19).selected);
        // The climate editor still remembers what it decoded.
        DevicePattern climate(DevicePattern::Editor::Climate, HouseTypeString(), 0);
        climate.decode(QStringLiteral("006"));
        climate.click(3, false);
        // Chosen while the device is off, the 2 does not replace the remembered 6 in this editor.
        climate.choose(3, QStringLiteral("2"));
        climate.click(3, true);
        QCOMPARE(climate.at(3).position, QStringLiteral("6"));
    }
};
TW_TEST_SUITE(TestTriggerJobs);
#include "tst_triggerjobs.moc"
