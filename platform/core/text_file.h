#pragma once

#include "platform/core/file_reader.h"
#include "platform/core/file_save.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// How a text file was read, and so how it is written back. "The system's ANSI code
// page" is UTF-8 here; a file without a byte-order mark that is not valid UTF-8 was
// written on Windows and is read, and written back, as Windows-1252.
enum class TextEncoding
{
    Utf8,        // no mark: the default for a new file
    Windows1252, // no mark
    Utf8Bom,     // EF BB BF
    Utf16LE,     // FF FE
    Utf16BE,     // FE FF
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    // The file held more than the text: what followed a NUL, an odd last byte of UTF-16,
    // or bytes that were not the UTF-8 their mark announced.
    bool lost = false;
};

// The byte-order mark written before a text in the encoding; none for the mark-less ones.
QByteArrayView markOf(TextEncoding encoding);
// The encoding whose mark the bytes begin with, tested in the order UTF-8, UTF-16 LE,
// UTF-16 BE; nothing without a mark.
std::optional<TextEncoding> markedEncoding(QByteArrayView head);

// Bytes to text: the mark chooses the encoding (tested in the order UTF-8, UTF-16 LE,
// UTF-16 BE) and is skipped; text after a NUL character is dropped.
DecodedText decodeText(const QByteArray &bytes);

// Text to bytes, preceded by the encoding's mark where it has one. Characters that
// Windows-1252 cannot represent become "?".
QByteArray encodeText(QStringView text, TextEncoding encoding);

// Bytes without a mark in the given encoding, every character kept (a NUL too). Unlike a
// whole file's text, a leading U+FEFF is a character here, not a mark.
QString decodeBytes(QByteArrayView bytes, TextEncoding encoding);
// Text to bytes without a mark; nothing when a character has no bytes in that encoding
// (Windows-1252 lacks most characters, and no Unicode form holds half a surrogate pair).
std::optional<QByteArray> encodeBytes(QStringView text, TextEncoding encoding);

// Encodes text handed over in pieces of any size, through two small reused buffers, and
// passes the bytes on to a sink: a big text is never encoded whole. The mark comes first; a
// surrogate pair split between two pieces is one character.
class TextSink
{
public:
    TextSink(TextEncoding encoding, ByteSink write);

    void append(QStringView text);
    // Writes what is left. Returns 0, or the first error the sink gave.
    int finish();

private:
    void encodePending(bool last);

    TextEncoding m_encoding;
    ByteSink m_write;
    QString m_pending;
    qsizetype m_pendingSize = 0;
    QByteArray m_bytes;
    int m_error = 0;
};

// A list's lines: split at CR LF, a lone CR and a lone LF; a break at the very end adds
// no empty line.
QStringList splitLines(QStringView text);

// A list's text: every line followed by CR LF, the last one included; no line, no text.
QString joinLines(const QStringList &lines);

// An editor's text: every lone CR and lone LF becomes CR LF.
QString editorText(QStringView text);

// The whole file, decoded. Raises EFOpenError naming the full path.
DecodedText readTextFile(const QString &path);

// Replaces the whole file atomically. Raises EFCreateError naming the full path.
void writeTextFile(const QString &path, QStringView text, TextEncoding encoding);
// The same with the text handed to the sink piece by piece by produce.
void writeTextFile(const QString &path, TextEncoding encoding,
                   const std::function<void(TextSink &)> &produce);

// The full path that the error messages name.
QString fullPath(const QString &path);

// Keeps a list or editor from overwriting a file with less than the file holds: once a
// read of a file into it failed or lost text, a save to that file writes nothing while
// what the list or editor holds is still what it held right after that read. A read that
// shows the whole file, and a save that writes, lift the guard for that file.
class UnshownContentGuard
{
public:
    // Hands the list's or editor's whole text to take, in pieces.
    using Content = std::function<void(const std::function<void(QStringView)> &take)>;

    explicit UnshownContentGuard(Content content) : m_content(std::move(content)) {}

    // Reads the file and gives its text to show. When either raises, the error goes on.
    void load(const QString &path, const std::function<void(DecodedText &&)> &show);
    // Runs write, unless the guard holds for the file.
    void save(const QString &path, const std::function<void()> &write);

private:
    struct Guarded
    {
        FileIdentity file;
        QByteArray fingerprint;
    };

    QByteArray fingerprint() const;
    void guard(const QString &path);
    void lift(const QString &path);

    Content m_content;
    std::vector<Guarded> m_guarded;
};

// The lines of a list, loaded from and saved to a whole file; the encoding of the last
// file read is remembered and used by the next save.
class LineList
{
public:
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;

    // On failure raises EFOpenError and keeps the lines and the encoding.
    void loadFromFile(const QString &path);
    // On failure raises EFCreateError; the file stays as it was.
    void saveToFile(const QString &path) const;
};

} // namespace platform
