#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Reads a whole file. Returns 0, or the error number that says why it could not.
// A folder, and a file without any read permission bit, count as unreadable
// (also for root, so that a file a user made unreadable behaves the same for everyone).
int readWholeFile(const QString &path, QByteArray &contents);

// Replaces the file's contents so that it is never seen half-written: the bytes go to a
// temporary file in the same folder, which is flushed and then renamed over the target,
// keeping the target's permissions. Writing through a symbolic link replaces its target.
// A read-only file or folder, or a missing folder, fails and leaves the old file as it
// was. Returns 0, or the error number that says why it could not.
int replaceFileContents(const QString &path, const QByteArray &contents);

} // namespace platform
