/*
 * Turns the raw codes and readings of a zone into display text, paired for readings and states
 * with a colour that the caller supplies. The functions keep no state, and number handling is left
 * to NumberText.
 */
#include "ZoneTexts.h"

#include "NumberText.h"

ZoneTexts::Shown ZoneTexts::reading(
    const QString &value, int places, const QString &fine, const QString &fault)
{
    // The fault test comes before scaling; otherwise 65535 with one place would show as a
    // plausible 6553.5.
    if (NumberText::isFault(value))
        return {QStringLiteral("故障"), fault};
    // With `places` 0 the text is shown exactly as received.
    return {places ? NumberText::divide(value, places) : value, fine};
}

ZoneTexts::Shown ZoneTexts::comm(
    const QString &code, const QString &online, const QString &offline, const QString &other)
{
    if (code == QLatin1String("0"))
        return {QStringLiteral("离线"), offline};
    if (code == QLatin1String("1"))
        return {QStringLiteral("在线"), online};
    return {code, other};
}

ZoneTexts::Shown ZoneTexts::control(const QString &code, const QString &automatic, const QString &manual,
    const QString &temporary, const QString &other)
{
    if (code == QLatin1String("0"))
        return {QStringLiteral("自动"), automatic};
    if (code == QLatin1String("1"))
        return {QStringLiteral("手动"), manual};
    if (code == QLatin1String("2"))
        return {QStringLiteral("临控"), temporary};
    return {code, other};
}

QString ZoneTexts::windDirection(const QString &code)
{
    static const char *const names[16] = {"东北偏北", "东北", "东北偏东", "正东", "东南偏东", "东南",
        "东南偏南", "正南", "西南偏南", "西南", "西南偏西", "正西", "西北偏西", "西北", "西北偏北", "正北"};
    // A blank code counts as 0 and so reads 东北偏北, not 未知.
    const QString text = code.trimmed().isEmpty() ? QStringLiteral("0") : code;
    // A whole number 0 to 15 ("3.0" too); anything else, however long, is unknown.
    const auto m = NumberText::multiply(text, 0);
    // Both an unparsable text and a number outside 0 to 15 end as -1, which keeps the index below
    // within the table.
    const qint64 n = m ? NumberText::integer(*m, 0, 15, -1) : -1;
    if (n < 0)
        return QStringLiteral("未知");
    return QString::fromUtf8(names[n]);
}
