/*
 * Writes the two constraint lists of the configuration and turns stored constraint values into
 * conditions and display text. Both writers take the same path: a positive number is written in
 * place, anything else first gets a new number from appendEntry, and a full list ends the call
 * before a field is set. Device states pass through the writers as plain pattern text; describe
 * decodes them with a DevicePattern.
 */
#include "Constraints.h"

#include "DevicePattern.h"
#include "NumberText.h"

namespace Constraints {

NumberedList interlocks()
{
    return NumberedList::of(QStringLiteral("constraint.ds"),
        {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("ctrl")});
}

NumberedList weatherRules()
{
    return NumberedList::of(QStringLiteral("constraint.ws"),
        {QStringLiteral("cond"), QStringLiteral("max_value"), QStringLiteral("min_value"),
            QStringLiteral("code")});
}

Condition condition(const std::optional<QString> &stored)
{
    if (!stored || stored->isNull() || !NumberText::isNumber(*stored))
        return Condition::NONE;
    const QString t = stored->trimmed();
    // The test is by value and not by text, and a blank text that passed isNumber counts as 0,
    // hence as rain or snow.
    const double v = t.isEmpty() ? 0.0 : t.toDouble();
    return v == 0 ? Condition::RAIN_SNOW : v == 1 ? Condition::WIND_SPEED : Condition::NONE;
}

QString conditionCaption(Condition c)
{
    switch (c) {
    case Condition::RAIN_SNOW:
        return QStringLiteral("雨雪");
    case Condition::WIND_SPEED:
        return QStringLiteral("风速");
    case Condition::NONE:
        break;
    }
    return {};
}

int writeInterlock(AutomationConfig &config, int n, const Interlock &rule)
{
    const NumberedList list = interlocks();
    if (n <= 0) {
        const auto added = config.appendEntry(list);
        if (!added)
            return 0;
        n = *added;
    }
    config.set(list.key(n, QStringLiteral("name")), rule.name);
    config.set(list.key(n, QStringLiteral("code")), rule.code);
    config.set(list.key(n, QStringLiteral("ctrl")), rule.ctrl);
    return n;
}

int writeWeatherRule(AutomationConfig &config, int n, const WeatherRule &rule)
{
    const NumberedList list = weatherRules();
    if (n <= 0) {
        const auto added = config.appendEntry(list);
        if (!added)
            return 0;
        n = *added;
    }
    // For NONE neither branch runs, so an existing entry keeps the condition and speeds it had.
    if (rule.cond == Condition::RAIN_SNOW) {
        config.set(list.key(n, QStringLiteral("cond")), QStringLiteral("0"));
    } else if (rule.cond == Condition::WIND_SPEED) {
        config.set(list.key(n, QStringLiteral("cond")), QStringLiteral("1"));
        config.set(list.key(n, QStringLiteral("max_value")), rule.maxValue);
        config.set(list.key(n, QStringLiteral("min_value")), rule.minValue);
    }
    config.set(list.key(n, QStringLiteral("code")), rule.code);
    return n;
}

QString shownSpeed(const std::optional<QString> &stored)
{
    return stored ? NumberText::divide(*stored, 1) : QString();
}

QString describe(const QString &pattern, const HouseTypeString &names)
{
    // The house type affects only hiding in the climate editor and exclusion outside the
    // constraint editor, so 0 makes no difference here.
    DevicePattern states(DevicePattern::Editor::Constraint, names, 0);
    states.decode(pattern);
    QStringList parts;
    for (int p = 1; p <= DevicePattern::kSlots; ++p) {
        const DevicePattern::State &st = states.at(p);
        // A position slot storing 0 is selected and is listed with position 0; only Z or a missing
        // character leaves it out.
        if (!st.present || !st.selected)
            continue;
        parts << (DevicePattern::slot(p).kind == DevicePattern::Kind::Position
                ? st.caption + QLatin1Char(' ') + st.position
                : st.caption);
    }
    return parts.isEmpty() ? QStringLiteral("无") : parts.join(QStringLiteral("、"));
}

} // namespace Constraints
