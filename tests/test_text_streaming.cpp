#include "platform/core/errors.h"
#include "platform/core/text_file.h"
#include "platform/gui/check_list_box.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using platform::TextEncoding;
using namespace Qt::StringLiterals;

namespace {

// Big enough that every encoder and decoder works on it in several pieces.
constexpr qsizetype bigSize = 3 * 1024 * 1024;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A text whose every offset meets, somewhere, a piece boundary of the encoders and decoders:
// characters of one to four UTF-8 bytes and surrogate pairs, with CR LF between them.
QString mixedText(qsizetype size)
{
    const QString unit = u"aé€😀\r\nZ"_s;
    QString text;
    text.reserve(size + unit.size());
    while (text.size() < size)
        text += unit;
    return text;
}

TEST(StreamedText, bigTextsInEveryEncoding_readBackAsWrittenAndMatchTheWholeEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.txt"_s);
    // Shifting by one character moves every piece boundary across a different character.
    for (qsizetype shift = 0; shift < 7; ++shift) {
        const QString text = u"x"_s.repeated(shift) + mixedText(bigSize);
        for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8Bom,
                                      TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift << ", encoding " << int(encoding));
            platform::writeTextFile(path, text, encoding);
            const QByteArray bytes = fileBytes(path);
            EXPECT_EQ(bytes, platform::encodeText(text, encoding));
            const platform::DecodedText read = platform::readTextFile(path);
            EXPECT_EQ(read.encoding, encoding);
            EXPECT_TRUE(read.text == text);
            EXPECT_TRUE(platform::decodeText(bytes).text == text);
        }
    }
}

TEST(StreamedText, windows1252_givesOneQuestionMarkPerCharacterItLacksAtEveryPieceBoundary)
{
    for (qsizetype shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        const QString text = u"x"_s.repeated(shift) + mixedText(bigSize);
        QString expected = text;
        expected.replace(u"😀"_s, u"?"_s);
        expected.replace(u"€"_s, u"\u0080"_s); // the byte 0x80, as it reads back below
        const QByteArray bytes = platform::encodeText(text, TextEncoding::Windows1252);
        ASSERT_EQ(bytes.size(), expected.size());
        EXPECT_EQ(bytes.count('?'), text.count(u"😀"_s));
        EXPECT_EQ(bytes.count('\x80'), text.count(u"€"_s));
        EXPECT_EQ(bytes.count('\xE9'), text.count(u"é"_s));
    }
}

TEST(StreamedText, bigFiles_invalidUtf8OrANulFarIntoTheFileStillDecideTheWholeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.txt"_s);
    const QByteArray utf8 = mixedText(bigSize).toUtf8();

    // A byte that is not UTF-8 near the end makes the whole file Windows-1252.
    QByteArray windows = utf8;
    windows[windows.size() - 10] = '\xFF'; // never in UTF-8
    writeBytes(path, windows);
    platform::DecodedText read = platform::readTextFile(path);
    EXPECT_EQ(read.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(read.text.size(), windows.size());
    EXPECT_EQ(read.text.left(3), u"a\u00C3\u00A9"_s);

    // A NUL beyond the first piece ends the text there; 13 bytes make one round of the text.
    const qsizetype at = 13 * 161320;
    QByteArray nul = utf8;
    nul[at] = '\0';
    writeBytes(path, nul);
    read = platform::readTextFile(path);
    EXPECT_EQ(read.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(read.text == QString::fromUtf8(utf8.left(at)));
}

TEST(StreamedText, aFailureWhileWriting_leavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.txt"_s);
    writeBytes(path, "ancien\r\n");
    const int error = platform::replaceFileContents(path, [](const platform::ByteSink &write) {
        const QByteArray piece(1024 * 1024, 'x');
        if (const int error = write(piece))
            return error;
        return ENOSPC; // as a full disk would, half-way through
    });
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(fileBytes(path), "ancien\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"list.txt"_s});
}

TEST(StreamedText, checkListBox_savesAnEditedBigListLineByLineInItsEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.txt"_s);
    QByteArray lf;
    for (int i = 0; i < 200000; ++i)
        lf += "Zo\xE9 " + QByteArray::number(i) + '\n';
    writeBytes(path, lf);
    CheckListBox box;
    box.loadFromFile(path);
    box.setItem(1, u"Noël €"_s);
    box.saveToFile(path);
    QByteArray expected = lf;
    expected.replace("\n", "\r\n");
    expected.replace("Zo\xE9 1\r\n", "No\xEBl \x80\r\n");
    EXPECT_EQ(fileBytes(path), expected);
}

} // namespace
