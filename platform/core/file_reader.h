#pragma once

#include <QByteArray>
#include <QString>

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

} // namespace platform
