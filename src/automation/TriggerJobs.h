#pragma once
#include "AutomationConfig.h"

#include <array>
#include <optional>

// The trigger jobs of the configuration, `triggerjob.<N>.`: the key set of one
// job, the conditions that may start it and the as-if pairs of its motorised
// devices. One table each, so that layout, load, check and save read the same rows.
namespace TriggerJobs {

// How a condition's bounds are stored.
enum class Form {
    Tenths, // the bound times 10, cut to a whole number
    Hundredths, // the bound times 100, cut to a whole number
    HundredthsExact, // the bound times 100, every digit kept
    AsEntered, // the typed text itself
};

// Which house types show a condition's row.
enum class Shown { Always, ExceptTorvane, TorvaneOnly };

// One condition: `<name>.on` and, for a range, `<name>.begin_value` and
// `<name>.end_value`; `max_temp_diff` keeps one value in `.value`, `rainsnow`
// is a flag alone.
struct Condition {
    const char *name;
    const char *box; // tick box
    const char *begin; // begin input, null for none
    const char *end; // end input, null for none
    const char *caption;
    const char *unit;
    const char *limits;
    Form form;
    Shown shown;
    const char *group; // the card it sits on
    const char *message; // begin above end; null: not checked
};
// In the order in which they are loaded, checked and saved.
const std::array<Condition, 20> &conditions();

// The stored text of a typed bound, and the shown text of a stored one.
QString store(Form form, const QString &typed);
QString show(Form form, const QString &stored);
// A bound as a number for the begin-not-above-end check; "" is 0.
double bound(const QString &typed);

// A motorised device's as-if pair: `<flag>` "1" or "0" and `<flag>.value`, the
// position "0" to "10".
struct AsIf {
    int slot;
    const char *box;
    const char *flag;
};
const std::array<AsIf, 8> &asIfPairs();
// Whether a stored as-if value can be shown: a whole number from 0 to 10, written plainly.
bool asIfValue(const std::optional<QString> &value);

// Every key of one job, as a list that a delete moves whole.
const NumberedList &list();
// The positions that are listed: 1 up to the count, ending before the first
// position without an id.
int listed(const AutomationConfig &config);
// The listed positions whose id is this text.
QList<int> positionsOf(const AutomationConfig &config, const QString &id);
// Deletes listed row k of n: later rows move down by one, the count becomes n - 1.
void remove(AutomationConfig &config, int k, int n);

// The position that the job with this id has in a configuration text
// ("key=value" items joined by "^"); `preferred` wins when it holds the id too.
std::optional<int> positionIn(const QString &configText, const QString &id, int preferred);

} // namespace TriggerJobs
