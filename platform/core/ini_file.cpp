#include "platform/core/ini_file.h"

#include "platform/core/errors.h"
#include "platform/core/file_reader.h"
#include "platform/core/file_save.h"
#include "platform/core/int_text.h"
#include "platform/core/text_file.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr qsizetype maxValueLength = 2047;

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front().unicode()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back().unicode()))
        text.chop(1);
    return text;
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// The settings file as read: its bytes, its encoding (chosen as for any text file, but
// with every character kept, a NUL too), and its body as units: one a byte for the
// one-byte encodings, one a UTF-16 code unit for UTF-16. The syntax ("[", "]", "=", ";",
// "#", blanks, line ends) is ASCII, which no other character's bytes hold in these
// encodings, so it is found on the units; a unit's place gives its bytes' place.
struct SettingsText
{
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype bodyStart = 0;
    QString units;

    int unitSize() const
    {
        return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1;
    }
    qsizetype byteAt(qsizetype unit) const { return bodyStart + unit * unitSize(); }
    QString text(qsizetype from, qsizetype to) const
    {
        if (unitSize() == 2)
            return units.sliced(from, to - from);
        return decodeBytes(QByteArrayView(bytes).sliced(byteAt(from), to - from), encoding);
    }
};

SettingsText settingsText(QByteArray bytes)
{
    SettingsText file;
    file.bytes = std::move(bytes);
    const QByteArrayView view(file.bytes);
    if (const std::optional<TextEncoding> marked = markedEncoding(view)) {
        file.encoding = *marked;
        file.bodyStart = markOf(*marked).size();
    } else if (!view.isValidUtf8()) {
        file.encoding = TextEncoding::Windows1252;
    }
    const QByteArrayView body = view.sliced(file.bodyStart);
    // An odd last byte of UTF-16 is no unit: it stays where it is, after them.
    file.units =
        file.unitSize() == 2 ? decodeBytes(body, file.encoding) : QString::fromLatin1(body);
    return file;
}

// One line of the body, in units: its text runs from start to end, its line end to next.
struct Line
{
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

// Lines end at CR LF, a lone CR or a lone LF.
std::vector<Line> splitLines(const QString &units)
{
    std::vector<Line> lines;
    qsizetype from = 0;
    while (from < units.size()) {
        qsizetype end = from;
        while (end < units.size() && units[end] != u'\r' && units[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < units.size())
            next +=
                units[next] == u'\r' && next + 1 < units.size() && units[next + 1] == u'\n' ? 2 : 1;
        lines.push_back({from, end, next});
        from = next;
    }
    return lines;
}

// The name of a section header line "[name]"; the last "]" closes it, so that a name
// holding "]" reads back whole.
std::optional<QString> sectionName(const SettingsText &file, const Line &line)
{
    const QStringView trimmed =
        trimmedBlanks(QStringView(file.units).sliced(line.start, line.end - line.start));
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype start = trimmed.data() - file.units.data() + 1;
    qsizetype end = trimmed.data() - file.units.data() + trimmed.size();
    const qsizetype close = trimmed.sliced(1).lastIndexOf(u']');
    if (close >= 0)
        end = start + close;
    return trimmedBlanks(file.text(start, end)).toString();
}

// A "key=value" line: its key, and where its value begins, past "=" and the blanks
// after it.
struct Entry
{
    QString key;
    qsizetype valueStart;
};

std::optional<Entry> entryOf(const SettingsText &file, const Line &line)
{
    const QStringView text = QStringView(file.units).sliced(line.start, line.end - line.start);
    const QStringView trimmed = trimmedBlanks(text);
    if (trimmed.isEmpty() || trimmed.front() == u';' || trimmed.front() == u'#' ||
        trimmed.front() == u'[')
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    qsizetype valueStart = line.start + equals + 1;
    while (valueStart < line.end && isBlank(file.units[valueStart].unicode()))
        ++valueStart;
    return Entry{trimmedBlanks(file.text(line.start, line.start + equals)).toString(), valueStart};
}

// Where a key is, or where it would go: a new key follows the last entry of the first
// section of that name, or its header. A name repeated in several sections is looked up
// in all of them, the first entry winning.
struct Location
{
    std::optional<size_t> header;
    std::optional<size_t> entry;
    size_t lastOfSection = 0;
};

Location locate(const SettingsText &file, const std::vector<Line> &lines, QStringView section,
                QStringView key)
{
    Location found;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t i = 0; i < lines.size() && !found.entry; ++i) {
        if (const std::optional<QString> name = sectionName(file, lines[i])) {
            inSection = sameName(*name, section);
            inFirstSection = inSection && !found.header;
            if (inFirstSection) {
                found.header = i;
                found.lastOfSection = i;
            }
        } else if (inSection) {
            if (const std::optional<Entry> entry = entryOf(file, lines[i])) {
                if (sameName(entry->key, key))
                    found.entry = i;
                else if (inFirstSection)
                    found.lastOfSection = i;
            }
        }
    }
    return found;
}

// The file's own line end: that of its first line, or LF for a new file.
QString lineEndOf(const SettingsText &file, const std::vector<Line> &lines)
{
    if (lines.empty() || lines.front().next == lines.front().end)
        return QStringLiteral("\n");
    return file.units.sliced(lines.front().end, lines.front().next - lines.front().end);
}

QString decodedValue(const QString &stored)
{
    QString value = trimmedBlanks(stored).toString();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    if (value.size() > maxValueLength) {
        // Never keep half of a character that takes two UTF-16 units.
        const bool splitsPair = value[maxValueLength - 1].isHighSurrogate();
        value.truncate(maxValueLength - (splitsPair ? 1 : 0));
    }
    return value;
}

QString storedValue(const QString &value)
{
    const bool enclosed = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                          value.back() == value.front();
    if (enclosed || trimmedBlanks(value).size() != value.size())
        return u'"' + value + u'"';
    return value;
}

// A key must read back as itself: no "=", no line break, and not taken for a section
// header or a comment.
bool isWritableKey(QStringView key)
{
    return !key.contains(u'=') && !hasLineBreak(key) &&
           !(key.startsWith(u'[') || key.startsWith(u';') || key.startsWith(u'#'));
}

QString fullName(const QString &fileName)
{
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName))
        return fileName;
    return QDir::current().absoluteFilePath(fileName);
}

