#pragma once

#include <QString>

namespace platform {

// A settings file of the INI kind, with the semantics of the Windows private-profile
// functions: section and key names match without regard to ASCII case and to blanks
// around them, a missing file, section or key reads as the caller's default, an empty
// value is kept and reads as empty, a value reads as at most 2047 characters, and a write
// creates whatever is missing and replaces one value. Every call opens the file, reads
// or writes one value and closes it; nothing is cached.
//
// The file is UTF-8; a byte-order mark, CR LF or LF line ends, blank lines, ";" and "#"
// comment lines and blanks around names, "=" and values are read as a person would
// mean them. A write changes only the one line it concerns (or adds lines), keeping every
// other byte, the file's line ends and its permissions, and replaces the file atomically.
//
// A value with blanks at either end, or one enclosed in a pair of the same quotes, is
// written between double quotes, so that it reads back exactly (reading strips blanks and
// one pair of enclosing quotes). A value holding a line break, or a name that could not
// be read back as the same section or key, is refused with the write error.
class IniFile
{
public:
    // Creating the object touches no file. A relative name is taken from the current
    // directory.
    explicit IniFile(const QString &fileName);

    const QString &fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // Raises EIniFileException "Impossible d'écrire dans <file>" when the value cannot be
    // stored; the file is then left as it was.
    void writeString(const QString &section, const QString &key, const QString &value) const;

    // The stored text as an integer (see int_text.h), else defaultValue.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Stores the decimal text of value.
    void writeInteger(const QString &section, const QString &key, int value) const;

private:
    [[noreturn]] void throwWriteError() const;

    QString m_fileName;
};

} // namespace platform
