/*
 * Maintains the light settings: light groups by start time, shading rules by falling lux, a
 * timetable whose entries carry shading rules of their own, and generic period lists, plus the
 * arithmetic for light sums. Groups and timetable entries are edited in place by shifting numbered
 * entries, and the count is written afterwards. Shading rules and period lists are instead read
 * into memory and written back as whole lists. Starts are compared as text, so their order is
 * right only for zero-padded times.
 */
#include "Lighting.h"

#include "HouseTypeUtils.h"
#include "NumberText.h"
#include "Util.h"

#include <QLocale>
#include <algorithm>

namespace LightRule {
const NumberedList &groups()
{
    static const NumberedList list{QStringLiteral("rule.3.group"), QStringLiteral("rule.3.groupsize"),
        {QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("start_lux"),
            QStringLiteral("end_lux"), QStringLiteral("error_lux"), QStringLiteral("delay")},
        1};
    return list;
}

namespace {
// The end is fixed and does not come from g. The list count is left to the caller.
void write(AutomationConfig &config, int n, const Group &g)
{
    const NumberedList &l = groups();
    config.set(l.key(n, QStringLiteral("start")), g.start);
    config.set(l.key(n, QStringLiteral("end")), QStringLiteral("00:00:00"));
    config.set(l.key(n, QStringLiteral("start_lux")), g.start_lux);
    config.set(l.key(n, QStringLiteral("end_lux")), g.end_lux);
    config.set(l.key(n, QStringLiteral("error_lux")), g.error_lux);
    config.set(l.key(n, QStringLiteral("delay")), g.delay);
}
QString startOf(const AutomationConfig &config, int n)
{
    return config.text(groups().key(n, QStringLiteral("start")));
}
} // namespace

AddResult add(AutomationConfig &config, const Group &group)
{
    const NumberedList &l = groups();
    // An absent count means no groups here, so the first one goes to 1. In change an absent count
    // stands for one group, so that group 1 can still be edited.
    const bool had = config.has(l.countKey);
    const int n = had ? config.count(l.countKey) : 0;
    if (config.full(l))
        return AddResult::Full;
    const QList<int> present = config.entries(l, 1, n);
    for (int i : present)
        if (startOf(config, i) == group.start)
            return AddResult::Duplicate;
    // After the last group that starts at or before the new one; those above move up.
    int k = 0;
    // Adding 13:00:00 to 06:00:00, 12:00:00 and 18:00:00 gives k = 2: the 18:00:00 group moves
    // from 3 to 4, the new one is written at 3 and the count becomes 4.
    for (qsizetype j = present.size() - 1; j >= 0; --j)
        if (!(startOf(config, present[j]) > group.start)) {
            k = present[j];
            break;
        }
    config.shiftUp(l, k + 1, n + 1);
    write(config, k + 1, group);
    config.set(l.countKey, QString::number(n + 1));
    config.set(QStringLiteral("rule.3.dev"), QStringLiteral("3"));
    return AddResult::Done;
}

void change(AutomationConfig &config, int r, const Group &group)
{
    const NumberedList &l = groups();
    const int n = config.has(l.countKey) ? config.count(l.countKey) : 1;
    const QList<int> present = config.entries(l, 1, n);
    // After the last other group that starts at or before the new start.
    int k = 0;
    // r is skipped because its old start must not decide its new place. Unlike add, this makes no
    // duplicate check; a start equal to another group's is placed after it.
    for (qsizetype j = present.size() - 1; j >= 0; --j)
        if (present[j] != r && startOf(config, present[j]) <= group.start) {
            k = present[j];
            break;
        }
    // With starts 06:00:00, 12:00:00 and 18:00:00, changing group 1 to 13:00:00 gives k = 2: group
    // 2 moves down to 1 and the changed group is written at 2. Changing group 3 to 07:00:00 gives
    // k = 1: group 2 moves up to 3 and the changed group is again written at 2.
    if (k > r) {
        config.shiftDown(l, r, k);
        write(config, k, group);
    } else {
        config.shiftUp(l, k + 1, r);
        write(config, k + 1, group);
    }
}
} // namespace LightRule

QList<std::pair<QString, int>> ShadingRules::devices(const HouseTypeString &names)
{
    QList<std::pair<QString, int>> out;
    // These are caption keys, not pattern slots; 10 to 17 are exactly the keys of the position
    // devices in the DevicePattern table.
    for (int id = 10; id <= 17; ++id)
        out.append({names.deviceName(id), id});
    return out;
}

void ShadingRules::sort()
{
    // The stable sort keeps rules of equal lux in the order they had. A lux that cannot be read
    // counts as 0.
    std::stable_sort(rules.begin(), rules.end(), [](const ShadingRule &a, const ShadingRule &b) {
        return LightSum::number(a.lux) > LightSum::number(b.lux);
    });
}

