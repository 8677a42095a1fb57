/*
 * Keeps the climate time points as numbered key groups, ordered by start, each with its own
 * temperature entries in ascending value order. Because the number is part of every key name, an
 * insert or delete is a renumbering: the method finds the place, has config_ shift the neighbours,
 * then fills or clears the number left over. Shifts of whole points are given pointMoves(), so
 * that nested entries and nets travel with their point. The point count is written after the
 * shift, which still works with the old one.
 */
#include "ClimateRules.h"

#include <algorithm>

const QString ClimateRules::kGroupSize = QStringLiteral("rule.1.groupsize");
const QString ClimateRules::kDefaultEnd = QStringLiteral("00:00:00");
const QStringList ClimateRules::kFrequencyKeys = {QStringLiteral("frequency_enabled"),
    QStringLiteral("frequency_direction"), QStringLiteral("frequency_target"),
    QStringLiteral("frequency_start"), QStringLiteral("frequency_stop")};
const QStringList ClimateRules::kEntryFields = {QStringLiteral("dev"), QStringLiteral("value"),
    QStringLiteral("cancelvalue"), QStringLiteral("standardwet"), QStringLiteral("wetcancelvalue")};
const QStringList ClimateRules::kNetFields
    = {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("forward"), QStringLiteral("backward"),
        QStringLiteral("start_temp"), QStringLiteral("end_temp"), QStringLiteral("target_temp"),
        QStringLiteral("cancel_temp"), QStringLiteral("direct"), QStringLiteral("step"),
        QStringLiteral("check_seconds"), QStringLiteral("breaktime")};

namespace {
const QString kStart = QStringLiteral("start");
const QString kEnd = QStringLiteral("end");
const QString kRuleSize = QStringLiteral("rule.size");
const QString kNetSize = QStringLiteral("netctl.size");
} // namespace

ClimateRules::ClimateRules(AutomationConfig config) : config_(std::move(config)) { }

// Gives, for example, "rule.1.group.2.start" for point 2 and field "start".
QString ClimateRules::pointKey(int g, const QString &field)
{
    return QStringLiteral("rule.1.group.") + QString::number(g) + QLatin1Char('.') + field;
}

// Lists only the keys that lie directly under a point. The nested entries and nets are not among
// them, which is why shifts over this list also need pointMoves().
NumberedList ClimateRules::pointList()
{
    return {QStringLiteral("rule.1.group"), kGroupSize,
        QStringList{kStart, kEnd, kRuleSize, kNetSize} + kFrequencyKeys, 1};
}

NumberedList ClimateRules::entries(int g)
{
    return {QStringLiteral("rule.1.group.%1.rule").arg(g), pointKey(g, kRuleSize), kEntryFields, 1};
}

NumberedList ClimateRules::nets(int g)
{
    return {QStringLiteral("rule.1.group.%1.netctl").arg(g), pointKey(g, kNetSize), kNetFields, 1};
}

void ClimateRules::removePoint(int g)
{
    // The nested lists are walked by counts stored in the point itself, so their entries must go
    // before the count keys are removed at the end.
    const NumberedList e = entries(g), n = nets(g);
    for (int r : config_.entries(e))
        config_.removeEntry(e, r);
    for (int k : config_.entries(n))
        config_.removeEntry(n, k);
    for (const QString &f : kFrequencyKeys)
        config_.remove(pointKey(g, f));
    for (const QString &f : {kStart, kEnd, kRuleSize, kNetSize})
        config_.remove(pointKey(g, f));
}

// s and t must differ, since t is emptied before s is read. The keys of s are copied and mostly
// stay; the next step of a shift clears them when s becomes its target, and deletePoint clears the
// last point itself.
void ClimateRules::movePoint(int s, int t)
{
    removePoint(t);
    // The net count is left out here because it is copied below only if it is a number.
    for (const QString &f : {kStart, kEnd, kRuleSize})
        config_.copy(pointKey(s, f), pointKey(t, f));
    const NumberedList es = entries(s), ns = nets(s);
    config_.copyEntries(es, entries(t), config_.size(es));
    config_.copyEntries(ns, nets(t), config_.size(ns));
    for (const QString &f : kFrequencyKeys + QStringList{kNetSize}) {
        if (config_.isNumber(pointKey(s, f))) {
            config_.copy(pointKey(s, f), pointKey(t, f));
        } else {
            config_.remove(pointKey(t, f));
            config_.remove(pointKey(s, f));
        }
    }
}

