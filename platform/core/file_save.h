#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace platform {

// Takes the next bytes of a file being written; returns 0, or the error number of the write.
using ByteSink = std::function<int(QByteArrayView)>;

// Replaces the file's contents so that it is never seen half-written: the bytes go to a
// new file in the same folder (unnamed where the file system allows, so that a kill leaves
// nothing behind), which is flushed and then renamed over the target, keeping the
// target's mode and owner. Writing through a symbolic link replaces its target. Where a
// new file cannot keep the file what it was (a folder that may not be written, a file
// with other hard links, an owner this user cannot give), the file itself is rewritten
// after its new size has been reserved, so that a full disk leaves the old contents whole.
// A read-only file, or a new file in a read-only or missing folder, fails and leaves
// everything as it was. Returns 0, or the error number that says why it could not.
int replaceFileContents(const QString &path, const QByteArray &contents);

// The same, with the contents handed to the sink piece by piece by produce, which returns
// 0 or the first error the sink gave (or its own error number, which fails the save).
int replaceFileContents(const QString &path, const std::function<int(const ByteSink &)> &produce);

} // namespace platform
