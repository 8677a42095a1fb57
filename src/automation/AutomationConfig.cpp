/*
 * Reads and edits numbered lists that are kept as flat text keys in a property map, which may be
 * shared with the rest of the program. Single-key reads and copies form the base, moves and
 * removals of whole entries build on them, and the shifts use those to close or open a gap.
 * Deleting, opening and appending then write the count key last, once the entries are in place.
 */
#include "AutomationConfig.h"

#include <algorithm>
#include <limits>

#include "CommonInformation.h"
#include "NumberText.h"

// The characters named here have to agree with those that storable() refuses.
const QString AutomationConfig::kNotStorable = QStringLiteral("不能含有“^”、“=”或换行");
const QString AutomationConfig::kListFull = QStringLiteral("列表已满，不能再添加");

AutomationConfig::AutomationConfig()
{
    auto &ci = CommonInformation::get();
    // The new map goes back into the shared information, so that later models made this way edit
    // the same one.
    if (!ci.config)
        ci.config = std::make_shared<PropertyMap>();
    map_ = ci.config;
}

AutomationConfig::AutomationConfig(PropertyMapPtr map)
    : map_(map ? std::move(map) : std::make_shared<PropertyMap>())
{ }

std::optional<QString> AutomationConfig::value(const QString &key) const
{
    const auto it = map_->constFind(key);
    if (it == map_->cend())
        return std::nullopt;
    return *it;
}

// Inserts directly and not through set(), which would turn the null text of a bare key into an
// empty one.
void AutomationConfig::copy(const QString &from, const QString &to)
{
    const auto it = map_->constFind(from);
    if (it == map_->cend())
        map_->remove(to);
    else
        map_->insert(to, *it);
}

bool AutomationConfig::isNumber(const QString &key) const
{
    const auto it = map_->constFind(key);
    return it != map_->cend() && !it->isNull() && NumberText::isNumber(*it);
}

int AutomationConfig::count(const QString &key) const
{
    // Also keeps absent and bare keys away from the parsing below.
    if (!isNumber(key))
        return 0;
    const auto whole = NumberText::whole(map_->value(key));
    if (!whole || whole->startsWith(QLatin1Char('-')))
        return 0;
    // Digits beyond a machine word are still a count beyond the largest.
    return int(NumberText::integer(*whole, 0, kLargestCount, kLargestCount));
}

std::optional<double> AutomationConfig::number(const QString &key) const
{
    if (!isNumber(key))
        return std::nullopt;
    const QString t = map_->value(key).trimmed();
    return t.isEmpty() ? 0.0 : t.toDouble();
}

QList<int> AutomationConfig::entries(const NumberedList &list) const
{
    // Reckoned in 64 bits: with first 1 and the largest count, the sum passes the int range before
    // the 1 is taken off. A count of 0 ends the range just before its start.
    return entries(list, list.first, qint64(list.first) + size(list) - 1);
}

QList<int> AutomationConfig::entries(const NumberedList &list, qint64 from, qint64 to) const
{
    return presentEntries(*map_, list.prefix, list.fields, from, to);
}

void AutomationConfig::moveEntry(const NumberedList &list, int from, int to)
{
    for (const QString &field : list.fields)
        copy(list.key(from, field), list.key(to, field));
}

void AutomationConfig::removeEntry(const NumberedList &list, int n)
{
    for (const QString &field : list.fields)
        map_->remove(list.key(n, field));
}

// The functions made here hold this object's address and a copy of the list, so they must not
// outlive the model.
EntryMoves AutomationConfig::orFieldByField(const NumberedList &list, const EntryMoves &moves)
{
    EntryMoves out = moves;
    if (!out.move)
        out.move = [this, list](int from, int to) { moveEntry(list, from, to); };
    if (!out.remove)
        out.remove = [this, list](int n) { removeEntry(list, n); };
    return out;
}

// With a = 2, b = 5 and entries 2, 4 and 5 present, 2 is removed because 3 is absent, 4 goes to 3
// and 5 goes to 4; 5 also stays, for the caller to clear.
void AutomationConfig::shiftDown(const NumberedList &list, int a, int b, const EntryMoves &moves)
{
    if (b <= a)
        return;
    const EntryMoves m = orFieldByField(list, moves);
    // Only the entries present move: an absent one moves as nothing, so the
    // place it comes to is emptied once the entry there has left it.
    const QList<int> present = entries(list, a, b);
    // Ascending order lets each entry leave its place before the next one is written there.
    for (qsizetype j = 0; j < present.size(); ++j) {
        const int i = present[j];
        if (i > a)
            m.move(i, i - 1);
        // Without a direct successor nothing will overwrite this place, so its old fields must go.
        if (i < b && (j + 1 == present.size() || present[j + 1] != i + 1))
            m.remove(i);
    }
}

void AutomationConfig::shiftUp(const NumberedList &list, int a, int b, const EntryMoves &moves)
{
    if (b <= a)
        return;
    const EntryMoves m = orFieldByField(list, moves);
    const QList<int> present = entries(list, a, b);
    // Walks from the top, since an ascending walk would overwrite entries that have yet to move.
    for (qsizetype j = present.size() - 1; j >= 0; --j) {
        const int i = present[j];
        if (i < b)
            m.move(i, i + 1);
        if (i > a && (j == 0 || present[j - 1] != i - 1))
            m.remove(i);
    }
}

// Entry n of one list becomes entry n of the other; the count key of the target is not touched.
void AutomationConfig::copyEntries(const NumberedList &from, const NumberedList &to, int count)
{
    const qint64 last = qint64(to.first) + count - 1;
    const QList<int> source = entries(from, to.first, last);
    // A place that the source lacks is emptied, as a copy of each absent field would.
    for (int n : entries(to, to.first, last))
        if (!std::binary_search(source.cbegin(), source.cend(), n))
            removeEntry(to, n);
    for (int n : source)
        for (const QString &field : from.fields)
            copy(from.key(n, field), to.key(n, field));
}

// With first 1, count 3 and k = 2, entry 3 moves to 2, place 3 is cleared and the count becomes 2.
// A number outside the list changes nothing.
void AutomationConfig::deleteEntry(const NumberedList &list, int k)
{
    const int n = size(list);
    const int last = int(qint64(n) + list.first - 1);
    if (k < list.first || k > last)
        return;
    shiftDown(list, k, last);
    removeEntry(list, last);
    set(list.countKey, QString::number(n - 1));
}

bool AutomationConfig::openEntry(const NumberedList &list, int k)
{
    if (full(list))
        return false;
    const int n = size(list);
    // The place after the last is moved into as well: keys left there are no entry of the list.
    shiftUp(list, k, n + list.first);
    // The shift leaves the old entry at k, and its fields would otherwise mix with what the caller
    // writes.
    removeEntry(list, k);
    set(list.countKey, QString::number(n + 1));
    return true;
}

std::optional<int> AutomationConfig::appendEntry(const NumberedList &list)
{
    if (full(list))
        return std::nullopt;
    const int n = size(list);
    const int k = n + list.first;
    // Clears keys left beyond the count, which would otherwise turn up as fields of the new entry.
    removeEntry(list, k);
    set(list.countKey, QString::number(n + 1));
    return k;
}

bool AutomationConfig::storable(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('^') || c == QLatin1Char('=') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r'))
            return false;
    return true;
}