void ClimateRules::copyPoint(int q, int s, const QString &start, const QString &end)
{
    // Emptying q first keeps old entries from surviving when s has fewer of them; q must therefore
    // not be s.
    removePoint(q);
    config_.set(pointKey(q, kStart), start);
    config_.set(pointKey(q, kEnd), end);
    // A frequency key without a number is not copied and is also deleted from s, so copying can
    // change the source point too.
    for (const QString &f : kFrequencyKeys) {
        if (config_.isNumber(pointKey(s, f)))
            config_.copy(pointKey(s, f), pointKey(q, f));
        else
            config_.remove(pointKey(s, f));
    }
    const NumberedList es = entries(s), eq = entries(q), ns = nets(s), nq = nets(q);
    config_.copy(es.countKey, eq.countKey);
    config_.copyEntries(es, eq, config_.size(es));
    // Without a numeric net count the copy gets neither nets nor a count key, while the entry
    // count above is copied unchecked.
    if (config_.isNumber(ns.countKey)) {
        config_.copy(ns.countKey, nq.countKey);
        config_.copyEntries(ns, nq, config_.size(ns));
    }
}

// The callbacks capture this, so they may be used only while the object lives; here they serve a
// single shift call.
EntryMoves ClimateRules::pointMoves()
{
    return {[this](int s, int t) { movePoint(s, t); }, [this](int g) { removePoint(g); }};
}

void ClimateRules::deletePoint(int p)
{
    const int n = points();
    if (p < 1 || p > n)
        return;
    // With four points and p = 2, points 3 and 4 move to 2 and 3. Point 4 then still holds its old
    // keys and is removed. For p = n that removal alone does the work.
    config_.shiftDown(pointList(), p, n, pointMoves());
    removePoint(n);
    config_.set(kGroupSize, QString::number(n - 1));
}

// A point without a start matches nothing. The inserting methods do not ask this themselves, so a
// caller that wants unique starts has to ask first.
bool ClimateRules::startExists(const QString &t) const
{
    const QList<int> present = config_.entries(pointList());
    return std::any_of(present.cbegin(), present.cend(), [&](int g) { return start(g) == t; });
}

namespace {
bool before(const std::optional<QString> &start, const QString &t)
{
    // Compares as text, which equals time order only for zero-padded starts of one width, such as
    // "09:30:00" before "10:00:00". An absent start is not before anything.
    return start && !start->isNull() && QString::compare(*start, t, Qt::CaseSensitive) < 0;
}
} // namespace

int ClimateRules::makeRoom(const QString &t, int *follow)
{
    // The scan from the last point down stops at the first that starts before
    // t; every point above it moves up, and a point without a start is moved,
    // never overwritten.
    const int n = points();
    // With starts 06:00:00, 12:00:00 and 18:00:00 and t = 12:00:00, the scan stops at point 1, so
    // place is 2 and the old 12:00:00 point becomes 3. With no earlier start, place stays 1.
    const QList<int> present = config_.entries(pointList());
    int place = 1;
    for (qsizetype j = present.size() - 1; j >= 0; --j)
        if (before(start(present[j]), t)) {
            place = present[j] + 1;
            break;
        }
    // n + 1 is the free number past the end. The stored count is not touched here; the caller
    // raises it.
    config_.shiftUp(pointList(), place, n + 1, pointMoves());
    if (follow && *follow >= place && *follow <= n)
        ++*follow;
    return place;
}

int ClimateRules::addPoint(const QString &t)
{
    // Checked before makeRoom, so that a refused insert has not moved anything.
    if (full())
        return 0;
    const int n = points();
    const int place = makeRoom(t);
    // The shift can leave the moved point's old keys at this number, and they must not become part
    // of the new point.
    removePoint(place);
    config_.set(pointKey(place, kStart), t);
    config_.set(pointKey(place, kEnd), kDefaultEnd);
    config_.set(pointKey(place, kRuleSize), QStringLiteral("0"));
    config_.set(kGroupSize, QString::number(n + 1));
    config_.set(QStringLiteral("rule.1.dev"), QStringLiteral("1"));
    return place;
}

int ClimateRules::copyPointAs(int s, const QString &t)
{
    if (full())
        return 0;
    const int n = points();
    // s is passed along because the source itself may move: with s = 2 and place = 2 it is point 3
    // afterwards, and copyPoint must read it there.
    const int place = makeRoom(t, &s);
    copyPoint(place, s, t, kDefaultEnd);
    config_.set(kGroupSize, QString::number(n + 1));
    return place;
}

