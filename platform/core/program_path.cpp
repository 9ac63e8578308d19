/*
 * Reports the running program's path, read from /proc/self/exe unless setProgramFilePath has
 * stored one, and derives a title from that path's file name.
 */
#include "platform/core/program_path.h"

#include "platform/core/file_names.h"

#include <QFile>

#include <climits>
#include <unistd.h>

namespace platform {
namespace {

QString &overriddenPath()
{
    static QString path;
    return path;
}

} // namespace

QString programFilePath()
{
    if (!overriddenPath().isEmpty())
        return overriddenPath();
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // A link that fills the whole buffer may have been cut short, so it gives an empty path.
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return QString();
    return QFile::decodeName(QByteArray(buffer, length));
}

void setProgramFilePath(const QString &path)
{
    overriddenPath() = path;
}

QString applicationTitle()
{
    const QString name = extractFileName(programFilePath()).section(u'.', 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

} // namespace platform
