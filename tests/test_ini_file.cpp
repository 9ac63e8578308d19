/*
 * Checks IniFile's reads and writes against the exact bytes on disk. Every write must change only
 * its own entry and keep the file's encoding, byte-order mark and line ends. Section and key names
 * match without regard to ASCII case. Input that would break the line format or could not be
 * stored raises EIniFileException and leaves the file unchanged. Each call reads the file again,
 * so edits made on disk between calls are seen.
 */
#include "platform/core/errors.h"
#include "platform/core/ini_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using platform::IniFile;

// No test value equals this default, so a read that fell back to it can be told from one that
// found an entry.
const QString missing = QStringLiteral("<missing>");

// Reads a fixture from the fixtures folder, or gives an empty array if it can't be opened; the
// write test guards against that with an ASSERT.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUORVANE_FIXTURES "/settings/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IniFile, missingFile_readsDefaults_andFirstWriteCreatesOneEntry)
{
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("quorvane.INI")));
    EXPECT_EQ(ini.readString(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), missing), missing);
    EXPECT_EQ(ini.readInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 98), 98);

    ini.writeInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 120);
    // A new file is written with LF line ends and no mark; another key in the section and another
    // section still read the default.
    EXPECT_EQ(folder.read(QStringLiteral("quorvane.INI")), QByteArray("[HAUTEUR]\nSIGN=120\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("HAUTEUR"), QStringLiteral("other"), missing), missing);
    EXPECT_EQ(ini.readString(QStringLiteral("FICHIER"), QStringLiteral("SIGN"), missing), missing);
}

TEST(IniFile, emptyValue_isKept_andReadsEmptyNotDefault)
{
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    ini.writeString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), QStringLiteral("a.txt"));
    ini.writeString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), QString());
    // Writing an empty value keeps the key with nothing after the equals sign, and that entry
    // reads as an empty string.
    EXPECT_EQ(folder.read(QStringLiteral("s.INI")), QByteArray("[FICHIER]\nEMAILS=\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), missing),
              QString());
    // readInteger cannot parse an empty value and returns its default, 7.
    EXPECT_EQ(ini.readInteger(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), 7), 7);
}

TEST(IniFile, namesMatchWithoutRegardToAsciiCase)
{
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    ini.writeString(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), QStringLiteral("98"));
    ini.writeString(QStringLiteral("hauteur"), QStringLiteral("sign"), QStringLiteral("99"));
    // The second write finds the upper-case entry and replaces its value, keeping the names as
    // first written.
    EXPECT_EQ(folder.read(QStringLiteral("s.INI")), QByteArray("[HAUTEUR]\nSIGN=99\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("HaUtEuR"), QStringLiteral("sIgN"), missing),
              QStringLiteral("99"));
    // Only ASCII letters fold.
    ini.writeString(QStringLiteral("É"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("é"), QStringLiteral("k"), missing), missing);
}

TEST(IniFile, longValue_readsAsItsFirst2047Characters)
{
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    const QString value = QString(2000, u'a') + QString(1000, u'b');
    ini.writeString(QStringLiteral("S"), QStringLiteral("k"), value);
    // 3000 characters written read back as their first 2047.
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing), value.left(2047));

    // The cut never leaves half of a character outside the basic plane.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 2046 a's plus a surrogate pair make 2048 UTF-16 units; a cut at 2047 would split the pair,
    // so the read stops at 2046.
    ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QString(2046, u'a') + emoji);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing),
              QString(2046, u'a'));
}

