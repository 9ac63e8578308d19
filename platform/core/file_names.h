#pragma once

#include <QString>

// The program's path rules, with "/" as the only separator (a colon is an ordinary
// character here).
namespace platform {

// The part after the last "/": empty for an empty path or one that ends in "/".
QString extractFileName(const QString &path);

// The directory part, up to and including the last "/"; empty when there is none.
QString extractFilePath(const QString &path);

// The part from the last "." on, provided that dot comes after the last "/" and is not
// the name's first character (".profile" has no extension); else empty.
QString extractFileExt(const QString &path);

// The path with its extension replaced by ext, or with ext appended when it has none.
QString changeFileExt(const QString &path, const QString &ext);

// True for an existing file that is not a folder; a symbolic link counts by its target.
bool fileExists(const QString &path);

} // namespace platform
