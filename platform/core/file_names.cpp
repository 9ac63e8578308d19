/*
 * Splits paths at the last "/" and at the last "." after it. extensionStart builds on nameStart,
 * so a dot in a folder name never starts an extension.
 */
#include "platform/core/file_names.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {
namespace {

qsizetype nameStart(const QString &path)
{
    return path.lastIndexOf(u'/') + 1;
}

// Where the extension begins, or path.size() when there is none.
qsizetype extensionStart(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // For "/home/.profile" nameStart is 6 and the dot is at 6, so there is no extension; with no
    // dot at all, -1 is never greater.
    return dot > nameStart(path) ? dot : path.size();
}

} // namespace

QString extractFileName(const QString &path)
{
    return path.mid(nameStart(path));
}

QString extractFilePath(const QString &path)
{
    return path.left(nameStart(path));
}

QString extractFileExt(const QString &path)
{
    return path.mid(extensionStart(path));
}

QString changeFileExt(const QString &path, const QString &ext)
{
    // "a/b.txt" with ".ini" becomes "a/b.ini", and "a.d/b" becomes "a.d/b.ini".
    return path.left(extensionStart(path)) + ext;
}

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace platform
