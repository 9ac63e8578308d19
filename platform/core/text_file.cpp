#include "platform/core/text_file.h"

#include "platform/core/errors.h"
#include "platform/core/file_reader.h"
#include "platform/core/file_save.h"
#include "platform/core/large_pages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>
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

// Text goes through the encoders, and bytes through the decoders, in pieces of these sizes:
// big enough to make the calls' cost nothing, small enough to stay in the cache.
constexpr qsizetype encodePiece = 64 * 1024;
constexpr qsizetype decodePiece = 1024 * 1024;

char16_t fromWindows1252(unsigned char code)
{
    return (code >= 0x80 && code < 0xA0) ? windows1252High[code - 0x80] : char16_t(code);
}

void fromWindows1252(QByteArrayView bytes, char16_t *out)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = fromWindows1252(static_cast<unsigned char>(bytes[i]));
}

// Every whole unit of the bytes; an odd last byte is half a unit and is left out.
void fromUtf16(QByteArrayView bytes, TextEncoding encoding, char16_t *out)
{
    if (encoding == TextEncoding::Utf16BE)
        qFromBigEndian<char16_t>(bytes.data(), bytes.size() / 2, out);
    else
        qFromLittleEndian<char16_t>(bytes.data(), bytes.size() / 2, out);
}

char toWindows1252(char32_t c)
{
    const bool undefinedByte = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || undefinedByte)
        return char(c);
    const auto found = std::find(std::begin(windows1252High), std::end(windows1252High), c);
    if (found != std::end(windows1252High))
        return char(0x80 + (found - std::begin(windows1252High)));
    return '?';
}

char *encodeWindows1252(QStringView text, char *out)
{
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
    return out;
}

// Writes the encoded text at out, which has room for three bytes a character; returns the end.
char *encodeInto(QStringView text, TextEncoding encoding, char *out)
{
    if (text.isEmpty())
        return out; // its data may be null, which the conversions may not be given
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
            .appendToBuffer(out, text);
    case TextEncoding::Windows1252:
        return encodeWindows1252(text, out);
    case TextEncoding::Utf16LE:
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out);
        return out + text.size() * 2;
    case TextEncoding::Utf16BE:
        qToBigEndian<char16_t>(text.utf16(), text.size(), out);
        return out + text.size() * 2;
    }
    return out;
}