TEST(IniFile, everyValueWritten_readsBackExactly)
{
    const char *const values[] = {
        "  leading",
        "trailing\t ",
        " ",
        "\"quoted\"",
        "'single'",
        "\"",
        "\"a' ",
        "a=b=c",
        "; not a comment",
        "# nor this",
        "[not a section]",
        "tab\tinside",
        "C:\\Listes\\EMAILS.TXT",
        "é ß 😀 ü",
        "\"\"",
    };
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    // The before entry, and after written at the end, show that neighbouring lines survive every
    // rewrite of k. Blanks at either end, quotes of both kinds, equals signs, comment and section
    // markers, tabs, backslashes and non-ASCII text must all read back unchanged.
    ini.writeString(QStringLiteral("S"), QStringLiteral("before"), QStringLiteral("1"));
    for (const char *value : values) {
        SCOPED_TRACE(value);
        const QString text = QString::fromUtf8(value);
        ini.writeString(QStringLiteral("S"), QStringLiteral("k"), text);
        EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing), text);
    }
    // A value that begins with U+FEFF keeps it: it is no byte-order mark there.
    const QString markFirst = QChar(0xFEFF) + QStringLiteral("valeur");
    ini.writeString(QStringLiteral("S"), QStringLiteral("k"), markFirst);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing), markFirst);
    ini.writeString(QStringLiteral("S"), QStringLiteral("after"), QStringLiteral("2"));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("before"), missing),
              QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("after"), missing),
              QStringLiteral("2"));
}

TEST(IniFile, handEditedFile_readsAsItsAuthorMeansIt)
{
    struct Case
    {
        const char *section;
        const char *key;
        QString expected;
    };
    // The three cases expecting missing check that comment lines are not keys and that a key is
    // found only in its own section.
    const Case cases[] = {
        {"FICHIER", "EMAILS", QStringLiteral("/home/anne/Listes/EMAILS.TXT")},
        {"quorvane", "Form1", QStringLiteral("120:80:855:506")},
        {"HAUTEUR", "SIGN", QStringLiteral("98")},
        {"HAUTEUR", "Quoted", QStringLiteral("  padded  ")},
        {"HAUTEUR", "Empty", QString()},
        {"FICHIER", "# a comment", missing},
        {"HAUTEUR", "; SIGN", missing},
        {"FICHIER", "Form1", missing},
    };
    ProgramFolder folder;
    folder.write(QStringLiteral("s.INI"), fixture("hand_edited.ini"));
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), missing),
                  c.expected);
    }
}

TEST(IniFile, writeToHandEditedFile_changesOnlyItsOwnLine_inTheFilesLineEnds)
{
    ProgramFolder folder;
    const QByteArray original = fixture("hand_edited.ini");
    ASSERT_FALSE(original.isEmpty());
    folder.write(QStringLiteral("s.INI"), original);
    const IniFile ini(folder.file(QStringLiteral("s.INI")));

    ini.writeInteger(QStringLiteral("hauteur"), QStringLiteral("SIGN"), 120);
    ini.writeString(QStringLiteral("FICHIER"), QStringLiteral("NEW"), QStringLiteral("x"));
    ini.writeString(QStringLiteral("quorvane"), QStringLiteral("Form1"), QStringLiteral("1:2:3:4"));
    ini.writeString(QStringLiteral("Autre"), QStringLiteral("K"), QStringLiteral("v"));

    // The expected bytes are the original with only the touched lines edited. sign=98 is found
    // through hauteur/SIGN. NEW goes right after the FICHIER entry. The tabs around Form1's equals
    // sign stay. The new section Autre is appended, with every added line ending in CRLF like the
    // rest of the file.
    QByteArray expected = original;
    expected.replace("sign=98", "sign=120");
    expected.replace("EMAILS.TXT  \r\n", "EMAILS.TXT  \r\nNEW=x\r\n");
    expected.replace("Form1\t=\t120:80:855:506", "Form1\t=\t1:2:3:4");
    expected.append("[Autre]\r\nK=v\r\n");
    EXPECT_EQ(folder.read(QStringLiteral("s.INI")), expected);
}

