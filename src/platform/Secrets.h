#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Protects short secrets, such as saved passwords, with a key kept outside
// the files that hold them: in the system keychain where one answers, else in
// a file that only the owner may read.
namespace Secrets {
// Marked text that holds no "^", "=", carriage return or line feed.
QString protect(const QString &plain);
// The plain text of a protected value; none when it cannot be decoded here.
std::optional<QString> reveal(const QString &stored);
bool isProtected(const QString &stored);
// Forgets the cached key (tests start with a fresh home).
void forgetKey();
} // namespace Secrets
