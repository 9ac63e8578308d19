#include "platform/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/int_text.h"

#include <QDir>
#include <QStringDecoder>

#include <cerrno>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr qsizetype maxValueLength = 2047;
const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// A name or value as stored: a leading U+FEFF is text here, not a mark to drop (which
// QString::fromUtf8 would do).
QString utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(char16_t(text.front())))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(char16_t(text.back())))
        text.chop(1);
    return text;
}

QString trimmedBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first].unicode()))
        ++first;
    while (last > first && isBlank(text[last - 1].unicode()))
        --last;
    return text.sliced(first, last - first);
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool sameName(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// One line of the file: its text runs from start to end, its line break to next.
struct Line
{
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

std::vector<Line> splitLines(const QByteArray &bytes, qsizetype from)
{
    std::vector<Line> lines;
    while (from < bytes.size()) {
        qsizetype newline = bytes.indexOf('\n', from);
        const qsizetype next = newline < 0 ? bytes.size() : newline + 1;
        if (newline < 0)
            newline = bytes.size();
        const qsizetype end = newline > from && bytes[newline - 1] == '\r' ? newline - 1 : newline;
        lines.push_back({from, end, next});
        from = next;
    }
    return lines;
}

QByteArrayView textOf(const QByteArray &bytes, const Line &line)
{
    return QByteArrayView(bytes).sliced(line.start, line.end - line.start);
}

// The name of a section header line "[name]"; the last "]" closes it, so that a name
// holding "]" reads back whole.
std::optional<QString> sectionName(QByteArrayView text)
{
    text = trimmedBlanks(text);
    if (!text.startsWith('['))
        return std::nullopt;
    text = text.sliced(1);
    const qsizetype close = text.lastIndexOf(']');
    if (close >= 0)
        text = text.first(close);
    return utf8Text(trimmedBlanks(text));
}

// A "key=value" line: where its value begins, past "=" and the blanks after it.
struct Entry
{
    QString key;
    qsizetype valueStart;
};

std::optional<Entry> entryOf(const QByteArray &bytes, const Line &line)
{
    const QByteArrayView text = textOf(bytes, line);
    const QByteArrayView trimmed = trimmedBlanks(text);
    if (trimmed.isEmpty() || trimmed.front() == ';' || trimmed.front() == '#' ||
        trimmed.front() == '[')
        return std::nullopt;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    qsizetype valueStart = line.start + equals + 1;
    while (valueStart < line.end && isBlank(char16_t(bytes[valueStart])))
        ++valueStart;
    return Entry{utf8Text(trimmedBlanks(text.first(equals))), valueStart};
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

Location locate(const QByteArray &bytes, const std::vector<Line> &lines, const QString &section,
                const QString &key)
{
    Location found;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t i = 0; i < lines.size() && !found.entry; ++i) {
        if (const std::optional<QString> name = sectionName(textOf(bytes, lines[i]))) {
            inSection = sameName(*name, section);
            inFirstSection = inSection && !found.header;
            if (inFirstSection) {
                found.header = i;
                found.lastOfSection = i;
            }
        } else if (inSection) {
            if (const std::optional<Entry> entry = entryOf(bytes, lines[i])) {
                if (sameName(entry->key, key))
                    found.entry = i;
                else if (inFirstSection)
                    found.lastOfSection = i;
            }
        }
    }
    return found;
}

qsizetype bodyStart(const QByteArray &bytes)
{
    return bytes.startsWith(utf8Mark) ? utf8Mark.size() : 0;
}

// The file's own line break: that of its first line, or LF for a new file.
QByteArray lineBreakOf(const std::vector<Line> &lines)
{
    if (!lines.empty() && lines.front().next > lines.front().end + 1)
        return QByteArrayLiteral("\r\n");
    return QByteArrayLiteral("\n");
}

QString decodedValue(QByteArrayView raw)
{
    QString value = utf8Text(trimmedBlanks(raw));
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

QByteArray encodedValue(const QString &value)
{
    const bool enclosed = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                          value.back() == value.front();
    if (enclosed || trimmedBlanks(value).size() != value.size())
        return '"' + value.toUtf8() + '"';
    return value.toUtf8();
}

// A key must read back as itself: no "=", no line break, and not taken for a section
// header or a comment.
bool isWritableKey(const QString &key)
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

} // namespace

IniFile::IniFile(const QString &fileName) : m_fileName(fullName(fileName)) {}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    QByteArray bytes;
    if (readWholeFile(m_fileName, bytes) != 0)
        return defaultValue;
    const std::vector<Line> lines = splitLines(bytes, bodyStart(bytes));
    const Location location = locate(bytes, lines, trimmedBlanks(section), trimmedBlanks(key));
    if (!location.entry)
        return defaultValue;
    const Line &line = lines[*location.entry];
    const qsizetype valueStart = entryOf(bytes, line)->valueStart;
    return decodedValue(QByteArrayView(bytes).sliced(valueStart, line.end - valueStart));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    const QString sectionText = trimmedBlanks(section);
    const QString keyText = trimmedBlanks(key);
    if (hasLineBreak(sectionText) || !isWritableKey(keyText) || hasLineBreak(value))
        throwWriteError();

    QByteArray bytes;
    if (const int error = readWholeFile(m_fileName, bytes); error != 0 && error != ENOENT)
        throwWriteError();
    const std::vector<Line> lines = splitLines(bytes, bodyStart(bytes));
    const Location location = locate(bytes, lines, sectionText, keyText);

    if (location.entry) {
        const Line &line = lines[*location.entry];
        const qsizetype valueStart = entryOf(bytes, line)->valueStart;
        bytes.replace(valueStart, line.end - valueStart, encodedValue(value));
    } else {
        const QByteArray lineBreak = lineBreakOf(lines);
        QByteArray added = keyText.toUtf8() + '=' + encodedValue(value) + lineBreak;
        qsizetype at = bytes.size();
        if (location.header)
            at = lines[location.lastOfSection].next;
        else
            added.prepend('[' + sectionText.toUtf8() + ']' + lineBreak);
        // The line that the new ones follow may be the file's last, without a break.
        if (at > bodyStart(bytes) && bytes[at - 1] != '\n')
            added.prepend(lineBreak);
        bytes.insert(at, added);
    }
    if (replaceFileContents(m_fileName, bytes) != 0)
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
