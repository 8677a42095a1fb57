#pragma once
#include "AutomationConfig.h"

#include <QHash>
#include <QList>
#include <QStringList>

struct HouseTypeString;

// The light rule's groups, one per start time, kept in ascending order of
// start (compared as text) under rule.3.
namespace LightRule {
const NumberedList &groups();
struct Group {
    QString start, start_lux, end_lux, error_lux, delay;
};
// Adds a group in start order; writes nothing when a group has that start
// already or the list is full.
AddResult add(AutomationConfig &config, const Group &group);
// Rewrites group r and moves it to its start's place; a group of equal start stays before it.
void change(AutomationConfig &config, int r, const Group &group);
} // namespace LightRule

// One shading rule: a light condition, the device (10 to 17) and its position.
struct ShadingRule {
    QString lux;
    int netid = 0;
    QString netname;
    QString percent;
};

// The shading-rule list of both shading editors: sorted by light condition,
// highest first; a condition and device appear once.
class ShadingRules {
public:
    QList<ShadingRule> rules;

    // The eight devices that shading drives: names of keys 10 to 17, with their ids.
    static QList<std::pair<QString, int>> devices(const HouseTypeString &names);
    // Adds, or replaces the rule of the same condition (as a number) and device.
    void add(const ShadingRule &rule);
    void removeAt(int row);
    bool hasZero() const;
    void sort();
    // Reads rules 1 to the count of `list`; names come from the devices.
    void read(const AutomationConfig &config, const NumberedList &list, const HouseTypeString &names);
    // Removes the old rules' keys, then writes the count and the rules in order.
    void write(AutomationConfig &config, const NumberedList &list) const;
    static NumberedList weatherList();
    static NumberedList timeEntryList(int entry);
};

// The shading time table: entries with a start, their delays and their rules.
namespace ShadingTimeTable {
// Start, delays and rule count (the rules under the count move by hand).
const NumberedList &entries();
QString start(const AutomationConfig &config, int n);
// Moves entry a to b whole: start, the delays it has, its rules.
void moveEntry(AutomationConfig &config, int a, int b);
void removeEntry(AutomationConfig &config, int n);
// Adds a time in order and sets both weather flags; writes nothing when that
// start exists or the list is full.
AddResult add(AutomationConfig &config, const QString &hour, const QString &minute);
void remove(AutomationConfig &config, int r);
} // namespace ShadingTimeTable

// Light sums: moles = lux × seconds × 18 / 1,000,000,000.
namespace LightSum {
double mol(double lux, double hours, double minutes);
// The shortest decimal text that reads back as the same number.
QString shortest(double value);
// Hours and minutes that give `mol` at `lux`; lux must be above 0.
std::pair<qint64, qint64> duration(double mol, double lux);
// A text read as a number; "" and a text that is no number give 0.
double number(const QString &text);
} // namespace LightSum

// An entry of the lists per period-light group (fill_light.sunset2., light.period.),
// numbered from 0 and rewritten whole: entries at or above the new size keep their keys.
namespace PeriodList {
// The entries present, each field's text in the order of `fields`; a field
// that an entry lacks reads as its text in `absent`, if any, else as empty.
QList<QStringList> read(const AutomationConfig &config, const QString &prefix, const QStringList &fields,
    const QHash<QString, QString> &absent = {});
void write(AutomationConfig &config, const QString &prefix, const QStringList &fields,
    const QList<QStringList> &entries);
// Two digits below 10 ("7" and "07" give "07"), "00" for empty, else as typed.
QString twoDigits(const QString &text);
} // namespace PeriodList