TEST(IniFile, writes_placeEntriesWhereTheyBelong_andKeepOtherBytes)
{
    struct Case
    {
        QByteArray before;
        const char *section;
        const char *key;
        const char *value;
        QByteArray after;
    };
    // In order: a missing final break is added, and a new section goes at the end. Spaces before
    // the equals sign stay while the value and its trailing space are replaced. A key in the
    // repeated section [a] is updated there, while a new key goes to the first [A], ahead of blank
    // and comment lines. ;x=1 is not the key, an entry before any section is ignored, and an
    // unchanged value leaves the bytes. A lone mark and non-UTF-8 bytes stay, and a section name
    // may contain ].
    const Case cases[] = {
        {"[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"[A]\nx=1", "B", "z", "3", "[A]\nx=1\n[B]\nz=3\n"},
        {"[A]\r\nx = 1 \r\n", "a", "X", "22", "[A]\r\nx = 22\r\n"},
        {"[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "y", "5", "[A]\nx=1\n[B]\n[a]\ny=5\n"},
        {"[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "z", "5", "[A]\nx=1\nz=5\n[B]\n[a]\ny=2\n"},
        {"[A]\nx=1\n\n; about B\n[B]\n", "A", "k", "v", "[A]\nx=1\nk=v\n\n; about B\n[B]\n"},
        {"[A]\n;x=1\n", "A", "x", "2", "[A]\nx=2\n;x=1\n"},
        {"k=outside\n[A]\n", "A", "k", "v", "k=outside\n[A]\nk=v\n"},
        {"[A]\nx=\n", "A", "x", "", "[A]\nx=\n"},
        {"\xEF\xBB\xBF", "S", "K", "V", "\xEF\xBB\xBF[S]\nK=V\n"},
        {"[A]\nnom=\xE9t\xE9\nx=1\n", "A", "x", "2", "[A]\nnom=\xE9t\xE9\nx=2\n"},
        {"[a]b]\nk=1\n", "a]b", "k", "2", "[a]b]\nk=2\n"},
    };
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        folder.write(QStringLiteral("s.INI"), c.before);
        ini.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                        QString::fromUtf8(c.value));
        EXPECT_EQ(folder.read(QStringLiteral("s.INI")), c.after);
    }
}

// Encodes text as UTF-16 after its byte-order mark, writing each code unit high byte first when
// bigEndian and low byte first otherwise; a surrogate pair passes as its two units.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

TEST(IniFile, fileInAnyTextEncoding_readsAndIsWrittenBackInItOwnEncodingMarkAndLineEnds)
{
    const QString text = QStringLiteral("[quorvane]\r\nForm1=1:2:3:4\r\n[FICHIER]\r\n"
                                        "EMAILS=C:\\Listes\\Réunion.TXT\r\n");
    const QString after =
        QStringLiteral("[quorvane]\r\nForm1=5:6:7:8\r\n[FICHIER]\r\n"
                       "EMAILS=C:\\Listes\\Réunion.TXT\r\n[HAUTEUR]\r\nSIGN=98\r\n");
    const struct
    {
        const char *name;
        QByteArray bytes;
        QByteArray afterWrites;
    } cases[] = {
        {"Windows-1252", text.toLatin1(), after.toLatin1()},
        {"UTF-8", text.toUtf8(), after.toUtf8()},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text.toUtf8(), "\xEF\xBB\xBF" + after.toUtf8()},
        {"UTF-16 LE", utf16(text, false), utf16(after, false)},
        {"UTF-16 BE", utf16(text, true), utf16(after, true)},
        {"lone CR", QString(text).replace(u"\r\n"_qs, u"\r"_qs).toUtf8(),
         QString(after).replace(u"\r\n"_qs, u"\r"_qs).toUtf8()},
        {"lone LF, Windows-1252", QString(text).replace(u"\r\n"_qs, u"\n"_qs).toLatin1(),
         QString(after).replace(u"\r\n"_qs, u"\n"_qs).toLatin1()},
    };
    // Each case holds the same settings in one encoding or line-end style. The test reads two
    // entries, updates Form1, adds a section and rewrites EMAILS with its current value, and the
    // file must then be the expected text in the same encoding, mark and line ends. The text's
    // only non-ASCII character is é, so toLatin1 gives the same bytes Windows-1252 would.
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("quorvane.INI")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("quorvane.INI"), c.bytes);
        EXPECT_EQ(ini.readString(QStringLiteral("fichier"), QStringLiteral("emails"), missing),
                  QStringLiteral("C:\\Listes\\Réunion.TXT"));
        EXPECT_EQ(ini.readString(QStringLiteral("quorvane"), QStringLiteral("Form1"), missing),
                  QStringLiteral("1:2:3:4"));
        ini.writeString(QStringLiteral("quorvane"), QStringLiteral("Form1"),
                        QStringLiteral("5:6:7:8"));
        ini.writeInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 98);
        ini.writeString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"),
                        QStringLiteral("C:\\Listes\\Réunion.TXT"));
        EXPECT_EQ(folder.read(QStringLiteral("quorvane.INI")), c.afterWrites);
    }
}