// The length of the piece without a UTF-8 character that it cuts short at its end.
qsizetype wholeUtf8Characters(QByteArrayView piece)
{
    const qsizetype size = piece.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(piece[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// The bytes up to the first NUL: a NUL byte is a NUL character in UTF-8 and Windows-1252.
qsizetype beforeNul(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0; // its data may be null, which memchr may not be given
    const void *nul = std::memchr(bytes.data(), 0, size_t(bytes.size()));
    return nul ? static_cast<const char *>(nul) - bytes.data() : bytes.size();
}

// Bytes already in memory, read the way a file is.
class MemoryReader
{
public:
    explicit MemoryReader(QByteArrayView bytes) : m_bytes(bytes) {}
    qsizetype size() const { return m_bytes.size(); }
    int read(char *buffer, qsizetype capacity, qsizetype &got)
    {
        got = std::min(capacity, m_bytes.size() - m_at);
        if (got > 0)
            std::memcpy(buffer, m_bytes.data() + m_at, size_t(got));
        m_at += got;
        return 0;
    }
    int rewind()
    {
        m_at = 0;
        return 0;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// The text being decoded, written straight into one string sized from the file, so that
// the file's bytes are never held whole beside it.
class TextBuilder
{
public:
    explicit TextBuilder(qsizetype expected) : m_text(expected, Qt::Uninitialized)
    {
        preferLargePages(m_text.data(), expected * 2);
    }
    // Room for count more characters: the file may have grown since its size was taken.
    char16_t *room(qsizetype count)
    {
        if (m_size + count > m_text.size())
            m_text.resize(std::max(m_size + count, m_text.size() * 2));
        return reinterpret_cast<char16_t *>(m_text.data()) + m_size;
    }
    void advanceTo(const void *end)
    {
        m_size = static_cast<const char16_t *>(end) - QStringView(m_text).utf16();
    }
    // The text; cut is set when a NUL character ended it early.
    QString take(bool &cut)
    {
        m_text.truncate(m_size);
        if (const qsizetype nul = m_text.indexOf(QChar(0)); nul >= 0) {
            m_text.truncate(nul);
            cut = true;
        }
        return std::move(m_text);
    }

private:
    QString m_text;
    qsizetype m_size = 0;
};

// Hands the reader's bytes after skip to decode in pieces of at most decodePiece bytes.
// decode returns how many bytes of its piece it used (the rest comes again at the front of
// the next piece), or -1 to stop. Returns 0, or the error number of a read.
template <class Reader, class Decode>
int decodePieces(Reader &reader, qsizetype skip, Decode decode)
{
    if (const int error = reader.rewind())
        return error;
    // A small file needs no big buffer; the few spare bytes let a read see the end.
    QByteArray buffer(std::min(decodePiece, reader.size() + 16), Qt::Uninitialized);
    qsizetype kept = 0;
    for (;;) {
        qsizetype got = 0;
        if (const int error = reader.read(buffer.data() + kept, buffer.size() - kept, got))
            return error;
        const bool last = kept + got < buffer.size();
        const QByteArrayView read(buffer.constData(), kept + got);
        // A file cut short since its start was read has less than its mark.
        const QByteArrayView piece = read.sliced(std::min(skip, read.size()));
        const qsizetype used = decode(piece, last);
        if (used < 0 || last)
            return 0;
        kept = piece.size() - used;
        std::memmove(buffer.data(), piece.data() + used, size_t(kept));
        skip = 0;
    }
}

template <class Reader> int decodeUtf16(Reader &reader, TextEncoding encoding, DecodedText &result)
{
    TextBuilder text(reader.size() / 2);
    bool lost = false;
    const int error = decodePieces(reader, 2, [&](QByteArrayView piece, bool last) {
        // A last odd byte is half a character and is ignored.
        const qsizetype units = piece.size() / 2;
        lost = lost || (last && piece.size() % 2 != 0);
        char16_t *out = text.room(units);
        fromUtf16(piece, encoding, out);
        text.advanceTo(out + units);
        return units * 2;
    });
    result = {text.take(lost), encoding, lost};
    return error;
}

// UTF-8 after its mark, if any. Without a mark, bytes that are not valid UTF-8 make the
// whole file Windows-1252 and valid is set to false.
template <class Reader>
int decodeUtf8(Reader &reader, TextEncoding encoding, DecodedText &result, bool &valid)
{
    const bool marked = encoding == TextEncoding::Utf8Bom;
    TextBuilder text(reader.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    valid = true;
    bool lost = false;
    const int error = decodePieces(reader, marked ? 3 : 0, [&](QByteArrayView piece, bool last) {
        const qsizetype nul = beforeNul(piece);
        const bool stop = nul < piece.size();
        const QByteArrayView whole = piece.first(stop || last ? nul : wholeUtf8Characters(piece));
        if (!whole.isValidUtf8()) {
            valid = marked;
            if (!marked)
                return qsizetype(-1);
            // Bytes that are not the UTF-8 the mark announces read as U+FFFD.
            lost = true;
        }
        lost = lost || stop;
        text.advanceTo(
            decoder.appendToBuffer(reinterpret_cast<QChar *>(text.room(whole.size())), whole));
        return stop ? qsizetype(-1) : whole.size();
    });
    if (valid)
        result = {text.take(lost), encoding, lost};
    return error;
}

template <class Reader> int decodeWindows1252(Reader &reader, DecodedText &result)
{
    TextBuilder text(reader.size());
    bool lost = false;
    const int error = decodePieces(reader, 0, [&](QByteArrayView piece, bool) {
        const qsizetype nul = beforeNul(piece);
        lost = lost || nul < piece.size();
        char16_t *out = text.room(nul);
        fromWindows1252(piece.first(nul), out);
        text.advanceTo(out + nul);
        return nul < piece.size() ? qsizetype(-1) : nul;
    });
    result = {text.take(lost), TextEncoding::Windows1252, lost};
    return error;
}

// The mark chooses the encoding (tested in the order UTF-8, UTF-16 LE, UTF-16 BE).
template <class Reader> int decodeFrom(Reader &reader, DecodedText &result)
{
    char start[3];
    qsizetype got = 0;
    if (const int error = reader.read(start, sizeof start, got))
        return error;
    const std::optional<TextEncoding> marked = markedEncoding(QByteArrayView(start, got));
    if (marked == TextEncoding::Utf16LE || marked == TextEncoding::Utf16BE)
        return decodeUtf16(reader, *marked, result);
    bool valid = false;
    const TextEncoding encoding = marked.value_or(TextEncoding::Utf8);
    if (const int error = decodeUtf8(reader, encoding, result, valid); error || valid)
        return error;
    return decodeWindows1252(reader, result);
}

// Appends text[from, to) and a CR LF.
void appendLine(QString &result, QStringView text, qsizetype from, qsizetype to)
{
    result.append(text.sliced(from, to - from));
    result.append(u"\r\n");
}

} // namespace

QByteArrayView markOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return utf8Mark;
    case TextEncoding::Utf16LE:
        return utf16LEMark;
    case TextEncoding::Utf16BE:
        return utf16BEMark;
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
        break;
    }
    return {};
}

std::optional<TextEncoding> markedEncoding(QByteArrayView head)
{
    for (const TextEncoding encoding :
         {TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (head.startsWith(markOf(encoding)))
            return encoding;
    }
    return std::nullopt;
}

TextSink::TextSink(TextEncoding encoding, ByteSink write)
    : m_encoding(encoding), m_write(std::move(write)), m_pending(encodePiece, Qt::Uninitialized),
      m_bytes(markOf(encoding).toByteArray())
{
    m_bytes.reserve(3 * encodePiece + m_bytes.size());
}

void TextSink::append(QStringView text)
{
    while (!text.isEmpty() && !m_error) {
        const qsizetype count = std::min(text.size(), encodePiece - m_pendingSize);
        std::copy_n(text.utf16(), count,
                    reinterpret_cast<char16_t *>(m_pending.data()) + m_pendingSize);
        m_pendingSize += count;
        text = text.sliced(count);
        if (m_pendingSize == encodePiece)
            encodePending(false);
    }
}

int TextSink::finish()
{
    if (!m_error)
        encodePending(true);
    return m_error;
}

void TextSink::encodePending(bool last)
{
    char16_t *pending = reinterpret_cast<char16_t *>(m_pending.data());
    qsizetype units = m_pendingSize;
    // A high surrogate at the end waits for its other half, which the next piece brings.
    if (!last && QChar::isHighSurrogate(pending[units - 1]))
        --units;
    const qsizetype markSize = m_bytes.size();
    m_bytes.resize(markSize + 3 * units);
    const char *end =
        encodeInto(QStringView(pending, units), m_encoding, m_bytes.data() + markSize);
    const QByteArrayView bytes(m_bytes.constData(), end - m_bytes.constData());
    if (!bytes.isEmpty())
        m_error = m_write(bytes);
    m_bytes.clear(); // keeps its room
    std::copy(pending + units, pending + m_pendingSize, pending);
    m_pendingSize -= units;
}

DecodedText decodeText(const QByteArray &bytes)
{
    MemoryReader reader(bytes);
    DecodedText result;
    decodeFrom(reader, result);
    return result;
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    // Room for the longest result: pages never written cost nothing.
    const qsizetype perCharacter =
        encoding == TextEncoding::Windows1252                                    ? 1
        : encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2
                                                                                 : 3;
    QByteArray bytes;
    bytes.reserve(perCharacter * text.size() + 3);
    preferLargePages(bytes.data(), bytes.capacity());
    TextSink sink(encoding, [&bytes](QByteArrayView piece) {
        bytes.append(piece);
        return 0;
    });
    sink.append(text);
    sink.finish();
    return bytes;
}

QString decodeBytes(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom)
            .decode(bytes);
    case TextEncoding::Windows1252: {
        QString text(bytes.size(), Qt::Uninitialized);
        fromWindows1252(bytes, reinterpret_cast<char16_t *>(text.data()));
        return text;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        break;
    }
    QString text(bytes.size() / 2, Qt::Uninitialized);
    fromUtf16(bytes, encoding, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

std::optional<QByteArray> encodeBytes(QStringView text, TextEncoding encoding)
{
    const bool utf16 = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.utf16()[i];
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text.utf16()[i + 1]);
        if (encoding == TextEncoding::Windows1252) {
            if (QChar::isSurrogate(c) || (toWindows1252(c) == '?' && c != u'?'))
                return std::nullopt;
        } else if (!utf16 && QChar::isSurrogate(c) && !pair) {
            return std::nullopt;
        }
        if (pair)
            ++i;
    }
    return encodeText(text, encoding).sliced(markOf(encoding).size());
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
        if (*p == u'\r' && p + 1 != end && p[1] == u'\n')
            ++p;
        start = p + 1;
    }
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
    for (const QString &line : lines)
        appendLine(text, line, 0, line.size());
    return text;
}

QString editorText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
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
    FileReader file;
    DecodedText result;
    int error = file.open(path);
    if (!error)
        error = decodeFrom(file, result);
    if (error)
        throw EFOpenError(fullPath(path), error);
    return result;
}

void writeTextFile(const QString &path, QStringView text, TextEncoding encoding)
{
    writeTextFile(path, encoding, [text](TextSink &sink) { sink.append(text); });
}

void writeTextFile(const QString &path, TextEncoding encoding,
                   const std::function<void(TextSink &)> &produce)
{
    const int error = replaceFileContents(path, [&](const ByteSink &write) {
        TextSink sink(encoding, write);
        produce(sink);
        return sink.finish();
    });
    if (error)
        throw EFCreateError(fullPath(path), error);
}

QString fullPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

void UnshownContentGuard::load(const QString &path, const std::function<void(DecodedText &&)> &show)
{
    try {
        DecodedText decoded = readTextFile(path);
        const bool lost = decoded.lost;
        show(std::move(decoded));
        if (lost)
            guard(path);
        else
            lift(path);
    } catch (...) {
        guard(path);
        throw;
    }
}

void UnshownContentGuard::save(const QString &path, const std::function<void()> &write)
{
    if (m_guarded.empty()) {
        write();
        return;
    }
    // Taken before the write, which may give the file a new identity.
    const std::optional<FileIdentity> file = fileIdentity(path);
    const auto isFile = [&](const Guarded &g) { return file == g.file; };
    const auto found = std::find_if(m_guarded.begin(), m_guarded.end(), isFile);
    if (found != m_guarded.end() && found->fingerprint == fingerprint())
        return;
    write();
    std::erase_if(m_guarded, isFile);
}

QByteArray UnshownContentGuard::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Blake2b_160);
    m_content([&hash](QStringView piece) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(piece.utf16()),
                                    piece.size() * qsizetype(sizeof(char16_t))));
    });
    return hash.result();
}

void UnshownContentGuard::guard(const QString &path)
{
    // A file that is not there holds nothing to lose.
    const std::optional<FileIdentity> file = fileIdentity(path);
    if (!file)
        return;
    lift(path);
    m_guarded.push_back({*file, fingerprint()});
}

void UnshownContentGuard::lift(const QString &path)
{
    if (m_guarded.empty())
        return;
    const std::optional<FileIdentity> file = fileIdentity(path);
    std::erase_if(m_guarded, [&](const Guarded &g) { return file == g.file; });
}

void LineList::loadFromFile(const QString &path)
{
    DecodedText decoded = readTextFile(path);
    lines = splitLines(decoded.text);
    encoding = decoded.encoding;
}

void LineList::saveToFile(const QString &path) const
{
    writeTextFile(path, joinLines(lines), encoding);
}

} // namespace platform
