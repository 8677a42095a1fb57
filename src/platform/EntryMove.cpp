#include "EntryMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
// Beside the target: a copy on its way in, and the old target set aside until
// the new one is in place. Beside the source: the source set aside while its
// copy takes the target's place.
const QString kNew = QStringLiteral(".tw-new");
const QString kOld = QStringLiteral(".tw-old");
const QString kGone = QStringLiteral(".tw-gone");

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool rename(const QString &from, const QString &to) { return QDir().rename(from, to); }

bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return !exists(path) || QFile::remove(path);
}

// A file, a link or a whole folder, to a place where nothing is yet.
bool copyEntry(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), to);
    if (info.isFile())
        return QFile::copy(from, to);
    // A pipe or a device has no content to copy.
    if (!info.isDir())
        return false;
    if (!QDir().mkdir(to))
        return false;
    const QDir dir(from);
    for (const QFileInfo &child :
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!copyEntry(child.absoluteFilePath(), to + QLatin1Char('/') + child.fileName()))
            return false;
    return true;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Puts `incoming` at `target`: the old target is set aside first and comes
// back when the new one cannot take its place.
bool swapIn(const QString &incoming, const QString &target)
{
    const QString old = target + kOld;
    const bool had = exists(target);
    if (had && (!removeEntry(old) || !rename(target, old)))
        return false;
    if (!rename(incoming, target)) {
        if (had)
            rename(old, target);
        return false;
    }
    if (had)
        removeEntry(old);
    return true;
}
} // namespace

bool EntryMove::replace(const QString &source, const QString &target, QString *error)
{
    if (!exists(source))
        return fail(error, QStringLiteral("%1 does not exist").arg(source));
    // One file system: renamed in place. (A rename across file systems would
    // copy a file straight over the target's place, so it is not tried.)
    const QStorageInfo from(QFileInfo(source).absolutePath());
    const QStorageInfo to(QFileInfo(target).absolutePath());
    if (from.isValid() && to.isValid() && from.device() == to.device() && swapIn(source, target))
        return true;

    // Another one: copied beside the target whole, before anything changes.
    const QString incoming = target + kNew;
    removeEntry(incoming);
    if (!copyEntry(source, incoming)) {
        removeEntry(incoming);
        return fail(error, QStringLiteral("%1 could not be copied").arg(source));
    }
    // The source is set aside before the swap, so that a source that cannot
    // be removed keeps the target as it was.
    const QString leaving = source + kGone;
    if (!removeEntry(leaving) || !rename(source, leaving)) {
        removeEntry(incoming);
        return fail(error, QStringLiteral("%1 cannot be removed").arg(source));
    }
    if (!swapIn(incoming, target)) {
        rename(leaving, source);
        removeEntry(incoming);
        return fail(error, QStringLiteral("%1 could not take the place of %2").arg(source, target));
    }
    removeEntry(leaving);
    return true;
}

void EntryMove::tidy(const QString &sourceFolder, const QString &targetFolder)
{
    const auto named = [](const QDir &dir, const QString &suffix) {
        return dir.entryList({QLatin1Char('*') + suffix},
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QDir from(sourceFolder), to(targetFolder);
    // A source set aside whose copy never took its place comes back, to be
    // moved again; one whose copy did is no longer needed.
    for (const QString &name : named(from, kGone)) {
        const QString path = from.filePath(name);
        const QString source = path.chopped(kGone.size());
        if (exists(to.filePath(name.chopped(kGone.size()) + kNew)) && !exists(source))
            rename(path, source);
        else
            removeEntry(path);
    }
    for (const QString &name : named(to, kOld)) {
        const QString path = to.filePath(name);
        const QString target = path.chopped(kOld.size());
        if (exists(target))
            removeEntry(path);
        else
            rename(path, target);
    }
    for (const QString &name : named(to, kNew))
        removeEntry(to.filePath(name));
}
