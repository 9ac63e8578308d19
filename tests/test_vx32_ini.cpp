/*
 * Checks the file-name helpers, the program-name helpers, the settings-file accessors,
 * SplitToArray and the form-position helpers against tables of inputs and expected results. Each
 * table test loops over a local Case array under SCOPED_TRACE, so a failure names the row that
 * caused it. ProgramFolder gives a test a folder whose default settings file is quorvane.INI, so
 * accessors called without a file name read and write there. The FormPos fixture stores a geometry
 * string under section quorvane, key Form1, then calls LoadFormPos or SaveFormPos and compares the
 * form's frameGeometry.
 */
#include "platform/core/errors.h"
#include "platform/core/file_names.h"
#include "platform/core/program_path.h"
#include "platform/gui/work_area.h"
#include "support/vx32_ini.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Default passed to ReadIniString so a test can tell an absent key apart from any stored text.
const QString missing = QStringLiteral("<missing>");

TEST(FileNames, pathRulesUseSlashOnly)
{
    // One row per path: its expected name, directory with trailing slash, extension, and the path
    // with that extension replaced by .INI.
    struct Case
    {
        const char *path;
        const char *name;
        const char *directory;
        const char *extension;
        const char *withIni;
    };
    // Only the last dot after the last slash starts an extension: "b.c.d" gives ".d" and
    // "b.c.INI", a dot in "v1.2" or a leading dot as in ".profile" gives none, and a colon is not
    // a separator, so "c:dir.x:name" has extension ".x:name".
    const Case cases[] = {
        {"/opt/Outils/my.tool", "my.tool", "/opt/Outils/", ".tool", "/opt/Outils/my.INI"},
        {"/opt/v1.2/quorvane", "quorvane", "/opt/v1.2/", "", "/opt/v1.2/quorvane.INI"},
        {"/home/a/.profile", ".profile", "/home/a/", "", "/home/a/.profile.INI"},
        {"/home/a/b.c.d", "b.c.d", "/home/a/", ".d", "/home/a/b.c.INI"},
        {"/home/a/b.", "b.", "/home/a/", ".", "/home/a/b.INI"},
        {"c:dir.x:name", "c:dir.x:name", "", ".x:name", "c:dir.INI"},
        {"/home/a/", "", "/home/a/", "", "/home/a/.INI"},
        {"plain", "plain", "", "", "plain.INI"},
        {"", "", "", "", ".INI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(platform::extractFileName(path), QString::fromUtf8(c.name));
        EXPECT_EQ(platform::extractFilePath(path), QString::fromUtf8(c.directory));
        EXPECT_EQ(platform::extractFileExt(path), QString::fromUtf8(c.extension));
        // The replaced part is exactly the extension reported above, so "/home/a/b." loses its
        // lone dot and becomes "/home/a/b.INI", while a path with no extension just gets ".INI"
        // appended.
        EXPECT_EQ(platform::changeFileExt(path, QStringLiteral(".INI")),
                  QString::fromUtf8(c.withIni));
    }
}

// fileExists is true for a regular file and a link to one, and false for a directory, a link to a
// directory, a dangling link, an absent name and an empty string.
TEST(FileNames, fileExists_onlyForFiles_linksByTheirTarget)
{
    ProgramFolder folder;
    folder.write(QStringLiteral("file.txt"), "x");
    QDir(folder.path()).mkdir(QStringLiteral("dir"));
    QFile::link(folder.file(QStringLiteral("file.txt")), folder.file(QStringLiteral("to_file")));
    QFile::link(folder.file(QStringLiteral("dir")), folder.file(QStringLiteral("to_dir")));
    // The target "gone" is never created, so this link dangles.
    QFile::link(folder.file(QStringLiteral("gone")), folder.file(QStringLiteral("dangling")));

    EXPECT_TRUE(platform::fileExists(folder.file(QStringLiteral("file.txt"))));
    EXPECT_TRUE(platform::fileExists(folder.file(QStringLiteral("to_file"))));
    // A bare name is expected to find the same file, so relative names must resolve into the
    // program folder here.
    EXPECT_TRUE(platform::fileExists(QStringLiteral("file.txt")));
    EXPECT_FALSE(platform::fileExists(folder.file(QStringLiteral("dir"))));
    EXPECT_FALSE(platform::fileExists(folder.file(QStringLiteral("to_dir"))));
    EXPECT_FALSE(platform::fileExists(folder.file(QStringLiteral("dangling"))));
    EXPECT_FALSE(platform::fileExists(folder.file(QStringLiteral("gone"))));
    EXPECT_FALSE(platform::fileExists(QString()));
}

TEST(ProgramNames, followTheProgramFilePath_keepingItsCase)
{
    struct Case
    {
        const char *program;
        const char *directory;
        const char *name;
        const char *upperName;
        const char *iniFile;
    };
    // The directory keeps the program path's case, the name drops only the last extension
    // ("my.tool.exe" gives "my.tool"), and the upper-case name changes only ASCII letters, so
    // "été" becomes "éTé".
    const Case cases[] = {
        {"/opt/Outils/my.tool", "/opt/Outils/", "my", "MY", "/opt/Outils/my.INI"},
        {"/opt/Outils/my.tool.exe", "/opt/Outils/", "my.tool", "MY.TOOL",
         "/opt/Outils/my.tool.INI"},
        {"/opt/v1.2/Quorvane", "/opt/v1.2/", "Quorvane", "QUORVANE", "/opt/v1.2/Quorvane.INI"},
        {"/opt/Éditions/Outils/quorvane.bin", "/opt/Éditions/Outils/", "quorvane", "QUORVANE",
         "/opt/Éditions/Outils/quorvane.INI"},
        {"/opt/a/été", "/opt/a/", "été", "éTé", "/opt/a/été.INI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        platform::setProgramFilePath(QString::fromUtf8(c.program));
        EXPECT_EQ(GetAppDir(), QString::fromUtf8(c.directory));
        EXPECT_EQ(GetAppName(false), QString::fromUtf8(c.name));
        EXPECT_EQ(GetAppName(true), QString::fromUtf8(c.upperName));
        EXPECT_EQ(GetIniFileName(), QString::fromUtf8(c.iniFile));
    }
    // Clears the program path so later tests do not inherit the last row's path.
    platform::setProgramFilePath(QString());
}

TEST(SettingsAccessors, defaultFile_isBesideTheProgram_andNamedAfterIt)
{
    ProgramFolder folder;
    // Before any write the settings file holds nothing, so both reads give their defaults.
    EXPECT_EQ(ReadIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), missing), missing);
    EXPECT_EQ(ReadIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 98), 98);

    // An empty file name selects the default settings file, the same as leaving it out as on the
    // later calls.
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), QStringLiteral("/l/E.TXT"),
                   QString());
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), -5, QString());
    // Sections appear in the order they were first written, each line ends in a single LF and no
    // blank line separates sections.
    EXPECT_EQ(folder.read(QStringLiteral("quorvane.INI")),
              QByteArray("[FICHIER]\nEMAILS=/l/E.TXT\n[HAUTEUR]\nSIGN=-5\n"));
    // Section and key names match whatever their case.
    EXPECT_EQ(ReadIniString(QStringLiteral("fichier"), QStringLiteral("emails"), missing),
              QStringLiteral("/l/E.TXT"));
    EXPECT_EQ(ReadIniInteger(QStringLiteral("hauteur"), QStringLiteral("sign"), 98), -5);
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 0);
    // Integers are stored as decimal text, so the overwritten entry reads back as the string "0".
    EXPECT_EQ(ReadIniString(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), missing),
              QStringLiteral("0"));

    // A program file renamed has a settings file of its own.
    platform::setProgramFilePath(folder.file(QStringLiteral("renamed")));
    // The settings file follows the program's name, so after renaming it is renamed.INI, which
    // does not exist, and the default comes back.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 98), 98);
}

