/*
 * Reads the entries of the reminder list and turns their numeric codes into texts with units. The
 * reminder editor takes its keys from the same list(), so both agree on the field names.
 */
#include "Reminders.h"

#include "NumberText.h"

#include <cmath>

namespace Reminders {
const NumberedList &list()
{
    // Built at the first call and then kept, so the returned reference stays valid.
    static const NumberedList l = NumberedList::of(QStringLiteral("warn"),
        {QStringLiteral("type"), QStringLiteral("start_time"), QStringLiteral("end_time"),
            QStringLiteral("level"), QStringLiteral("symbol"), QStringLiteral("value")});
    return l;
}

int code(const AutomationConfig &config, int entry, const QString &field)
{
    const double v = config.number(list().key(entry, field)).value_or(0);
    // Clamping comes before the cast because a value beyond int would be undefined there: 1e12
    // becomes 1000000000, 1.9 becomes 1 and an infinity 0.
    return std::isfinite(v) ? int(std::trunc(std::clamp(v, -1e9, 1e9))) : 0;
}

namespace {
QString pick(int code, std::initializer_list<const char *> texts)
{
    if (code >= 0 && code < int(texts.size()))
        return QString::fromUtf8(texts.begin()[code]);
    // A code outside the table shows as its number, so 7 reads "7".
    return QString::number(code);
}
} // namespace

QString typeText(int type) { return pick(type, {"温度", "湿度", "光照"}); }
QString unit(int type)
{
    return type >= 0 && type <= 2
        ? QString::fromUtf8(std::initializer_list<const char *>{"℃", "%", "lux"}.begin()[type])
        : QString();
}
QString levelText(int level) { return pick(level, {"提醒", "警告", "严重警告"}); }
QString symbolText(int symbol) { return pick(symbol, {"大于", "小于"}); }

QString valueText(const AutomationConfig &config, int entry)
{
    const int type = code(config, entry, QStringLiteral("type"));
    const QString stored = config.text(list().key(entry, QStringLiteral("value")));
    // A stored 253 of type 0 shows as 25.3℃.
    if (type == 0 || type == 1)
        return NumberText::divide(stored, 1) + unit(type);
    if (type == 2)
        return stored + unit(type);
    return {};
}
} // namespace Reminders
