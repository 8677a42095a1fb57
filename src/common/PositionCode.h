#pragma once
#include <QString>

// A motorised device's target position as one character: "0" to "9" the step,
// "A" step 10, "Z" not involved (shown as "无关", the device switched off).
namespace PositionCode {
inline QString encode(bool on, const QString &shown)
{
    if (!on)
        return QStringLiteral("Z");
    return shown == QLatin1String("10") ? QStringLiteral("A") : shown;
}
struct Shown {
    bool on;
    QString text;
};
// No code at all reads as not involved.
inline Shown decode(const std::optional<QString> &code)
{
    if (!code || *code == QLatin1String("Z"))
        return {false, QStringLiteral("无关")};
    return {true, *code == QLatin1String("A") ? QStringLiteral("10") : *code};
}
} // namespace PositionCode