TEST(SettingsAccessors, readIniInteger_convertsStoredTextOrGivesTheDefault)
{
    struct Case
    {
        const char *stored;
        int expected;
    };
    // Leading spaces are accepted but a trailing space is not; "0x", "0X", "$" and "x" mark
    // hexadecimal; 2147483648 overflows and gives the default while -2147483648 gives INT_MIN; any
    // text that is not wholly a number gives the default instead of raising.
    const Case cases[] = {
        {"  42", 42}, {"0x1F", 31},       {"0X1F", 31},  {"$1F", 31},
        {"x1F", 31},  {"-5", -5},         {"12abc", -1}, {"abc", -1},
        {"", -1},     {"2147483648", -1}, {"42 ", -1},   {"-2147483648", INT_MIN},
    };
    ProgramFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // Each row overwrites the same key, so no earlier value can leak into the next read.
        WriteIniString(QStringLiteral("S"), QStringLiteral("n"), QString::fromUtf8(c.stored));
        EXPECT_EQ(ReadIniInteger(QStringLiteral("S"), QStringLiteral("n"), -1), c.expected);
    }
}

TEST(SettingsAccessors, readOnlySettingsFile_raisesWriteErrorNamingIt)
{
    ProgramFolder folder;
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 98);
    const QByteArray before = folder.read(QStringLiteral("quorvane.INI"));
    const QByteArray path = QFile::encodeName(folder.file(QStringLiteral("quorvane.INI")));
    ::chmod(path.constData(), 0444);
    try {
        WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 120);
        ADD_FAILURE() << "no error raised";
    } catch (const EIniFileException &error) {
        // The error names the full path of the settings file that could not be written.
        EXPECT_EQ(error.message(), QStringLiteral("Impossible d'écrire dans ") +
                                       folder.file(QStringLiteral("quorvane.INI")));
    }
    ::chmod(path.constData(), 0644);
    // The failed write must leave the file's bytes as they were.
    EXPECT_EQ(folder.read(QStringLiteral("quorvane.INI")), before);
}