// The file with one value written in its own encoding, every other byte kept; nothing
// when that encoding cannot hold a character of the change, or when the change would make
// the file read in another encoding (Windows-1252 bytes that happen to be valid UTF-8).
std::optional<QByteArray> withValue(const SettingsText &file, const QString &section,
                                    const QString &key, const QString &value)
{
    const std::vector<Line> lines = splitLines(file.units);
    const Location location = locate(file, lines, section, key);
    QString change;
    qsizetype from = file.units.size();
    qsizetype to = from;
    if (location.entry) {
        const Line &line = lines[*location.entry];
        from = entryOf(file, line)->valueStart;
        to = line.end;
        change = storedValue(value);
    } else {
        const QString lineEnd = lineEndOf(file, lines);
        change = key + u'=' + storedValue(value) + lineEnd;
        if (location.header)
            from = to = lines[location.lastOfSection].next;
        else
            change.prepend(u'[' + section + u']' + lineEnd);
        // The line that the new ones follow may be the file's last, without a line end.
        if (from > 0 && file.units[from - 1] != u'\n' && file.units[from - 1] != u'\r')
            change.prepend(lineEnd);
    }
    const std::optional<QByteArray> encoded = encodeBytes(change, file.encoding);
    if (!encoded)
        return std::nullopt;
    QByteArray bytes = file.bytes;
    bytes.replace(file.byteAt(from), file.byteAt(to) - file.byteAt(from), *encoded);
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii && settingsText(bytes).encoding != file.encoding)
        return std::nullopt;
    return bytes;
}

} // namespace

IniFile::IniFile(const QString &fileName) : m_fileName(fullName(fileName)) {}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    QByteArray bytes;
    if (readWholeFile(m_fileName, bytes) != 0)
        return defaultValue;
    const SettingsText file = settingsText(std::move(bytes));
    const std::vector<Line> lines = splitLines(file.units);
    const Location location = locate(file, lines, trimmedBlanks(section), trimmedBlanks(key));
    if (!location.entry)
        return defaultValue;
    const Line &line = lines[*location.entry];
    return decodedValue(file.text(entryOf(file, line)->valueStart, line.end));
}

void IniFile::checkValue(const QString &value) const
{
    if (hasLineBreak(value))
        throwWriteError();
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    const QString sectionText = trimmedBlanks(section).toString();
    const QString keyText = trimmedBlanks(key).toString();
    checkValue(value);
    if (hasLineBreak(sectionText) || !isWritableKey(keyText))
        throwWriteError();

    QByteArray bytes;
    if (const int error = readWholeFile(m_fileName, bytes); error != 0 && error != ENOENT)
        throwWriteError();
    const SettingsText file = settingsText(std::move(bytes));
    std::optional<QByteArray> written = withValue(file, sectionText, keyText, value);
    if (!written && file.encoding == TextEncoding::Windows1252) {
        // Windows-1252 cannot hold the change: the whole file becomes UTF-8, once, which
        // holds every character and reads back the same text.
        const std::optional<QByteArray> utf8 =
            encodeBytes(decodeBytes(file.bytes, file.encoding), TextEncoding::Utf8);
        if (utf8)
            written = withValue(settingsText(*utf8), sectionText, keyText, value);
    }
    if (!written || replaceFileContents(m_fileName, *written) != 0)
        throwWriteError();
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return readIntegerText(readString(section, key, QString()), defaultValue);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) const
{
    writeString(section, key, intToStr(value));
}

void IniFile::throwWriteError() const
{
    throw EIniFileException(QStringLiteral("Impossible d'écrire dans %1").arg(m_fileName));
}

} // namespace platform