void ClimateRules::writeEntry(int g, int r, const Entry &e)
{
    const NumberedList list = entries(g);
    config_.set(list.key(r, QStringLiteral("dev")), e.dev);
    config_.set(list.key(r, QStringLiteral("value")), e.value);
    config_.set(list.key(r, QStringLiteral("cancelvalue")), e.cancelvalue);
    config_.set(list.key(r, QStringLiteral("standardwet")), e.standardwet);
    config_.set(list.key(r, QStringLiteral("wetcancelvalue")), e.wetcancelvalue);
}

ClimateRules::EntryResult ClimateRules::addEntry(int g, const Entry &e)
{
    const NumberedList list = entries(g);
    if (config_.full(list))
        return EntryResult::Full;
    // Values are compared as numbers, so "250" and "250.0" are duplicates. An entry without a
    // numeric value matches nothing.
    const double t = e.value.toDouble();
    const QString valueField = QStringLiteral("value");
    const QList<int> present = config_.entries(list);
    for (int r : present)
        if (config_.number(list.key(r, valueField)) == t)
            return EntryResult::Duplicate;
    // After the last entry whose value is below the new one; the entries above move up.
    int q = 1;
    // Adding 260 to 200, 250, 300 stops at entry 2, so q is 3 and 300 moves to 4.
    for (qsizetype j = present.size() - 1; j >= 0; --j) {
        const auto v = config_.number(list.key(present[j], valueField));
        if (v && *v < t) {
            q = present[j] + 1;
            break;
        }
    }
    config_.openEntry(list, q);
    writeEntry(g, q, e);
    return EntryResult::Done;
}

ClimateRules::EntryResult ClimateRules::updateEntry(int g, int p, const Entry &e)
{
    const NumberedList list = entries(g);
    const int n = config_.size(list);
    // A p outside the list changes nothing and still returns Done.
    if (p < 1 || p > n)
        return EntryResult::Done;
    const double t = e.value.toDouble();
    const QString valueField = QStringLiteral("value");
    const QList<int> present = config_.entries(list);
    // An unchanged value skips the duplicate check, so the other fields of an entry can be edited
    // even if another entry already shares its value.
    if (config_.number(list.key(p, valueField)) != t)
        for (int r : present)
            if (r != p && config_.number(list.key(r, valueField)) == t)
                return EntryResult::Duplicate;
    // The edited entry goes after every other whose value is at most the new one.
    int found = 0;
    for (qsizetype j = present.size() - 1; j >= 0; --j) {
        const int r = present[j];
        if (r == p)
            continue;
        const auto v = config_.number(list.key(r, valueField));
        if (v && *v <= t) {
            found = r;
            break;
        }
    }
    int q;
    // With 200, 250, 300, changing entry 1 to 260 finds entry 2: 250 moves down to 1 and the
    // edited entry lands at 2. Changing entry 3 to 210 finds entry 1: 250 moves up to 3 and the
    // edited entry again lands at 2.
    if (found > p) {
        config_.shiftDown(list, p, found);
        q = found;
    } else {
        config_.shiftUp(list, found + 1, p);
        q = found + 1;
    }
    config_.removeEntry(list, q);
    writeEntry(g, q, e);
    return EntryResult::Done;
}

void ClimateRules::deleteEntry(int g, int p) { config_.deleteEntry(entries(g), p); }

QVector<ClimateRules::NetRow> ClimateRules::readNets(int g) const
{
    const NumberedList list = nets(g);
    QVector<NetRow> rows;
    for (int k : config_.entries(list)) {
        NetRow row;
        for (const QString &f : kNetFields)
            row << config_.value(list.key(k, f));
        rows << row;
    }
    return rows;
}

void ClimateRules::writeNets(int g, const QVector<NetRow> &rows)
{
    const NumberedList list = nets(g);
    // The old entries are removed before the count that bounds them is replaced. Since nothing old
    // is left, a field that is none in its row ends up absent.
    for (int k : config_.entries(list))
        config_.removeEntry(list, k);
    config_.set(list.countKey, QString::number(rows.size()));
    // Rows count from 0 and entries from 1. A row shorter than kNetFields yields none for its
    // missing fields.
    for (int k = 1; k <= rows.size(); ++k)
        for (int f = 0; f < kNetFields.size(); ++f)
            if (const auto &v = rows[k - 1].value(f))
                config_.set(list.key(k, kNetFields[f]), *v);
}
