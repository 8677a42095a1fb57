#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace Util {
uint getBytesLength(const QString &text);
// Every occurrence of the one character `ch` replaced once by `replacement`;
// a `ch` that is not exactly one character matches nothing.
QString replace(const QString &text, const QString &ch, const QString &replacement);
// "" becomes "00", one character c becomes "0c", longer texts stay.
void fullTheTextInput(QString &text);
// The address of the interface the platform rule picks, or none.
std::optional<QString> getIPAddress(int os);
} // namespace Util
