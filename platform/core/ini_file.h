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
// The file is read as any text file is: a byte-order mark chooses UTF-8, UTF-16 LE or
// UTF-16 BE; without one it is UTF-8 when its bytes are valid UTF-8, else Windows-1252;
// lines end at CR LF, a lone CR or a lone LF. Blank lines, ";" and "#" comment lines and
// blanks around names, "=" and values are read as a person would mean them. A write
// changes only the one line it concerns (or adds lines, with the file's own line end),
// in the file's encoding, keeping its mark and every other byte; a new file is UTF-8
// without a mark. When Windows-1252 cannot hold what is written, the whole file is
// rewritten once in UTF-8, so that nothing is stored damaged. The file is saved by the
// rule of replaceFileContents.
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
    // Raises the write error when no write could store the value (it holds a line break).
    void checkValue(const QString &value) const;

    // Stores the decimal text of value.
    void writeInteger(const QString &section, const QString &key, int value) const;

private:
    [[noreturn]] void throwWriteError() const;

    QString m_fileName;
};

} // namespace platform