TEST(IniFile, valueThatWindows1252CannotHold_turnsTheWholeFileIntoUtf8Once)
{
    const QByteArray windows1252 = "[FICHIER]\r\nEMAILS=R\xE9union.TXT\r\n; \x80 note\r\n";
    const struct
    {
        const char *name;
        QString value;
    } cases[] = {
        {"a character Windows-1252 lacks", QStringLiteral("Ωmega.TXT")},
        {"outside the basic plane", QStringLiteral("\U0001F600.TXT")},
    };
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a value Windows-1252 cannot hold into a file that has two non-ASCII
        // bytes. The whole file, comment line included, must then be re-encoded as UTF-8, and the
        // older entry must still read the same.
        folder.write(QStringLiteral("s.INI"), windows1252);
        ini.writeString(QStringLiteral("AUTRE"), QStringLiteral("V"), c.value);
        EXPECT_EQ(folder.read(QStringLiteral("s.INI")),
                  QStringLiteral("[FICHIER]\r\nEMAILS=Réunion.TXT\r\n; € note\r\n[AUTRE]\r\nV=")
                          .toUtf8() +
                      c.value.toUtf8() + "\r\n");
        EXPECT_EQ(ini.readString(QStringLiteral("AUTRE"), QStringLiteral("V"), missing), c.value);
        EXPECT_EQ(ini.readString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), missing),
                  QStringLiteral("Réunion.TXT"));
    }
    // Replacing the file's only Windows-1252 character by bytes that are valid UTF-8 would
    // change how the whole file reads.
    folder.write(QStringLiteral("s.INI"), "[FICHIER]\r\nEMAILS=R\xE9union.TXT\r\n");
    ini.writeString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), QStringLiteral("Ã©.TXT"));
    EXPECT_EQ(ini.readString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), missing),
              QStringLiteral("Ã©.TXT"));

    // Half a surrogate pair has no bytes in any Unicode form either: refused.
    folder.write(QStringLiteral("s.INI"), windows1252);
    // The refused write must leave the Windows-1252 bytes untouched.
    EXPECT_THROW(
        ini.writeString(QStringLiteral("AUTRE"), QStringLiteral("V"), QString(QChar(0xD800))),
        EIniFileException);
    EXPECT_EQ(folder.read(QStringLiteral("s.INI")), windows1252);
}

TEST(IniFile, everyCallSeesTheFileAsItIsNow)
{
    ProgramFolder folder;
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    // A value written through ini is then replaced by a direct write to the file, and must read as
    // the new value, so nothing is cached between calls.
    ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"));
    folder.write(QStringLiteral("s.INI"), "[S]\nk=edited\n");
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing),
              QStringLiteral("edited"));
}

// Expects writeString to raise EIniFileException whose message names the absolute file name, and
// records a failure if it returns normally.
void expectWriteError(const IniFile &ini, const char *section, const char *key,
                      const QString &value)
{
    try {
        ini.writeString(QString::fromUtf8(section), QString::fromUtf8(key), value);
        ADD_FAILURE() << "no error raised";
    } catch (const EIniFileException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Impossible d'écrire dans ") + ini.fileName());
    }
}

