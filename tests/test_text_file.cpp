/*
 * Tests the text layer of platform. decodeText detects a mark or otherwise chooses between UTF-8
 * and Windows-1252, and it cuts the text at the first NUL. encodeText writes each encoding back
 * with its mark. splitLines, joinLines and editorText handle the three kinds of line break.
 * LineList loads and saves files with CR LF, keeps the encoding it loaded, and raises EFOpenError
 * or EFCreateError with absolute paths, leaving the list or the old file untouched. ProgramFolder
 * makes relative paths resolve inside a throwaway folder.
 */
#include "platform/core/errors.h"
#include "platform/core/text_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using platform::TextEncoding;
using namespace Qt::StringLiterals;

namespace {

// N counts the literal's own terminating NUL, and a length is passed so that embedded NULs
// survive: bytesOf("ab\0cd") comes from a char[6] and gives 5 bytes.
template <qsizetype N> QByteArray bytesOf(const char (&data)[N])
{
    return QByteArray(data, N - 1); // without the literal's own NUL
}

struct DecodeCase
{
    const char *name;
    QByteArray bytes;
    QString text;
    TextEncoding encoding;
};

// A mark decides the encoding and is dropped from the text. Without a mark, text that is valid up
// to its first NUL is Utf8, and anything else, such as half a mark or a character cut short, is
// Windows1252. Bytes after a NUL, or an odd last byte in UTF-16, neither enter the text nor change
// that choice.
TEST(DecodeText, marksEncodingsAndNulCharacters_giveTheTextAndTheEncodingToWriteBack)
{
    // An empty file has nothing to judge and comes back as Utf8.
    const DecodeCase cases[] = {
        {"empty file", {}, u""_s, TextEncoding::Utf8},
        {"plain ASCII", bytesOf("abc"), u"abc"_s, TextEncoding::Utf8},
        {"UTF-8 without mark", bytesOf("caf\xC3\xA9"), u"café"_s, TextEncoding::Utf8},
        {"UTF-8 mark", bytesOf("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), u"été"_s, TextEncoding::Utf8Bom},
        {"UTF-16 LE mark", bytesOf("\xFF\xFEh\0\xE9\0\x00\x01"), u"héĀ"_s, TextEncoding::Utf16LE},
        {"UTF-16 BE mark", bytesOf("\xFE\xFF\0h\0\xE9\xD8\x3D\xDE\x00"), u"hé😀"_s,
         TextEncoding::Utf16BE},
        {"only a UTF-8 mark", bytesOf("\xEF\xBB\xBF"), u""_s, TextEncoding::Utf8Bom},
        {"only a UTF-16 LE mark", bytesOf("\xFF\xFE"), u""_s, TextEncoding::Utf16LE},
        {"only a UTF-16 BE mark", bytesOf("\xFE\xFF"), u""_s, TextEncoding::Utf16BE},
        {"half a UTF-8 mark", bytesOf("\xEF\xBBx"), u"ï»x"_s, TextEncoding::Windows1252},
        {"Windows-1252 letter", bytesOf("caf\xE9"), u"café"_s, TextEncoding::Windows1252},
        {"Windows-1252 high block", bytesOf("\x80\x81\x8D\x8F\x90\x9D\x9F\x9C"),
         u"€\u0081\u008D\u008F\u0090\u009DŸœ"_s, TextEncoding::Windows1252},
        {"UTF-8 cut inside a character", bytesOf("ab\xC3"), u"abÃ"_s, TextEncoding::Windows1252},
        {"NUL in UTF-8", bytesOf("ab\0cd"), u"ab"_s, TextEncoding::Utf8},
        {"invalid bytes after a NUL", bytesOf("caf\xC3\xA9\0\xE9"), u"café"_s, TextEncoding::Utf8},
        {"NUL after a mark",
         bytesOf("\xEF\xBB\xBF"
                 "a\0b"),
         u"a"_s, TextEncoding::Utf8Bom},
        {"NUL in Windows-1252", bytesOf("\xE9\0\xC3\xA9"), u"é"_s, TextEncoding::Windows1252},
        {"NUL unit in UTF-16 LE",
         bytesOf("\xFF\xFE"
                 "a\0\0\0b\0"),
         u"a"_s, TextEncoding::Utf16LE},
        {"NUL unit in UTF-16 BE", bytesOf("\xFE\xFF\0a\0\0\0b"), u"a"_s, TextEncoding::Utf16BE},
        {"odd UTF-16 LE",
         bytesOf("\xFF\xFE"
                 "a\0b"),
         u"a"_s, TextEncoding::Utf16LE},
        {"odd UTF-16 BE", bytesOf("\xFE\xFF\0a\0"), u"a"_s, TextEncoding::Utf16BE},
        {"line breaks kept", bytesOf("a\rb\nc\r\n"), u"a\rb\nc\r\n"_s, TextEncoding::Utf8},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Both the text and the encoding are checked, since the encoding is what a later save
        // writes back.
        const platform::DecodedText decoded = platform::decodeText(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.encoding, c.encoding);
    }
}

struct EncodeCase
{
    const char *name;
    QString text;
    TextEncoding encoding;
    QByteArray bytes;
};

// Utf8 writes no mark, while Utf8Bom and both UTF-16 forms write one even for empty text.
TEST(EncodeText, eachEncoding_writesItsMarkAndItsBytes)
{
    const EncodeCase cases[] = {
        {"UTF-8", u"é"_s, TextEncoding::Utf8, bytesOf("\xC3\xA9")},
        {"empty UTF-8", u""_s, TextEncoding::Utf8, {}},
        {"UTF-8 with mark", u"é"_s, TextEncoding::Utf8Bom, bytesOf("\xEF\xBB\xBF\xC3\xA9")},
        {"empty text keeps its mark", u""_s, TextEncoding::Utf8Bom, bytesOf("\xEF\xBB\xBF")},
        {"UTF-16 LE", u"aé😀"_s, TextEncoding::Utf16LE,
         bytesOf("\xFF\xFE"
                 "a\0\xE9\0\x3D\xD8\x00\xDE")},
        {"empty UTF-16 LE", QString(), TextEncoding::Utf16LE, bytesOf("\xFF\xFE")},
        {"UTF-16 BE", u"aé😀"_s, TextEncoding::Utf16BE,
         bytesOf("\xFE\xFF\0a\0\xE9\xD8\x3D\xDE\x00")},
        {"Windows-1252", u"é€œŸ\u0081 ÿ"_s, TextEncoding::Windows1252,
         bytesOf("\xE9\x80\x9C\x9F\x81 \xFF")},
        {"Windows-1252 unknown characters", u"Ω\u0080ő"_s, TextEncoding::Windows1252,
         bytesOf("???")},
        {"a character outside the plane is one ?", u"a😀b"_s, TextEncoding::Windows1252,
         bytesOf("a?b")},
    };
    for (const EncodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::encodeText(c.text, c.encoding), c.bytes);
    }
}

// Every byte except NUL is included, since a NUL would end the text. The encoding is asserted
// first, because the round trip only proves something for Windows-1252, including bytes that
// decode to control characters.
TEST(EncodeText, everyWindows1252Byte_comesBackUnchanged)
{
    QByteArray bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes.append(char(byte));
    const platform::DecodedText decoded = platform::decodeText(bytes);
    ASSERT_EQ(decoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(platform::encodeText(decoded.text, decoded.encoding), bytes);
}

// The surrogate left alone between "a" and "b" must be kept in the text and written back as the
// same two bytes, not replaced.
TEST(EncodeText, unchangedUtf16Text_comesBackUnchangedEvenWithALoneSurrogate)
{
    const QByteArray bytes = bytesOf("\xFF\xFE"
                                     "a\0\x3D\xD8"
                                     "b\0");
    const platform::DecodedText decoded = platform::decodeText(bytes);
    EXPECT_EQ(platform::encodeText(decoded.text, decoded.encoding), bytes);
}

// A CR LF, a lone CR and a lone LF each end one line. "\n\r" is two breaks and so makes an empty
// line. A final break never adds an empty last line, and empty text gives no lines at all.
TEST(Lines, splitLines_breaksAtCrLfLoneCrAndLoneLfWithoutAFinalEmptyLine)
{
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {u""_s, {}},
        {u"a"_s, {u"a"_s}},
        {u"a\r\n"_s, {u"a"_s}},
        {u"\r\n"_s, {u""_s}},
        {u"a\r\n\r\n"_s, {u"a"_s, u""_s}},
        {u"a\rb\nc\r\nd"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {u"a\n\rb"_s, {u"a"_s, u""_s, u"b"_s}},
        {u"\r\r\n\n"_s, {u""_s, u""_s, u""_s}},
        {u"a\r"_s, {u"a"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::splitLines(c.text), c.lines);
    }
}

// Every line, the last included, gets CR LF, so an empty list gives "" and one empty line gives
// "\r\n". This is why splitLines returns the same list, trailing empty lines and all.
TEST(Lines, joinLines_endsEveryLineWithCrLfAndGivesTheSameLinesBack)
{
    EXPECT_EQ(platform::joinLines({}), u""_s);
    EXPECT_EQ(platform::joinLines({u""_s}), u"\r\n"_s);
    const QStringList lines{u"Jean <j@example.org>"_s, u""_s, u"Zoë"_s, u""_s};
    EXPECT_EQ(platform::joinLines(lines), u"Jean <j@example.org>\r\n\r\nZoë\r\n\r\n"_s);
    EXPECT_EQ(platform::splitLines(platform::joinLines(lines)), lines);
}

// Each lone CR or LF becomes CR LF, while an existing CR LF is left as one break; "a\n\r"
// therefore ends up with two.
TEST(Lines, editorText_turnsEveryLoneBreakIntoCrLf)
{
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {u""_s, u""_s},
        {u"a\r\nb"_s, u"a\r\nb"_s},
        {u"a\nb\rc\r\nd\n"_s, u"a\r\nb\r\nc\r\nd\r\n"_s},
        {u"\r\r\n"_s, u"\r\n\r\n"_s},
        {u"a\n\r"_s, u"a\r\n\r\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::editorText(c.text), c.expected);
    }
}

// What a list file holds after it is loaded and saved unchanged.
TEST(LineListFile, loadThenSave_keepsTheEncodingAndWritesCrLf)
{
    // After a load and save, the mark and encoding are kept, breaks become CR LF, and a missing
    // final break is added. A file that is only a mark keeps that mark, and an empty file stays
    // empty.
    const struct
    {
        const char *name;
        QByteArray file;
        QByteArray saved;
    } cases[] = {
        {"Windows-1252 with every kind of byte",
         bytesOf("Andr\xE9 <a@example.org>\r\n\x80\x81\x8D\x8F\x90\x9D\x9F\xFF\r\n"),
         bytesOf("Andr\xE9 <a@example.org>\r\n\x80\x81\x8D\x8F\x90\x9D\x9F\xFF\r\n")},
        {"UTF-8 mark", bytesOf("\xEF\xBB\xBF\xC3\xA9\r\n"), bytesOf("\xEF\xBB\xBF\xC3\xA9\r\n")},
        {"UTF-16 LE", bytesOf("\xFF\xFE\xE9\0\r\0\n\0"), bytesOf("\xFF\xFE\xE9\0\r\0\n\0")},
        {"UTF-16 BE without final break", bytesOf("\xFE\xFF\0a"), bytesOf("\xFE\xFF\0a\0\r\0\n")},
        {"only a mark", bytesOf("\xEF\xBB\xBF"), bytesOf("\xEF\xBB\xBF")},
        {"empty file", {}, {}},
        {"mixed breaks", bytesOf("a\nb\rc\r\nd"), bytesOf("a\r\nb\r\nc\r\nd\r\n")},
        {"Windows-1252 with lone LF", bytesOf("\xE9\n"), bytesOf("\xE9\r\n")},
    };
    // One folder serves every case, and liste.txt is overwritten each round.
    ProgramFolder folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(u"liste.txt"_s, c.file);
        platform::LineList list;
        list.loadFromFile(folder.file(u"liste.txt"_s));
        list.saveToFile(folder.file(u"copie.txt"_s));
        EXPECT_EQ(folder.read(u"copie.txt"_s), c.saved);
    }
}

// The encoding follows the list, not the target file. A list that was never loaded saves as UTF-8
// without a mark. A Windows-1252 load makes "Œuvre" go out as one byte. A marked load then makes
// the earlier neuve.txt get a mark too.
TEST(LineListFile, save_usesTheEncodingOfTheLastFileLoadedAndUtf8WithoutMarkForANewList)
{
    ProgramFolder folder;
    platform::LineList list;
    list.lines = {u"é"_s};
    // The relative name resolves inside the temporary folder, because ProgramFolder made it the
    // current directory.
    list.saveToFile(u"neuve.txt"_s);
    EXPECT_EQ(folder.read(u"neuve.txt"_s), bytesOf("\xC3\xA9\r\n"));

    folder.write(u"ancienne.txt"_s, bytesOf("\xE9t\xE9\r\n"));
    list.loadFromFile(u"ancienne.txt"_s);
    list.lines.append(u"Œuvre"_s);
    list.saveToFile(u"ancienne.txt"_s);
    EXPECT_EQ(folder.read(u"ancienne.txt"_s), bytesOf("\xE9t\xE9\r\n\x8Cuvre\r\n"));

    folder.write(u"marque.txt"_s, bytesOf("\xEF\xBB\xBFz\r\n"));
    list.loadFromFile(u"marque.txt"_s);
    list.saveToFile(u"neuve.txt"_s);
    EXPECT_EQ(folder.read(u"neuve.txt"_s), bytesOf("\xEF\xBB\xBFz\r\n"));
}

// Builds the expected French message, with platform::systemReason supplying the text for errnum.
QString openError(const QString &path, int errnum)
{
    return u"Impossible d'ouvrir le fichier \"%1\". %2"_s.arg(path, platform::systemReason(errnum));
}

QString createError(const QString &path, int errnum)
{
    return u"Impossible de créer le fichier \"%1\". %2"_s.arg(path, platform::systemReason(errnum));
}

// Relative paths are reported as absolute, with ".." collapsed. A folder gives EISDIR, a file with
// no permission bits gives EACCES, and an empty path gives ENOENT with an empty name.
TEST(LineListFile, unreadableFile_raisesTheOpenErrorWithTheFullPathAndKeepsTheList)
{
    ProgramFolder folder;
    QDir(folder.path()).mkdir(u"dossier"_s);
    folder.write(u"secret.txt"_s, "x\r\n");
    QFile::setPermissions(folder.file(u"secret.txt"_s), {});
    const QString current = QDir::currentPath();
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {u"absent.txt"_s, openError(current + u"/absent.txt"_s, ENOENT)},
        {u"dossier/../absent.txt"_s, openError(current + u"/absent.txt"_s, ENOENT)},
        {folder.file(u"dossier"_s), openError(folder.file(u"dossier"_s), EISDIR)},
        {u"secret.txt"_s, openError(current + u"/secret.txt"_s, EACCES)},
        {u""_s, openError(u""_s, ENOENT)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        platform::LineList list;
        list.lines = {u"gardée"_s};
        // Utf16BE is chosen so that a load which reset the encoding before failing would show.
        list.encoding = TextEncoding::Utf16BE;
        try {
            list.loadFromFile(c.path);
            // Reached only if loadFromFile returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const EFOpenError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        // A failed load must change neither the lines nor the encoding.
        EXPECT_EQ(list.lines, QStringList{u"gardée"_s});
        EXPECT_EQ(list.encoding, TextEncoding::Utf16BE);
    }
}

// A read-only file gives EACCES and keeps its old text. A folder without the write bit refuses a
// new file, and a missing folder gives ENOENT.
TEST(LineListFile, unwritableTarget_raisesTheCreateErrorAndLeavesTheOldFile)
{
    ProgramFolder folder;
    const QString current = QDir::currentPath();
    folder.write(u"lecture.txt"_s, "ancien\r\n");
    QFile::setPermissions(folder.file(u"lecture.txt"_s), QFile::ReadOwner | QFile::ReadGroup);
    QDir(folder.path()).mkdir(u"fermé"_s);
    folder.write(u"fermé/liste.txt"_s, "ancien\r\n");
    QFile::setPermissions(folder.file(u"fermé"_s),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    const struct
    {
        QString path;
        QString message;
        QString oldFile;
    } cases[] = {
        {u"lecture.txt"_s, createError(current + u"/lecture.txt"_s, EACCES), u"lecture.txt"_s},
        {u"fermé/nouvelle.txt"_s, createError(current + u"/fermé/nouvelle.txt"_s, EACCES), {}},
        {u"absent/liste.txt"_s, createError(current + u"/absent/liste.txt"_s, ENOENT), {}},
        {u""_s, createError(u""_s, ENOENT), {}},
    };
    // One list is reused, so every case tries to save the same line.
    platform::LineList list;
    list.lines = {u"nouveau"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            list.saveToFile(c.path);
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        if (!c.oldFile.isEmpty()) {
            EXPECT_EQ(folder.read(c.oldFile), "ancien\r\n");
        }
    }
    // The Hidden flag also catches dot-named files, so this shows that a failed save left no
    // temporary or partial file in the closed folder.
    EXPECT_EQ(QDir(folder.file(u"fermé"_s)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"liste.txt"_s});
    // The write bit is given back so that QTemporaryDir can delete the folder when the test ends.
    QFile::setPermissions(folder.file(u"fermé"_s),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A save that replaced the path with a new file would turn lien.txt into a plain file and leave
// vraie.txt old; both checks below rule that out.
TEST(LineListFile, saveThroughASymbolicLink_replacesItsTarget)
{
    ProgramFolder folder;
    folder.write(u"vraie.txt"_s, "ancien\r\n");
    ASSERT_TRUE(QFile::link(folder.file(u"vraie.txt"_s), folder.file(u"lien.txt"_s)));
    platform::LineList list;
    list.loadFromFile(u"lien.txt"_s);
    list.lines.append(u"ajout"_s);
    list.saveToFile(u"lien.txt"_s);
    EXPECT_EQ(folder.read(u"vraie.txt"_s), "ancien\r\najout\r\n");
    EXPECT_TRUE(QFileInfo(folder.file(u"lien.txt"_s)).isSymLink());
}

} // namespace
