// Whatever a settings file holds, a value written reads back exactly (up to the read
// limit) or is refused with the write error, and no write changes another entry.
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/letter_case.h"

#include <QDir>
#include <QFile>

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
        // A refused write leaves the file exactly as it was.
        QFile file(settingsFile());
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != contents)
            std::abort();
        return 0;
    }
    if (ini.readString(section, key, missing) != value.left(2047))
        std::abort();
    if (!mayBeSameEntry && ini.readString(otherSection, otherKey, missing) != otherBefore)
        std::abort();
    return 0;
}
