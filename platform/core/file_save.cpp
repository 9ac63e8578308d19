#include "platform/core/file_save.h"

#include "platform/core/file_descriptor.h"

#include <QFile>
#include <QRandomGenerator>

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

// Random letters for a temporary name: short, so that any name the folder accepts for the
// file itself can be saved.
QByteArray temporaryName(const QByteArray &folder)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/.quorvane-";
    for (int i = 0; i < 8; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// What the user's umask leaves of 0666: the mode of a new file.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int writeProduced(int fd, const std::function<int(const ByteSink &)> &produce, qsizetype &size)
{
    size = 0;
    return produce([fd, &size](QByteArrayView bytes) {
        size += bytes.size();
        return writeAll(fd, bytes);
    });
}

// A short-named file in the folder, for file systems without unnamed files.
int openNamed(const QByteArray &folder, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives an unnamed file a short name in its folder, just before it is renamed over the
// target. Root may link it from its descriptor; others go through /proc.
int nameUnnamed(int fd, const QByteArray &folder, QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0 ||
            ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
                0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    return errno;
}

// A rename is on the disk only once its folder is.
void flushFolder(const QByteArray &folder)
{
    FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

struct Replaced
{
    int error = 0;
    // The new file could not be given the old one's owner; nothing was changed.
    bool ownerLost = false;
};

// The new contents go to a file of their own in the same folder, flushed, then renamed
// over the target: the target is always whole, old or new. Where the file system has
// unnamed files (O_TMPFILE), the new file gets a name only to be renamed, so that a kill
// while it is written leaves nothing behind.
Replaced replaceAtomically(const QByteArray &target, const QByteArray &folder,
                           const struct stat *old,
                           const std::function<int(const ByteSink &)> &produce,
                           bool mayBeUnnamed = true)
{
    const mode_t mode = old ? (old->st_mode & 07777) : newFileMode();
    QByteArray name;
    FileDescriptor fd(
        mayBeUnnamed ? ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1);
    const bool unnamed = fd.get() >= 0;
    if (!unnamed)
        fd.reset(openNamed(folder, mode, name));
    if (fd.get() < 0)
        return {errno};
    const auto discard = [&](int error) {
        if (!name.isEmpty())
            ::unlink(name.constData());
        return Replaced{error};
    };

    struct stat made;
    if (old && ::fstat(fd.get(), &made) == 0 &&
        (made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
        ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
        discard(0);
        return {0, true};
    }
    // The umask applied at creation; the mode asked for is the one wanted.
    if (::fchmod(fd.get(), mode) != 0)
        return discard(errno);
    qsizetype size = 0;
    if (const int error = writeProduced(fd.get(), produce, size))
        return discard(error);
    if (::fsync(fd.get()) != 0)
        return discard(errno);
    // Without /proc an unnamed file cannot be named by a user other than root: the save
    // is made again the other way.
    if (unnamed && nameUnnamed(fd.get(), folder, name) != 0)
        return replaceAtomically(target, folder, old, produce, false);
    if (const int error = fd.release())
        return discard(error);
    if (::rename(name.constData(), target.constData()) != 0)
        return discard(errno);
    flushFolder(folder);
    return {};
}

// Writes the file itself, keeping its inode, owner, mode and other names. The new size is
// reserved before any byte is written, so that a full disk is found while the old
// contents are still whole. A crash during the write itself leaves the file part new,
// part old: the platform has no way to overwrite a file in place all at once.
int writeInPlace(const QByteArray &target, const std::function<int(const ByteSink &)> &produce)
{
    FileDescriptor fd(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return errno;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    qsizetype size = 0;
    const int counted = produce([&size](QByteArrayView bytes) {
        size += bytes.size();
        return 0;
    });
    if (counted)
        return counted;
    if (size > 0) {
        const int error = ::posix_fallocate(fd.get(), 0, off_t(size));
        // Without reservations on this file system the write goes on as it would anyway.
        if (error && error != EOPNOTSUPP && error != ENOSYS)
            return error;
    }
    if (const int error = writeProduced(fd.get(), produce, size))
        return error;
    if (::ftruncate(fd.get(), off_t(size)) != 0)
        return errno;
    if (::fsync(fd.get()) != 0)
        return errno;
    return fd.release();
}

} // namespace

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
    const int folderError = permissionError(folder, W_OK | X_OK, anyWriteBit);
    if (!exists && folderError)
        return folderError;

    // A new file cannot keep a folder that may not be written, nor the other names of
    // the file, nor an owner that this user cannot give: then the file itself is written.
    if (exists && (folderError || old.st_nlink > 1))
        return writeInPlace(target, produce);
    const Replaced replaced = replaceAtomically(target, folder, exists ? &old : nullptr, produce);
    if (replaced.ownerLost)
        return writeInPlace(target, produce);
    return replaced.error;
}

} // namespace platform
