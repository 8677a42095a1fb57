/*
 * Edits the weather rules: row() turns a stored entry into grid texts, choosing a row loads its
 * condition and device pattern, and write() stores what the controls hold. Add and change arrive
 * through the base class, which calls acceptable() before write(). Reading conditions and speeds
 * and storing a rule are left to Constraints.
 */
#include "ConstraintWSView.h"

#include "CommonInformation.h"
#include "Constraints.h"

namespace {
// These names serve both as the grid's columns and as the fields of an entry; row() has to return
// its texts in the same order as the columns.
const QString kCond = QStringLiteral("cond");
const QString kMax = QStringLiteral("max_value");
const QString kMin = QStringLiteral("min_value");
const QString kCode = QStringLiteral("code");
} // namespace

ConstraintWSView::ConstraintWSView(QQuickItem *parent)
    : ConstraintRulesView(parent, {kCond, kMax, kMin, kCode}),
      switchs(new DevicePatternEditor(this, DevicePattern::Editor::Constraint, input_panel,
          CommonInformation::get().house_type_ui_Strings, CommonInformation::get().housetype))
{
    // Starts with rain and snow, so a rule added straight away has a condition.
    conditions->select(0);
}

NumberedList ConstraintWSView::list() const { return Constraints::weatherRules(); }

QStringList ConstraintWSView::row(const AutomationConfig &config, int n) const
{
    const NumberedList l = list();
    const auto speed = [&](const QString &field) {
        // An empty speed text becomes a dash without a unit.
        const QString shown = Constraints::shownSpeed(config.value(l.key(n, field)));
        return shown.isEmpty() ? QStringLiteral("—") : shown + QStringLiteral(" m/s");
    };
    return {Constraints::conditionCaption(Constraints::condition(config.value(l.key(n, kCond)))), speed(kMax),
        speed(kMin),
        Constraints::describe(config.text(l.key(n, kCode)), CommonInformation::get().house_type_ui_Strings)};
}

void ConstraintWSView::datagrid1_selectionChangeHandler(const AutomationConfig &config, int n)
{
    const NumberedList l = list();
    switchs->decode(config.text(l.key(n, kCode)));
    switch (Constraints::condition(config.value(l.key(n, kCond)))) {
    case Constraints::Condition::RAIN_SNOW:
        conditions->select(0);
        break;
    case Constraints::Condition::WIND_SPEED:
        conditions->select(1);
        break;
    case Constraints::Condition::NONE:
        break;
    }
    // The speed inputs keep their texts: an update writes what they hold.
}

bool ConstraintWSView::acceptable()
{
    // A rain rule is accepted without looking at the speeds.
    if (!wind_speed->checked())
        return true;
    const auto refused = [this](const QString &text) {
        refuse(text);
        return false;
    };
    if (max_value->text().isEmpty())
        return refused(QStringLiteral("请输入最大风速"));
    if (min_value->text().isEmpty())
        return refused(QStringLiteral("请输入回撤风速"));
    // Equal speeds are refused as well: 8 and 8 fail, a retreat of 5 under a maximum of 8 passes.
    if (!(min_value->text().toDouble() < max_value->text().toDouble()))
        return refused(QStringLiteral("回撤风速必须小于最大风速"));
    return true;
}

// The entry number is passed on unchanged, with 0 for a new entry. Both speeds go along under
// either condition, not just for wind.
void ConstraintWSView::write(AutomationConfig &config, int n)
{
    const auto cond = rain_snow->checked() ? Constraints::Condition::RAIN_SNOW
        : wind_speed->checked()            ? Constraints::Condition::WIND_SPEED
                                           : Constraints::Condition::NONE;
    // Exact tenths: 12.5 is stored as 125, 1.1 as 11.
    Constraints::writeWeatherRule(
        config, n, {cond, max_value->storedExact(), min_value->storedExact(), switchs->encode()});
}