TEST(SplitToArray, cutsAtEveryWholeSeparator_withoutATrailingEmptyPart)
{
    struct Case
    {
        const char *text;
        const char *separator;
        QStringList parts;
    };
    // Empty parts between or before separators are kept, but a trailing one is not, so "a:b:"
    // gives two parts and ":" gives one empty part; empty text gives no parts; an empty separator
    // returns the whole text; matching is case-sensitive and resumes after each whole separator,
    // so "a---b" cut at "--" gives "a" and "-b".
    const Case cases[] = {
        {"a:b:c:d", ":", {"a", "b", "c", "d"}},
        {"a::b", ":", {"a", "", "b"}},
        {"a:b:", ":", {"a", "b"}},
        {":a", ":", {"", "a"}},
        {":", ":", {""}},
        {"abc", ":", {"abc"}},
        {"", ":", {}},
        {"a:b", "", {"a:b"}},
        {"", "", {}},
        {"a---b", "--", {"a", "-b"}},
        {"aXbxc", "x", {"aXb", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + c.separator);
        // Starts non-empty to show that SplitToArray replaces the list rather than appending to
        // it.
        TarrayOfString out{QStringLiteral("stale")};
        SplitToArray(QString::fromUtf8(c.text), QString::fromUtf8(c.separator), out);
        EXPECT_EQ(out, c.parts);
    }
}

// Every test starts from a form named Form1 at (100, 50) sized 300 by 200; W and H are the
// work-area size, read once when the fixture is built.
class FormPos : public ::testing::Test
{
protected:
    FormPos()
    {
        form.setObjectName(QStringLiteral("Form1"));
        form.setGeometry(100, 50, 300, 200);
    }

    void store(const QString &value)
    {
        // The section is quorvane and the key is the form's object name, which is where
        // LoadFormPos looks.
        WriteIniString(QStringLiteral("quorvane"), QStringLiteral("Form1"), value);
    }

    const int W = platform::workAreaSize().width();
    const int H = platform::workAreaSize().height();
    ProgramFolder folder;
    QWidget form;
};

TEST_F(FormPos, storedGeometry_isAppliedInsideTheWorkArea)
{
    struct Case
    {
        const char *what;
        QString stored;
        QRect before;
        QRect expected;
    };
    // Stored text is "Left:Top:Width:Height". A Left beyond W is replaced by W minus the width the
    // form had before loading: with W + 1 and width 300 it becomes W - 300, and with width W + 100
    // it becomes -100. A negative Top becomes 0, Width and Height are cut to W and H, a fifth
    // field is ignored, "$" marks hexadecimal, and absent fields keep the current value but still
    // pass the checks, so width W + 5 becomes W.
    const Case cases[] = {
        {"inside", "10:20:400:300", {100, 50, 300, 200}, {10, 20, 400, 300}},
        {"Left equal to W stays",
         QStringLiteral("%1:20:400:300").arg(W),
         {100, 50, 300, 200},
         {W, 20, 400, 300}},
        {"Left past W takes the earlier width off W",
         QStringLiteral("%1:20:400:300").arg(W + 1),
         {100, 50, 300, 200},
         {W - 300, 20, 400, 300}},
        {"Left past W on a form wider than W goes negative",
         QStringLiteral("%1:20:400:300").arg(W + 1),
         {100, 50, W + 100, 200},
         {-100, 20, 400, 300}},
        {"negative Left stays", "-50:20:400:300", {100, 50, 300, 200}, {-50, 20, 400, 300}},
        {"negative Top becomes 0", "10:-5:400:300", {100, 50, 300, 200}, {10, 0, 400, 300}},
        {"Top 0 stays", "10:0:400:300", {100, 50, 300, 200}, {10, 0, 400, 300}},
        {"Width and Height equal to the work area stay",
         QStringLiteral("0:0:%1:%2").arg(W).arg(H),
         {100, 50, 300, 200},
         {0, 0, W, H}},
        {"Width and Height past the work area are cut",
         QStringLiteral("0:0:%1:%2").arg(W + 1).arg(H + 1),
         {100, 50, 300, 200},
         {0, 0, W, H}},
        {"fifth field ignored", "10:20:400:300:999", {100, 50, 300, 200}, {10, 20, 400, 300}},
        {"hexadecimal field", "$10:20:400:300", {100, 50, 300, 200}, {16, 20, 400, 300}},
        {"missing fields keep the current ones", "10:20", {100, 50, 300, 200}, {10, 20, 300, 200}},
        {"empty entry keeps all", "", {100, 50, 300, 200}, {100, 50, 300, 200}},
        {"missing fields are still checked", "10:20", {100, 50, W + 5, 200}, {10, 20, W, 200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        form.setGeometry(c.before);
        store(c.stored);
        LoadFormPos(&form);
        EXPECT_EQ(form.frameGeometry(), c.expected);
    }
}

TEST_F(FormPos, noStoredEntry_reappliesTheCurrentGeometryWithItsChecks)
{
    // With nothing stored the current geometry is applied again through the same checks.
    LoadFormPos(&form);
    EXPECT_EQ(form.frameGeometry(), QRect(100, 50, 300, 200));

    form.setGeometry(30, -8, W + 10, 200);
    LoadFormPos(&form, GetIniFileName());
    EXPECT_EQ(form.frameGeometry(), QRect(30, 0, W, 200));
    // Loading alone must not create the settings file.
    EXPECT_FALSE(QFile::exists(GetIniFileName()));
}

TEST_F(FormPos, fieldThatIsNotAnInteger_stopsThere_keepingTheFieldsBefore)
{
    struct Case
    {
        const char *stored;
        const char *field;
        QRect expected;
    };
    // Fields are applied in order until one is not an integer: "10::300:40" stops at the empty
    // second field after setting Left, "abc" stops at the first so nothing changes, and
    // 99999999999 overflows an int, stopping at the fourth after three fields are set.
    const Case cases[] = {
        {"10:20:x:40", "x", {10, 20, 300, 200}},
        {"10::300:40", "", {10, 50, 300, 200}},
        {"10:20:300 :40", "300 ", {10, 20, 300, 200}},
        {"abc:20:300:40", "abc", {100, 50, 300, 200}},
        {"10:20:30:99999999999", "99999999999", {10, 20, 30, 200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        form.setGeometry(100, 50, 300, 200);
        store(QString::fromUtf8(c.stored));
        try {
            LoadFormPos(&form);
            ADD_FAILURE() << "no error raised";
        } catch (const EConvertError &error) {
            // The conversion error quotes the offending field text exactly, trailing space
            // included.
            EXPECT_EQ(error.message(), QStringLiteral("''%1'' n'est pas une valeur entière valide")
                                           .arg(QString::fromUtf8(c.field)));
        }
        EXPECT_EQ(form.frameGeometry(), c.expected);
    }
}

TEST_F(FormPos, savedShownWindow_isRestoredWhereItWas)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(120, 80);
    form.resize(420, 260);
    const QRect saved = form.frameGeometry();
    SaveFormPos(&form);
    // SaveFormPos writes the frame geometry as colon-separated decimal text; the read uses other
    // letter cases for section and key.
    EXPECT_EQ(ReadIniString(QStringLiteral("QUORVANE"), QStringLiteral("form1"), missing),
              QStringLiteral("%1:%2:%3:%4")
                  .arg(saved.x())
                  .arg(saved.y())
                  .arg(saved.width())
                  .arg(saved.height()));

    form.move(300, 200);
    form.resize(200, 150);
    LoadFormPos(&form);
    EXPECT_EQ(form.frameGeometry(), saved);

    // The checks measure the frame too, where the window system draws one.
    store(QStringLiteral("%1:-5:%2:%3").arg(W + 1).arg(W + 1).arg(H + 1));
    const int widthBefore = form.frameGeometry().width();
    LoadFormPos(&form);
    // The earlier width used for the Left check is the frame width, so the expected Left is W
    // minus that width rather than W minus the client width.
    EXPECT_EQ(form.frameGeometry(), QRect(W - widthBefore, 0, W, H));
}

} // namespace
