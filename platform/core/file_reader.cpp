#include "platform/core/file_reader.h"

#include "platform/core/file_descriptor.h"
#include "platform/core/large_pages.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

constexpr mode_t anyReadBit = S_IRUSR | S_IRGRP | S_IROTH;

} // namespace

FileReader::~FileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileReader::open(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty())
        return ENOENT;
    // Not blocking: a named pipe without a writer must not freeze the window.
    FileDescriptor fd(::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return errno;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    // A pipe or a device never ends: only a regular file is a text file.
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (!(st.st_mode & anyReadBit))
        return EACCES;
    if (st.st_size > qsizetype(INT_MAX) - 1)
        return EFBIG;
    m_size = qsizetype(st.st_size);
    m_fd = fd.take();
    return 0;
}

int FileReader::read(char *buffer, qsizetype capacity, qsizetype &got)
{
    got = 0;
    while (got < capacity) {
        const ssize_t read = ::read(m_fd, buffer + got, size_t(capacity - got));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (read == 0)
            break;
        got += read;
    }
    return 0;
}

int FileReader::rewind()
{
    return ::lseek(m_fd, 0, SEEK_SET) == 0 ? 0 : errno;
}

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat st;
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || ::stat(encoded.constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}

int readWholeFile(const QString &path, QByteArray &contents)
{
    FileReader file;
    if (const int error = file.open(path))
        return error;
    // Read straight into the text's own buffer; one byte more than the size tells whether
    // the file grew since it was opened.
    QByteArray data(file.size() + 1, Qt::Uninitialized);
    preferLargePages(data.data(), data.size());
    qsizetype size = 0;
    for (;;) {
        qsizetype got = 0;
        if (const int error = file.read(data.data() + size, data.size() - size, got))
            return error;
        size += got;
        if (size < data.size())
            break;
        if (size >= qsizetype(INT_MAX) - 1)
            return EFBIG;
        data.resize(std::min(qsizetype(INT_MAX) - 1, size + (1 << 16)));
    }
    data.truncate(size);
    contents = std::move(data);
    return 0;
}

} // namespace platform
