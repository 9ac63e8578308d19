#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// A file opened for reading piece by piece, with the checks of readWholeFile.
class FileReader
{
public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    // Returns 0, or the error number that says why the file cannot be read.
    int open(const QString &path);
    // The size when opened: a file that grows or shrinks meanwhile is read as it is.
    qsizetype size() const { return m_size; }
    // Fills the buffer as far as the file goes; got is less than its size only at the end.
    // Returns 0, or the error number.
    int read(char *buffer, qsizetype capacity, qsizetype &got);
    // Back to the first byte. Returns 0, or the error number.
    int rewind();

private:
    int m_fd = -1;
    qsizetype m_size = 0;
};

// Which file a path names (after its symbolic links): the same for all its hard links.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

// Nothing when the path names no file.
std::optional<FileIdentity> fileIdentity(const QString &path);

// Reads a whole file. Returns 0, or the error number that says why it could not.
// A folder, and a file without any read permission bit, count as unreadable
// (also for root, so that a file a user made unreadable behaves the same for everyone).
int readWholeFile(const QString &path, QByteArray &contents);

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
