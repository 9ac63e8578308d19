#include "platform/atomic_file.h"

#include "platform/large_pages.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

constexpr mode_t anyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t anyReadBit = S_IRUSR | S_IRGRP | S_IROTH;

// access() alone would let root write anything; the mode bits say what the user meant.
int permissionError(const QByteArray &path, int accessMode, mode_t anyBit)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return errno;
    if (::access(path.constData(), accessMode) != 0)
        return errno;
    return (st.st_mode & anyBit) ? 0 : EACCES;
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor over without closing it.
    int take() { return std::exchange(m_fd, -1); }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

int writeAll(int fd, QByteArrayView contents)
{
    const char *data = contents.data();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return file.left(slash);
}

// The file that a write to path really changes: the end of its chain of symbolic links,
// followed one link at a time so that a link to a file not made yet, or into a folder
// that is missing, names that file (realpath would give up and the save would replace
// the link itself).
QByteArray resolvedTarget(const QString &path)
{
    QByteArray name = QFile::encodeName(path);
    for (int links = 0; links < 40; ++links) {
        struct stat st;
        char target[PATH_MAX];
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return name;
        const ssize_t size = ::readlink(name.constData(), target, sizeof target);
        if (size <= 0 || size == ssize_t(sizeof target))
            return name;
        const QByteArray next(target, size);
        name = next.startsWith('/') ? next : folderOf(name) + '/' + next;
    }
    return name;
}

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

int replaceFileContents(const QString &path, const QByteArray &contents)
{
    return replaceFileContents(path,
                               [&contents](const ByteSink &write) { return write(contents); });
}

int replaceFileContents(const QString &path, const std::function<int(const ByteSink &)> &produce)
{
    if (path.isEmpty())
        return ENOENT;
    const QByteArray target = resolvedTarget(path);
    const QByteArray folder = folderOf(target);

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return EISDIR;
        if (const int error = permissionError(target, W_OK, anyWriteBit))
            return error;
    } else if (errno != ENOENT) {
        return errno;
    }
    if (const int error = permissionError(folder, W_OK | X_OK, anyWriteBit))
        return error;

    QByteArray temporary = folder + "/." + target.mid(target.lastIndexOf('/') + 1) + ".XXXXXX";
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        return errno;

    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
        // Best effort: a file keeps its owner when root saves it.
        [[maybe_unused]] const int ownerKept = ::fchown(fd.get(), old.st_uid, old.st_gid);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = ::fchmod(fd.get(), mode) == 0 ? 0 : errno;
    if (!error)
        error = produce([&fd](QByteArrayView bytes) { return writeAll(fd.get(), bytes); });
    if (!error && ::fsync(fd.get()) != 0)
        error = errno;
    if (const int closeError = fd.release(); !error)
        error = closeError;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.constData());
    return error;
}

} // namespace platform
