/*
 * Reads and writes whole text files. decodeText picks the encoding from a byte-order mark; without
 * one it tries UTF-8 and then falls back to Windows-1252, and the text ends at the first NUL.
 * encodeText writes in that same encoding, so a load followed by a save keeps the file's encoding.
 * splitLines breaks text on CR, LF or CR LF, while joinLines and editorText rebuild it with CR LF.
 * readTextFile and writeTextFile turn the file helpers' error codes into EFOpenError and
 * EFCreateError carrying the absolute path, and LineList keeps the lines together with their
 * encoding.
 */
#include "platform/text_file.h"

#include "platform/atomic_file.h"
#include "platform/errors.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr char utf8Mark[] = "\xEF\xBB\xBF";
constexpr char utf16LEMark[] = "\xFF\xFE";
constexpr char utf16BEMark[] = "\xFE\xFF";

// Windows-1252 bytes 0x80 to 0x9F. The five bytes that code page leaves undefined map to
// the control characters of the same number, so that any byte read is written back as is.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The bytes up to the first NUL: a NUL byte is a NUL character in UTF-8 and Windows-1252.
QByteArrayView beforeNul(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return bytes; // its data may be null, which memchr may not be given
    const void *nul = std::memchr(bytes.data(), 0, size_t(bytes.size()));
    // The prefix length is the NUL's offset, so the bytes "ab\0c" give "ab".
    return nul ? bytes.first(static_cast<const char *>(nul) - bytes.data()) : bytes;
}

QString beforeNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString fromWindows1252(QByteArrayView bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the size is exact and the buffer needs no
    // trimming.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        // Bytes 0x80 to 0x9F go through the table, so 0x80 gives U+20AC; every other byte is the
        // code point of the same number.
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code < 0xA0) ? windows1252High[code - 0x80] : char16_t(code);
    }
    return text;
}

char toWindows1252(char32_t c)
{
    // The five bytes that read as control characters must map back to themselves, or a round trip
    // would turn them into "?".
    const bool undefinedByte = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || undefinedByte)
        return char(c);
    // Otherwise the 32-entry table is searched linearly, and index i gives byte 0x80+i; for
    // example, U+2026 at index 5 gives 0x85.
    const auto found = std::find(std::begin(windows1252High), std::end(windows1252High), c);
    if (found != std::end(windows1252High))
        return char(0x80 + (found - std::begin(windows1252High)));
    // A character with no Windows-1252 byte is written as "?".
    return '?';
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.utf16()[i];
        // A character outside the basic plane is one "?", not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.utf16()[i + 1])) {
            *out++ = '?';
            ++i;
        } else {
            *out++ = toWindows1252(c);
        }
    }
    // A surrogate pair uses two units but writes one byte, so the buffer is cut to the bytes
    // actually written.
    bytes.truncate(out - bytes.constData());
    return bytes;
}

// UTF-16 after its mark. A last odd byte is half a character and is ignored.
QString fromUtf16(QByteArrayView bytes, TextEncoding encoding)
{
    // For example, 5 bytes give 2 units and the fifth byte is dropped.
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    if (encoding == TextEncoding::Utf16BE)
        qFromBigEndian<char16_t>(bytes.data(), units, text.data());
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, text.data());
    // The NUL cut comes after decoding, because the raw bytes of ASCII text in UTF-16 already
    // contain zero bytes.
    return beforeNul(std::move(text));
}

QByteArray toUtf16(QStringView text, TextEncoding encoding)
{
    const bool bigEndian = encoding == TextEncoding::Utf16BE;
    // The mark is written even for empty text, so decodeText reads the file back as UTF-16 with
    // the same byte order.
    const QByteArrayView mark = bigEndian ? utf16BEMark : utf16LEMark;
    QByteArray bytes(mark.size() + text.size() * 2, Qt::Uninitialized);
    std::memcpy(bytes.data(), mark.data(), size_t(mark.size()));
    if (text.isEmpty())
        return bytes; // its data may be null, which the copy may not be given
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data() + mark.size());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + mark.size());
    return bytes;
}

