#pragma once
#include <QString>

// Moves files and whole folders from one folder into another, which may lie on
// another file system (a phone's private storage and its documents often do).
namespace EntryMove {
// Moves `source` to `target`, replacing what is there. The old target goes
// only once the new one is whole in its place: an entry that cannot be moved
// leaves both sides as they were, and false comes back with the reason in `error`.
bool replace(const QString &source, const QString &target, QString *error = nullptr);
// What an interrupted move from one folder into the other left behind: a
// source or target set aside comes back when nothing took its place, and
// half-made copies go.
void tidy(const QString &sourceFolder, const QString &targetFolder);
} // namespace EntryMove
