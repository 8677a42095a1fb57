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
int countOf(const AutomationConfig &config) { return config.count(groups().countKey); }
} // namespace

bool add(AutomationConfig &config, const Group &group)
{
    const bool had = config.has(groups().countKey);
    const int n = had ? config.count(groups().countKey) : 0;
    for (int i = 1; i <= n; ++i)
        if (startOf(config, i) == group.start)
            return false;
    int k = n;
    while (k >= 1 && startOf(config, k) > group.start) {
        config.moveEntry(groups(), k, k + 1);
        --k;
    }
    write(config, k + 1, group);
    config.set(groups().countKey, QString::number(n + 1));
    config.set(QStringLiteral("rule.3.dev"), QStringLiteral("3"));
    return true;
}

void change(AutomationConfig &config, int r, const Group &group)
{
    const int n = config.has(groups().countKey) ? countOf(config) : 1;
    int k = 0;
    for (int i = n; i >= 1; --i)
        if (i != r && startOf(config, i) <= group.start) {
            k = i;
            break;
        }
    if (k > r) {
        for (int i = r + 1; i <= k; ++i)
            config.moveEntry(groups(), i, i - 1);
        write(config, k, group);
    } else {
        for (int i = r - 1; i >= k + 1; --i)
            config.moveEntry(groups(), i, i + 1);
        write(config, k + 1, group);
    }
}
} // namespace LightRule

QList<std::pair<QString, int>> ShadingRules::devices(const HouseTypeString &names)
{
    QList<std::pair<QString, int>> out;
    for (int id = 10; id <= 17; ++id)
        out.append({names.deviceName(id), id});
    return out;
}

void ShadingRules::sort()
{
    std::stable_sort(rules.begin(), rules.end(), [](const ShadingRule &a, const ShadingRule &b) {
        return LightSum::number(a.lux) > LightSum::number(b.lux);
    });
}

void ShadingRules::add(const ShadingRule &rule)
{
    const double lux = LightSum::number(rule.lux);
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
    static const NumberedList list = NumberedList::of(
        QStringLiteral("weatherillu"), {QStringLiteral("start_hour"), QStringLiteral("start_minute")});
    return list;
}

namespace {
const QStringList kDelays = {QStringLiteral("over_min_seconds"), QStringLiteral("over_max_seconds")};
}

QString start(const AutomationConfig &config, int n)
{
    return config.text(entries().key(n, QStringLiteral("start_hour"))) + QLatin1Char(':')
        + config.text(entries().key(n, QStringLiteral("start_minute")));
}

void removeEntry(AutomationConfig &config, int n)
{
    const NumberedList rules = ShadingRules::timeEntryList(n);
    for (int m : config.entries(rules))
        config.removeEntry(rules, m);
    config.remove(rules.countKey);
    config.removeEntry(entries(), n);
    for (const QString &d : kDelays)
        config.remove(entries().key(n, d));
}

void moveEntry(AutomationConfig &config, int a, int b)
{
    config.moveEntry(entries(), a, b);
    for (const QString &d : kDelays)
        config.copy(entries().key(a, d), entries().key(b, d));
    const NumberedList from = ShadingRules::timeEntryList(a), to = ShadingRules::timeEntryList(b);
    if (!config.has(from.countKey)) {
        config.remove(to.countKey);
        return;
    }
    config.copy(from.countKey, to.countKey);
    const int count = config.count(from.countKey);
    for (int m = 1; m <= count; ++m)
        for (const QString &f : from.fields)
            config.copy(from.key(m, f), to.key(m, f));
}

bool add(AutomationConfig &config, const QString &hourText, const QString &minuteText)
{
    QString hour = hourText, minute = minuteText;
    Util::fullTheTextInput(hour);
    Util::fullTheTextInput(minute);
    const QString t = hour + QLatin1Char(':') + minute;
    const bool had = config.has(entries().countKey);
    const int n = had ? config.count(entries().countKey) : 1;
    for (int i = 1; i <= n; ++i)
        if (start(config, i) == t)
            return false;
    int k = had ? n : 0;
    while (k >= 1 && start(config, k) > t) {
        moveEntry(config, k, k + 1);
        --k;
    }
    const int place = k + 1;
    removeEntry(config, place);
    config.set(entries().key(place, QStringLiteral("start_hour")), hour);
    config.set(entries().key(place, QStringLiteral("start_minute")), minute);
    config.set(ShadingRules::timeEntryList(place).countKey, QStringLiteral("0"));
    config.set(entries().countKey, QString::number(had ? n + 1 : 1));
    config.set(QStringLiteral("weatherlight"), QStringLiteral("1"));
    config.set(QStringLiteral("weatherlight.time"), QStringLiteral("1"));
    return true;
}

void remove(AutomationConfig &config, int r)
{
    const int c = config.count(entries().countKey);
    if (r < 1 || r > c)
        return;
    removeEntry(config, r);
    for (int n = r + 1; n <= c; ++n)
        moveEntry(config, n, n - 1);
    removeEntry(config, c);
    config.set(entries().countKey, QString::number(c - 1));
}
} // namespace ShadingTimeTable

namespace LightSum {
double mol(double lux, double hours, double minutes)
{
    return lux * (hours * 3600 + minutes * 60) * 18 / 1e9;
}

QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::pair<qint64, qint64> duration(double mol, double lux)
{
    const double m = mol * 1e9 / (18 * 60 * lux);
    const qint64 hours = qint64(m / 60);
    return {hours, qint64(m - double(hours) * 60)};
}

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
    const NumberedList list = NumberedList::of(prefix, fields, 0);
    for (int i : config.entries(list)) {
        QStringList entry;
        for (const QString &f : fields) {
            const QString key = list.key(i, f);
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
    for (int i = 0; i < entries.size(); ++i)
        for (int f = 0; f < fields.size(); ++f)
            config.set(list.key(i, fields[f]), entries[i].value(f));
}

QString twoDigits(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("00");
    const double v = LightSum::number(text);
    if (v < 10 && NumberText::isNumber(text))
        return QStringLiteral("0") + LightSum::shortest(v);
    return text;
}
} // namespace PeriodList
