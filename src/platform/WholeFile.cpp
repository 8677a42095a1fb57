#include "WholeFile.h"

#include <QSaveFile>

bool WholeFile::write(const QString &path, const QByteArray &bytes, QString *error,
    std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    const auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (permissions && !file.setPermissions(*permissions))
        return fail();
    // The flush must be checked here: a commit whose last flush fails (a full
    // disk) still renames the short file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
