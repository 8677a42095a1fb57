#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Writes a file whole or not at all: beside it first, then renamed into place,
// so that a crash or a full disk leaves the old file as it was.
namespace WholeFile {
// The reason goes to `error` when the file cannot be written; `permissions`
// are set on the new file before it takes the old one's place.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
    std::optional<QFileDevice::Permissions> permissions = std::nullopt);
} // namespace WholeFile
