// Whatever a settings file holds, in whatever encoding, a value written reads back exactly
// (up to the read limit) or is refused with the write error leaving the file byte for byte
// as it was; no write changes another entry, and none leaves the file in two encodings: it
// keeps its mark and its encoding, or a Windows-1252 file becomes UTF-8 whole.
#include "platform/core/errors.h"
#include "platform/core/ini_file.h"
#include "platform/core/letter_case.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

QString settingsFile()
{
    // In memory where the system has it, so that every write's flush costs nothing.
    static const QString folder =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static const QString path = folder + QStringLiteral("/quorvane-fuzz-%1.INI").arg(::getpid());
    return path;
}

enum class Encoding
{
    Utf8Mark,
    Utf16LE,
    Utf16BE,
    Utf8,
    Windows1252,
};

Encoding encodingOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8Mark;
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    return QByteArrayView(bytes).isValidUtf8() ? Encoding::Utf8 : Encoding::Windows1252;
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

QByteArray readSettingsFile()
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("\x01unreadable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input is: section, key, value, other section, other key, then the file's bytes,
    // the first five separated by NUL bytes.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    if (parts.size() < 6)
        return 0;
    const auto text = [&](int i) { return QString::fromUtf8(parts[i]); };
    QByteArray contents;
    for (qsizetype i = 5; i < parts.size(); ++i)
        contents += (i > 5 ? QByteArray(1, '\0') : QByteArray()) + parts[i];
    {
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(contents);
    }
    const platform::IniFile ini(settingsFile());
    const QString section = text(0), key = text(1), value = text(2);
    const QString otherSection = text(3), otherKey = text(4);
    const auto sameName = [](const QString &a, const QString &b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0 ||
               platform::asciiUpper(a.trimmed()) == platform::asciiUpper(b.trimmed());
    };
    const bool mayBeSameEntry = sameName(section, otherSection) && sameName(key, otherKey);
    const QString missing = QStringLiteral("\x01missing");
    const QString otherBefore = ini.readString(otherSection, otherKey, missing);
    try {
        ini.writeString(section, key, value);
    } catch (const EIniFileException &) {
        if (readSettingsFile() != contents)
            std::abort();
        return 0;
    }
    const QByteArray written = readSettingsFile();
    const Encoding before = encodingOf(contents);
    const Encoding after = encodingOf(written);
    const bool sameEncoding = after == before || isAscii(contents) || isAscii(written);
    if (!sameEncoding && !(before == Encoding::Windows1252 && after == Encoding::Utf8))
        std::abort();
    if (ini.readString(section, key, missing) != value.left(2047))
        std::abort();
    if (!mayBeSameEntry && ini.readString(otherSection, otherKey, missing) != otherBefore)
        std::abort();
    return 0;
}