void ShadingRules::add(const ShadingRule &rule)
{
    const double lux = LightSum::number(rule.lux);
    // A rule is identified by lux value and device together: "5000" and "5000.0" for one device
    // are the same rule and the later replaces the earlier, while another lux for that device is a
    // rule of its own.
    auto same = std::find_if(rules.begin(), rules.end(),
        [&](const ShadingRule &r) { return LightSum::number(r.lux) == lux && r.netid == rule.netid; });
    if (same != rules.end())
        *same = rule;
    else
        rules.append(rule);
    sort();
}

void ShadingRules::removeAt(int row)
{
    if (row >= 0 && row < rules.size())
        rules.removeAt(row);
}

bool ShadingRules::hasZero() const
{
    // isNumber is needed because LightSum::number also returns 0 for unreadable text, which would
    // otherwise pass as a zero rule.
    return std::any_of(rules.begin(), rules.end(),
        [](const ShadingRule &r) { return NumberText::isNumber(r.lux) && LightSum::number(r.lux) == 0; });
}

NumberedList ShadingRules::weatherList()
{
    return NumberedList::of(QStringLiteral("weatherlight"),
        {QStringLiteral("lux"), QStringLiteral("id"), QStringLiteral("percent")});
}

NumberedList ShadingRules::timeEntryList(int entry)
{
    return NumberedList::of(QStringLiteral("weatherillu.%1.rule").arg(entry),
        {QStringLiteral("lux"), QStringLiteral("id"), QStringLiteral("percent")});
}

void ShadingRules::read(
    const AutomationConfig &config, const NumberedList &list, const HouseTypeString &names)
{
    rules.clear();
    for (int i : config.entries(list)) {
        ShadingRule r;
        r.lux = config.text(list.key(i, QStringLiteral("lux")));
        const QString id = config.text(list.key(i, QStringLiteral("id")));
        r.netid = id.toInt();
        // A device outside 10 to 17 is shown by its number, so that it is seen and kept.
        r.netname = r.netid >= 10 && r.netid <= 17 ? names.deviceName(r.netid) : QStringLiteral("设备") + id;
        r.percent = config.text(list.key(i, QStringLiteral("percent")));
        rules.append(r);
    }
    sort();
}

void ShadingRules::write(AutomationConfig &config, const NumberedList &list) const
{
    // Old entries go while the old count still stands; otherwise a shorter list would leave the
    // higher numbers behind.
    for (int i : config.entries(list))
        config.removeEntry(list, i);
    config.set(list.countKey, QString::number(rules.size()));
    for (int i = 0; i < rules.size(); ++i) {
        config.set(list.key(i + 1, QStringLiteral("lux")), rules[i].lux);
        config.set(list.key(i + 1, QStringLiteral("id")), QString::number(rules[i].netid));
        config.set(list.key(i + 1, QStringLiteral("percent")), rules[i].percent);
    }
}