// Appends text[from, to) and a CR LF.
void appendLine(QString &result, QStringView text, qsizetype from, qsizetype to)
{
    result.append(text.sliced(from, to - from));
    result.append(u"\r\n");
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    // The marks are checked before UTF-8 validity, and each mark's bytes are dropped from the
    // text.
    if (view.startsWith(utf8Mark))
        return {QString::fromUtf8(beforeNul(view.sliced(3))), TextEncoding::Utf8Bom};
    if (view.startsWith(utf16LEMark))
        return {fromUtf16(view.sliced(2), TextEncoding::Utf16LE), TextEncoding::Utf16LE};
    if (view.startsWith(utf16BEMark))
        return {fromUtf16(view.sliced(2), TextEncoding::Utf16BE), TextEncoding::Utf16BE};
    // Without a mark, the bytes up to the first NUL are UTF-8 when valid, and empty or pure ASCII
    // input counts as valid. Otherwise they are Windows-1252, which decodes any byte.
    const QByteArrayView kept = beforeNul(view);
    if (kept.isValidUtf8())
        return {QString::fromUtf8(kept), TextEncoding::Utf8};
    return {fromWindows1252(kept), TextEncoding::Windows1252};
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Windows1252:
        return encodeWindows1252(text);
    case TextEncoding::Utf8Bom:
        return QByteArray(utf8Mark) + text.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return toUtf16(text, encoding);
    }
    // This is reached only for a value outside the named cases, and falls back to UTF-8 without a
    // mark.
    return text.toUtf8();
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const char16_t *start = begin;
    for (const char16_t *p = begin; p != end; ++p) {
        if (*p != u'\r' && *p != u'\n')
            continue;
        lines.append(QString(reinterpret_cast<const QChar *>(start), p - start));
        // CR LF counts as one break, but a lone CR or a lone LF each end a line, so "a\r\rb" gives
        // "a", "", "b".
        if (*p == u'\r' && p + 1 != end && p[1] == u'\n')
            ++p;
        start = p + 1;
    }
    // A final break adds no empty line: "a\n" gives one line, "a\nb" gives two, and empty text
    // gives none.
    if (start != end)
        lines.append(QString(reinterpret_cast<const QChar *>(start), end - start));
    return lines;
}

QString joinLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    // Every line, the last one included, gets CR LF, so ["a","b"] becomes "a\r\nb\r\n", and
    // splitting that gives back the same two lines.
    for (const QString &line : lines)
        appendLine(text, line, 0, line.size());
    return text;
}

// Turns each lone CR or LF into CR LF and keeps existing pairs: "a\nb\r\nc" becomes "a\r\nb\r\nc".
QString editorText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR LF pair is skipped here and stays inside the pending run, which is copied later
        // unchanged.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        } else if (text[i] == u'\r' || text[i] == u'\n') {
            appendLine(result, text, start, i);
            start = i + 1;
        }
    }
    result.append(text.sliced(start));
    return result;
}

DecodedText readTextFile(const QString &path)
{
    QByteArray bytes;
    // A non-zero result is an error code, which is thrown together with the absolute path.
    if (const int error = readWholeFile(path, bytes))
        throw EFOpenError(fullPath(path), error);
    return decodeText(bytes);
}

void writeTextFile(const QString &path, QStringView text, TextEncoding encoding)
{
    if (const int error = replaceFileContents(path, encodeText(text, encoding)))
        throw EFCreateError(fullPath(path), error);
}

QString fullPath(const QString &path)
{
    // An empty path stays empty instead of becoming the current directory.
    if (path.isEmpty())
        return path;
    // For example, "a/../b.txt" in /tmp gives "/tmp/b.txt".
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

void LineList::loadFromFile(const QString &path)
{
    // readTextFile throws before anything is assigned, so a failed load leaves the lines and the
    // encoding unchanged.
    DecodedText decoded = readTextFile(path);
    lines = splitLines(decoded.text);
    encoding = decoded.encoding;
}

void LineList::saveToFile(const QString &path) const
{
    // The lines are written in the last loaded encoding, always with CR LF, whatever line ends the
    // file had.
    writeTextFile(path, joinLines(lines), encoding);
}

} // namespace platform