TEST(IniFile, lineBreakOrUnreadableName_isRefused_andChangesNothing)
{
    struct Case
    {
        const char *section;
        const char *key;
        const char *value;
    };
    // Refused are values holding CR or LF, names holding a line break, and keys holding = or
    // starting with [, ; or #, since each would read back as something else.
    const Case cases[] = {
        {"S", "k", "a\n[S]\nk=injected"},
        {"S", "k", "a\r\nother=2"},
        {"S", "k", "\r"},
        {"S\nT", "k", "1"},
        {"S", "k\nother", "1"},
        {"S", "a=b", "1"},
        {"S", "[T]", "1"},
        {"S", ";k", "1"},
        {"S", "#k", "1"},
    };
    ProgramFolder folder;
    const QByteArray original = "[S]\nk=1\nother=0\n";
    folder.write(QStringLiteral("s.INI"), original);
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
        expectWriteError(ini, c.section, c.key, QString::fromUtf8(c.value));
        EXPECT_EQ(folder.read(QStringLiteral("s.INI")), original);
    }
}

TEST(IniFile, fileThatCannotBeWritten_raisesWriteError_andStaysAsItWas)
{
    ProgramFolder folder;
    const QByteArray original = "[S]\nk=1\n";
    folder.write(QStringLiteral("s.INI"), original);
    const IniFile ini(folder.file(QStringLiteral("s.INI")));
    {
        // With the file read-only, the write fails and the old value still reads.
        const ModeGuard readOnly(folder.file(QStringLiteral("s.INI")), 0444);
        expectWriteError(ini, "S", "k", QStringLiteral("2"));
        EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing),
                  QStringLiteral("1"));
    }
    {
        // Its other entries could not be kept.
        const ModeGuard unreadable(folder.file(QStringLiteral("s.INI")), 0200);
        EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), missing), missing);
        expectWriteError(ini, "S", "k", QStringLiteral("2"));
    }
    EXPECT_EQ(folder.read(QStringLiteral("s.INI")), original);

    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const IniFile inReadOnlyFolder(folder.file(QStringLiteral("sub/new.INI")));
    {
        // A folder without write permission can't take a new file, and the failed write leaves
        // none behind.
        const ModeGuard readOnly(folder.file(QStringLiteral("sub")), 0555);
        expectWriteError(inReadOnlyFolder, "S", "k", QStringLiteral("2"));
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("sub/new.INI"))));

    // A file that may be written, in that folder, is written in place, in its encoding.
    const QByteArray utf16File = utf16(QStringLiteral("[S]\r\nk=1\r\n"), false);
    folder.write(QStringLiteral("sub/s.INI"), utf16File);
    {
        const ModeGuard readOnly(folder.file(QStringLiteral("sub")), 0555);
        const IniFile inPlace(folder.file(QStringLiteral("sub/s.INI")));
        inPlace.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("é"));
        EXPECT_EQ(inPlace.readString(QStringLiteral("S"), QStringLiteral("k"), missing),
                  QStringLiteral("é"));
    }
    EXPECT_EQ(folder.read(QStringLiteral("sub/s.INI")),
              utf16(QStringLiteral("[S]\r\nk=é\r\n"), false));
    // Only s.INI is in the folder afterwards, hidden files included, so the in-place write left no
    // other file behind.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("s.INI")});

    // A missing parent folder and a path that names a directory both fail to write, and the
    // directory also reads the default.
    expectWriteError(IniFile(folder.file(QStringLiteral("nowhere/new.INI"))), "S", "k",
                     QStringLiteral("2"));
    const IniFile folderAsFile(folder.file(QStringLiteral("sub")));
    EXPECT_EQ(folderAsFile.readString(QStringLiteral("S"), QStringLiteral("k"), missing), missing);
    expectWriteError(folderAsFile, "S", "k", QStringLiteral("2"));
}

TEST(IniFile, relativeName_isTakenFromTheCurrentDirectory)
{
    ProgramFolder folder;
    const IniFile ini(QStringLiteral("rel.INI"));
    // A relative name becomes absolute against the current directory when the IniFile is made, and
    // the write lands in the test folder, which is that directory here.
    EXPECT_EQ(ini.fileName(), QDir::current().absoluteFilePath(QStringLiteral("rel.INI")));
    ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(folder.read(QStringLiteral("rel.INI")), QByteArray("[S]\nk=1\n"));
}

} // namespace