namespace ShadingTimeTable {
const NumberedList &entries()
{
    // The last field is the count of the entry's nested shading rules. Listing it here lets the
    // count travel with the entry, but the rules themselves have to be moved and removed
    // separately.
    static const NumberedList list = NumberedList::of(QStringLiteral("weatherillu"),
        {QStringLiteral("start_hour"), QStringLiteral("start_minute"), QStringLiteral("over_min_seconds"),
            QStringLiteral("over_max_seconds"), QStringLiteral("rule.size")});
    return list;
}

QString start(const AutomationConfig &config, int n)
{
    return config.text(entries().key(n, QStringLiteral("start_hour"))) + QLatin1Char(':')
        + config.text(entries().key(n, QStringLiteral("start_minute")));
}

void removeEntry(AutomationConfig &config, int n)
{
    // The nested rules go first, since removing the entry also removes the count by which they are
    // walked.
    const NumberedList rules = ShadingRules::timeEntryList(n);
    for (int m : config.entries(rules))
        config.removeEntry(rules, m);
    config.removeEntry(entries(), n);
}

void moveEntry(AutomationConfig &config, int a, int b)
{
    // Start, delays and count: what a lacks, b loses.
    config.moveEntry(entries(), a, b);
    // The rules are not fields of the entry, so they are copied on their own, as many as the count
    // of a says.
    const NumberedList from = ShadingRules::timeEntryList(a), to = ShadingRules::timeEntryList(b);
    if (config.has(from.countKey))
        config.copyEntries(from, to, config.count(from.countKey));
}

namespace {
EntryMoves moves(AutomationConfig &config)
{
    // The callbacks hold config by reference and must not outlive it.
    return {
        [&config](int a, int b) { moveEntry(config, a, b); }, [&config](int n) { removeEntry(config, n); }};
}
} // namespace

AddResult add(AutomationConfig &config, const QString &hourText, const QString &minuteText)
{
    QString hour = hourText, minute = minuteText;
    // Both parts are brought to stored form before t is built, because t is compared with stored
    // starts as text; an unpadded "9:30" would sort after "10:00".
    Util::fullTheTextInput(hour);
    Util::fullTheTextInput(minute);
    const QString t = hour + QLatin1Char(':') + minute;
    const bool had = config.has(entries().countKey);
    // Without a count, entry 1 is still examined for a duplicate. If it differs, nothing is
    // shifted: k stays 0, the new entry replaces entry 1, and the count is set to 1.
    const int n = had ? config.count(entries().countKey) : 1;
    if (config.full(entries()))
        return AddResult::Full;
    const QList<int> present = config.entries(entries(), 1, n);
    for (int i : present)
        if (start(config, i) == t)
            return AddResult::Duplicate;
    // After the last entry that starts at or before t; those above move up.
    int k = 0;
    if (had)
        for (qsizetype j = present.size() - 1; j >= 0; --j)
            if (!(start(config, present[j]) > t)) {
                k = present[j];
                break;
            }
    if (had)
        config.shiftUp(entries(), k + 1, n + 1, moves(config));
    const int place = k + 1;
    // Clears what the shift left at this number, nested rules included, so that the new entry
    // starts with none.
    removeEntry(config, place);
    config.set(entries().key(place, QStringLiteral("start_hour")), hour);
    config.set(entries().key(place, QStringLiteral("start_minute")), minute);
    config.set(ShadingRules::timeEntryList(place).countKey, QStringLiteral("0"));
    config.set(entries().countKey, QString::number(had ? n + 1 : 1));
    config.set(QStringLiteral("weatherlight"), QStringLiteral("1"));
    config.set(QStringLiteral("weatherlight.time"), QStringLiteral("1"));
    return AddResult::Done;
}

void remove(AutomationConfig &config, int r)
{
    const int c = config.count(entries().countKey);
    if (r < 1 || r > c)
        return;
    removeEntry(config, r);
    // With three entries and r = 1, entries 2 and 3 move to 1 and 2; number 3 still holds its old
    // keys, so it is removed before the count becomes 2.
    config.shiftDown(entries(), r, c, moves(config));
    removeEntry(config, c);
    config.set(entries().countKey, QString::number(c - 1));
}
} // namespace ShadingTimeTable

namespace LightSum {
// 50000 lux over 10 hours is 50000 * 36000 * 18 / 1e9 = 32.4. duration inverts this formula, so
// the factors in both must change together.
double mol(double lux, double hours, double minutes)
{
    return lux * (hours * 3600 + minutes * 60) * 18 / 1e9;
}

// Gives the shortest text that reads back as the same double, so 0.1 stays "0.1".
QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::pair<qint64, qint64> duration(double mol, double lux)
{
    // m is in minutes: 32.4 at 50000 lux gives 600, hence 10 hours and 0 minutes. Both parts are
    // cut off, not rounded, so 601.5 gives 10 and 1. lux must not be 0, since an infinite quotient
    // has no qint64 value.
    const double m = mol * 1e9 / (18 * 60 * lux);
    const qint64 hours = qint64(m / 60);
    return {hours, qint64(m - double(hours) * 60)};
}

// Empty and unreadable texts give 0 just like a real zero; callers that must tell them apart ask
// NumberText::isNumber as well.
double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}
} // namespace LightSum

namespace PeriodList {
QList<QStringList> read(const AutomationConfig &config, const QString &prefix, const QStringList &fields,
    const QHash<QString, QString> &absent)
{
    QList<QStringList> out;
    // Period lists count from 0, while the light groups count from 1; read and write must agree on
    // this.
    const NumberedList list = NumberedList::of(prefix, fields, 0);
    for (int i : config.entries(list)) {
        QStringList entry;
        for (const QString &f : fields) {
            const QString key = list.key(i, f);
            // The default replaces only a missing key; a key stored with empty text stays empty. A
            // field without a default reads as empty.
            entry << (config.has(key) ? config.text(key) : absent.value(f));
        }
        out << entry;
    }
    return out;
}

void write(AutomationConfig &config, const QString &prefix, const QStringList &fields,
    const QList<QStringList> &entries)
{
    const NumberedList list = NumberedList::of(prefix, fields, 0);
    config.set(list.countKey, QString::number(entries.size()));
    // An entry with fewer values than fields gets empty texts for the rest, so each field key is
    // written.
    for (int i = 0; i < entries.size(); ++i)
        for (int f = 0; f < fields.size(); ++f)
            config.set(list.key(i, fields[f]), entries[i].value(f));
}

QString twoDigits(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("00");
    const double v = LightSum::number(text);
    // "7" and "07" both become "07", and "12" stays as it is. Without the isNumber test,
    // unreadable text would count as 0 and turn into "00" instead of being returned unchanged.
    if (v < 10 && NumberText::isNumber(text))
        return QStringLiteral("0") + LightSum::shortest(v);
    return text;
}
} // namespace PeriodList
