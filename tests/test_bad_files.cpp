/*
 * These parameterized tests run three text controls, the address list, the subject list and the
 * editor, through TextControl. The files they face are unreadable, malformed, unwritable, linked,
 * hard-linked or very long-named. The tests check that errors carry the expected message built
 * from the errno text, and that a failed load or save leaves the control's text, its encoding and
 * the file on disk as they were. BadFile loads a UTF-16 BE file in SetUp, so saved bytes can tell
 * a kept encoding from a default one. Further tests cover a file over 100 MiB, the settings file,
 * a full 64 KiB disk mounted by root, and a save process killed at random moments.
 */
#include "platform/core/errors.h"
#include "platform/core/file_save.h"
#include "platform/core/ini_file.h"
#include "platform/core/text_file.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/memo.h"
#include "platform/gui/simple_combo_box.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The length comes from the array size N, not from the first NUL, so embedded NUL bytes are kept.
// For example, "a\0b" gives 3 bytes.
template <qsizetype N> QByteArray bytesOf(const char (&data)[N])
{
    return QByteArray(data, N - 1); // without the literal's own NUL
}

// The controls that read and write a whole text file, seen the same way.
class TextControl
{
public:
    virtual ~TextControl() = default;
    virtual void load(const QString &path) = 0;
    virtual void save(const QString &path) const = 0;
    // A list: its lines, each followed by CR LF. An editor: its text as it holds it.
    virtual QString content() const = 0;
    // A change as the user makes one: a line more at the end.
    virtual void addLine(const QString &line) = 0;
};

class AddressList : public TextControl
{
public:
    void load(const QString &path) override { m_box.loadFromFile(path); }
    void save(const QString &path) const override { m_box.saveToFile(path); }
    QString content() const override { return m_box.text(); }
    // No CR LF is added, since text() already ends each line with one, so line becomes a last line
    // of its own.
    void addLine(const QString &line) override { m_box.setText(m_box.text() + line); }

private:
    CheckListBox m_box;
};

class SubjectList : public TextControl
{
public:
    void load(const QString &path) override { m_combo.loadItemsFromFile(path); }
    void save(const QString &path) const override { m_combo.saveItemsToFile(path); }
    QString content() const override
    {
        QString text;
        for (const QString &item : m_combo.items())
            text += item + u"\r\n"_s;
        return text;
    }
    // For the subject list, a change is one more item, which content() then shows with its own CR
    // LF.
    void addLine(const QString &line) override { m_combo.addItem(line); }

private:
    SimpleComboBox m_combo;
};

class Editor : public TextControl
{
public:
    void load(const QString &path) override { m_memo.loadFromFile(path); }
    void save(const QString &path) const override { m_memo.saveToFile(path); }
    QString content() const override { return m_memo.text(); }
    // An editor's text may lack a final line end, so the CR LF goes before the new line.
    void addLine(const QString &line) override { m_memo.setText(m_memo.text() + u"\r\n"_s + line); }

private:
    Memo m_memo;
};

enum class Kind
{
    AddressList,
    SubjectList,
    Editor
};

// Editor breaks out of the switch to the one return after it, so every Kind value yields a
// control.
std::unique_ptr<TextControl> makeControl(Kind kind)
{
    switch (kind) {
    case Kind::AddressList:
        return std::make_unique<AddressList>();
    case Kind::SubjectList:
        return std::make_unique<SubjectList>();
    case Kind::Editor:
        break;
    }
    return std::make_unique<Editor>();
}

// Gives the parameter suffix of each test name, so a failure reads as, for example,
// Controls/BadFile.<test>/Editor.
std::string kindName(const ::testing::TestParamInfo<Kind> &info)
{
    switch (info.param) {
    case Kind::AddressList:
        return "AddressList";
    case Kind::SubjectList:
        return "SubjectList";
    case Kind::Editor:
        break;
    }
    return "Editor";
}

// This is the expected EFOpenError text: the path in quotes, then the system's reason for errnum.
// createError below builds the EFCreateError text the same way.
QString openError(const QString &path, int errnum)
{
    return u"Impossible d'ouvrir le fichier \"%1\". %2"_s.arg(path, platform::systemReason(errnum));
}

QString createError(const QString &path, int errnum)
{
    return u"Impossible de créer le fichier \"%1\". %2"_s.arg(path, platform::systemReason(errnum));
}

// Runs action and returns the message of the Error it throws. When nothing is thrown it returns
// "(no error)", so a missing exception shows as an ordinary mismatch. An exception of another type
// is not caught here.
template <typename Error> QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.message();
    }
    return u"(no error)"_s;
}

// The struct is zeroed first, so when stat fails a missing file compares as inode 0 with mode 0.
struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    // Keeps the permission bits plus setuid, setgid and sticky (07777). Gives 0 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists every entry, hidden ones included, sorted by name. A leftover temporary file therefore
// changes the comparison with an earlier listing.
QStringList everyName(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Sparse: it takes no room on the disk.
bool makeThreeGigabyteFile(const QString &path)
{
    QFile huge(path);
    // qint64(3) << 30 is 3,221,225,472 bytes. The shift is done in 64 bits because 3 << 30 in int
    // would not fit.
    return huge.open(QIODevice::WriteOnly) && huge.resize(qint64(3) << 30);
}

// UTF-16 BE, so that a control that has read it writes a mark and two bytes a character:
// what a failed read or save must leave exactly as it was.
const QByteArray earlierFile = bytesOf("\xFE\xFF\0A\0v\0a\0n\0t\0\r\0\n");
const QString earlierContent = u"Avant\r\n"_s;

// Members are built in declaration order, folder before control. SetUp then runs with both in
// place, so every test starts with the control holding avant.txt.
class BadFile : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        folder.write(u"avant.txt"_s, earlierFile);
        control->load(u"avant.txt"_s);
    }

    // The control still holds the earlier file's text and still writes its encoding.
    void expectEarlierFileKept()
    {
        EXPECT_EQ(control->content(), earlierContent);
        control->save(u"témoin.txt"_s);
        // Comparing saved bytes, not only the text, shows the UTF-16 BE mark and two-byte
        // characters are still written.
        EXPECT_EQ(folder.read(u"témoin.txt"_s), earlierFile);
    }

    // The two list kinds share expectations. The editor differs where a text has no final line
    // end.
    bool isList() const { return GetParam() != Kind::Editor; }

    ProgramFolder folder;
    std::unique_ptr<TextControl> control = makeControl(GetParam());
};

TEST_P(BadFile, fileThatCannotBeRead_raisesTheOpenErrorAndKeepsTextAndEncoding)
{
    QDir(folder.path()).mkdir(u"dossier"_s);
    folder.write(u"secret.txt"_s, "secret\r\n");
    // Mode 0 is held only for the guard's lifetime, so the folder is readable again when the test
    // ends.
    const ModeGuard unreadable(folder.file(u"secret.txt"_s), 0);
    ASSERT_TRUE(makeThreeGigabyteFile(folder.file(u"énorme.txt"_s)));
    // Each path meets a different refusal: a folder (EISDIR), a file with no permissions (EACCES),
    // the sparse 3 GiB file (EFBIG) and a name that does not exist (ENOENT).
    const struct
    {
        QString path;
        int errnum;
    } cases[] = {
        {u"dossier"_s, EISDIR},
        {u"secret.txt"_s, EACCES},
        {u"énorme.txt"_s, EFBIG},
        {u"absent.txt"_s, ENOENT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The control is given a relative name, but the message must name the file by its full
        // path from folder.file.
        EXPECT_EQ(messageOf<EFOpenError>([&] { control->load(c.path); }),
                  openError(folder.file(c.path), c.errnum));
        // Checked after every failure, so each case also proves the previous failure changed
        // nothing.
        expectEarlierFileKept();
    }
}

TEST_P(BadFile, oddFile_loadsWhatItHolds_andIsWrittenBackUnharmed)
{
    // Each row gives the bytes on disk, what a list and the editor hold after loading them, and
    // what each writes back. With an odd UTF-16 byte count, the last lone byte is dropped. A list
    // ends its last line with CR LF where the editor keeps "b" bare. In "quatre\n\rcinq", LF then
    // CR count as two line breaks. Reading stops at the first NUL, and the text before it is kept.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString listHolds;
        QString editorHolds;
        QByteArray listWrites;
        QByteArray editorWrites;
    } cases[] = {
        {"no byte", {}, {}, {}, {}, {}},
        {"UTF-8 mark only",
         bytesOf("\xEF\xBB\xBF"),
         {},
         {},
         bytesOf("\xEF\xBB\xBF"),
         bytesOf("\xEF\xBB\xBF")},
        {"UTF-16 LE mark only",
         bytesOf("\xFF\xFE"),
         {},
         {},
         bytesOf("\xFF\xFE"),
         bytesOf("\xFF\xFE")},
        {"UTF-16 BE mark only",
         bytesOf("\xFE\xFF"),
         {},
         {},
         bytesOf("\xFE\xFF"),
         bytesOf("\xFE\xFF")},
        {"UTF-16 LE, odd byte count",
         bytesOf("\xFF\xFE"
                 "a\0\r\0\n\0b\0"
                 "c"),
         u"a\r\nb\r\n"_s, u"a\r\nb"_s,
         bytesOf("\xFF\xFE"
                 "a\0\r\0\n\0b\0\r\0\n\0"),
         bytesOf("\xFF\xFE"
                 "a\0\r\0\n\0b\0")},
        {"UTF-16 BE, odd byte count", bytesOf("\xFE\xFF\0a\0\n\xD8"), u"a\r\n"_s, u"a\r\n"_s,
         bytesOf("\xFE\xFF\0a\0\r\0\n"), bytesOf("\xFE\xFF\0a\0\r\0\n")},
        {"mixed line ends", bytesOf("un\r\ndeux\rtrois\nquatre\n\rcinq\r"),
         u"un\r\ndeux\r\ntrois\r\nquatre\r\n\r\ncinq\r\n"_s,
         u"un\r\ndeux\r\ntrois\r\nquatre\r\n\r\ncinq\r\n"_s,
         bytesOf("un\r\ndeux\r\ntrois\r\nquatre\r\n\r\ncinq\r\n"),
         bytesOf("un\r\ndeux\r\ntrois\r\nquatre\r\n\r\ncinq\r\n")},
        {"binary, not UTF-8", bytesOf("ab\x01\xFF\r\0zz\n\0"), u"ab\x01\u00FF\r\n"_s,
         u"ab\x01\u00FF\r\n"_s, bytesOf("ab\x01\xFF\r\n"), bytesOf("ab\x01\xFF\r\n")},
        {"UTF-8 mark, then a NUL", bytesOf("\xEF\xBB\xBF\xC3\xA9\0reste\r\n"), u"é\r\n"_s, u"é"_s,
         bytesOf("\xEF\xBB\xBF\xC3\xA9\r\n"), bytesOf("\xEF\xBB\xBF\xC3\xA9")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // avant.txt is reloaded first, so each case starts from the UTF-16 BE state. The empty
        // file must therefore write no bytes, not that earlier mark.
        control->load(u"avant.txt"_s);
        folder.write(u"lu.txt"_s, c.bytes);

        control->load(u"lu.txt"_s);
        // The expected content depends on the kind: either column of the row.
        EXPECT_EQ(control->content(), isList() ? c.listHolds : c.editorHolds);
        control->save(u"écrit.txt"_s);
        EXPECT_EQ(folder.read(u"écrit.txt"_s), isList() ? c.listWrites : c.editorWrites);
    }
}

// Random bytes without NUL, behind the mark given, then a NUL character and more bytes.
QByteArray randomFile(QByteArrayView mark, std::mt19937 &random)
{
    std::uniform_int_distribution<int> nonZero(1, 255);
    QByteArray bytes(mark.toByteArray());
    for (int i = 0; i < 8192; ++i)
        bytes.append(char(nonZero(random)));
    // The mark plus 8192 non-zero bytes makes an even offset (2 + 8192 = 8194). So the NUL pair is
    // one NUL character in UTF-16, and no earlier 16-bit unit can be zero.
    bytes.append(QByteArray(2, '\0'));
    for (int i = 0; i < 1024; ++i)
        bytes.append(char(random()));
    return bytes;
}

TEST_P(BadFile, randomBytes_loadUpToTheFirstNul_andSaveWhatWasLoaded)
{
    // A fixed seed makes the random bytes the same on every run.
    std::mt19937 random(20240611);
    for (const QByteArrayView mark : {QByteArrayView(), QByteArrayView("\xFF\xFE")}) {
        SCOPED_TRACE(mark.isEmpty() ? "no mark" : "UTF-16 mark");
        const QByteArray bytes = randomFile(mark, random);
        folder.write(u"binaire.bin"_s, bytes);
        // début.bin is binaire.bin cut just before its first NUL pair. Loading it gives the text
        // that binaire.bin must load.
        folder.write(u"début.bin"_s, bytes.first(bytes.indexOf(QByteArray(2, '\0'))));
        control->load(u"début.bin"_s);
        const QString beforeNul = control->content();

        control->load(u"binaire.bin"_s);
        EXPECT_EQ(control->content(), beforeNul);
        control->save(u"copie.bin"_s);
        control->load(u"copie.bin"_s);
        // Saving and reloading must give back the same text, so nothing from past the NUL is
        // written.
        EXPECT_EQ(control->content(), beforeNul);
    }
}

TEST_P(BadFile, targetThatCannotBeWritten_raisesTheCreateErrorAndLeavesTheOldFile)
{
    folder.write(u"lecture.txt"_s, "ancien\r\n");
    QDir(folder.path()).mkpath(u"fermé/dossier"_s);
    folder.write(u"fermé/liste.txt"_s, "ancien\r\n");
    const ModeGuard readOnlyFile(folder.file(u"lecture.txt"_s), 0444);
    const ModeGuard readOnlyFolder(folder.file(u"fermé"_s), 0555);
    // The targets are a read-only file (EACCES, old bytes kept), a new name in a read-only folder
    // (EACCES), a missing folder (ENOENT) and a folder itself (EISDIR).
    const struct
    {
        QString path;
        int errnum;
        bool oldFile;
    } cases[] = {
        {u"lecture.txt"_s, EACCES, true},
        {u"fermé/nouvelle.txt"_s, EACCES, false},
        {u"absent/liste.txt"_s, ENOENT, false},
        {u"fermé/dossier"_s, EISDIR, false},
    };
    // The listings taken before the saves must match afterwards, so no failed save may leave a
    // temporary file in either folder.
    const QStringList namesBefore = everyName(folder.path());
    const QStringList closedNamesBefore = everyName(folder.file(u"fermé"_s));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(messageOf<EFCreateError>([&] { control->save(c.path); }),
                  createError(folder.file(c.path), c.errnum));
        if (c.oldFile) {
            EXPECT_EQ(folder.read(c.path), "ancien\r\n");
        }
    }
    EXPECT_EQ(everyName(folder.path()), namesBefore);
    EXPECT_EQ(everyName(folder.file(u"fermé"_s)), closedNamesBefore);
    // The file keeps mode 0444: the failed save did not change its permissions to get in.
    EXPECT_EQ(modeOf(folder.file(u"lecture.txt"_s)), 0444u);
}

TEST_P(BadFile, saveThroughASymbolicLink_writesWhereItPointsAndTheLinkStays)
{
    // données/vraie.txt is given mode 0640 before the saves, so the check below shows the save
    // kept it.
    QDir(folder.path()).mkdir(u"données"_s);
    folder.write(u"données/vraie.txt"_s, "ancien\r\n");
    ::chmod(QFile::encodeName(folder.file(u"données/vraie.txt"_s)).constData(), 0640);
    // Relative targets, as a user makes them: a file, a file not made yet, and a file in a
    // folder that is missing (a share not mounted).
    ASSERT_TRUE(QFile::link(u"données/vraie.txt"_s, u"lien.txt"_s));
    ASSERT_TRUE(QFile::link(u"données/nouvelle.txt"_s, u"orphelin.txt"_s));
    ASSERT_TRUE(QFile::link(u"partage/liste.txt"_s, u"partage.txt"_s));

    for (const QString &link : {u"lien.txt"_s, u"orphelin.txt"_s}) {
        SCOPED_TRACE(link.toStdString());
        // symLinkTarget gives the absolute target. It is compared after the save to show the link
        // was not replaced by a regular file.
        const QString target = QFile::symLinkTarget(link);
        control->save(link);
        EXPECT_EQ(QFile::symLinkTarget(link), target);
        EXPECT_EQ(contentsOf(target), earlierFile);
    }
    // Both targets, the existing one and the one not made yet, were checked above to hold the
    // control's bytes. Here the existing one must still have its mode.
    EXPECT_EQ(modeOf(folder.file(u"données/vraie.txt"_s)), 0640u);
    // Only the two targets are in données: no temporary file is left beside them.
    EXPECT_EQ(everyName(folder.file(u"données"_s)),
              QStringList({u"nouvelle.txt"_s, u"vraie.txt"_s}));

    const QString target = QFile::symLinkTarget(u"partage.txt"_s);
    // A link into a missing folder fails with ENOENT, and the message names the link, not its
    // target.
    EXPECT_EQ(messageOf<EFCreateError>([&] { control->save(u"partage.txt"_s); }),
              createError(folder.file(u"partage.txt"_s), ENOENT));
    EXPECT_EQ(QFile::symLinkTarget(u"partage.txt"_s), target);
}

TEST_P(BadFile, fileThatANewFileCannotReplace_isWrittenInPlace_keepingInodeModeAndLinks)
{
    QDir(folder.path()).mkdir(u"fermé"_s);
    folder.write(u"fermé/liste.txt"_s, "ancien\r\n");
    folder.write(u"liée.txt"_s, "ancien\r\n");
    ::chmod(QFile::encodeName(folder.file(u"liée.txt"_s)).constData(), 0604);
    // A second hard link means that replacing liée.txt with a new file would split the two names.
    // Inode, mode and link count must all stay.
    ASSERT_EQ(::link(QFile::encodeName(folder.file(u"liée.txt"_s)).constData(),
                     QFile::encodeName(folder.file(u"autre nom.txt"_s)).constData()),
              0);
    // No write bit on the folder: read-only for root too.
    const ModeGuard readOnlyFolder(folder.file(u"fermé"_s), 0555);
    const QStringList namesBefore = everyName(folder.path());
    for (const QString &path : {u"fermé/liste.txt"_s, u"liée.txt"_s}) {
        SCOPED_TRACE(path.toStdString());
        // A stat taken before and after the save shows that the same inode was written, not a new
        // file renamed over it.
        const struct stat before = statOf(folder.file(path));
        control->save(path);
        EXPECT_EQ(folder.read(path), earlierFile);
        const struct stat after = statOf(folder.file(path));
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
    }
    // The other name holds the new bytes too, which is so only when the shared inode itself was
    // written.
    EXPECT_EQ(folder.read(u"autre nom.txt"_s), earlierFile);
    // The read-only folder still holds only liste.txt, with no temporary file made beside it.
    EXPECT_EQ(everyName(folder.file(u"fermé"_s)), QStringList{u"liste.txt"_s});
    EXPECT_EQ(everyName(folder.path()), namesBefore);
}

TEST_P(BadFile, longestNameTheSystemAccepts_isSavedAndReplaced)
{
    // 255 bytes: "é" takes two.
    const QString name = QString(125, u'é') + u".txt"_s;
    // 125 'é' of two bytes each plus ".txt" gives 254 bytes. With "x" added, the second path is
    // exactly 255.
    ASSERT_EQ(QFile::encodeName(name).size(), 254);
    for (const QString &path : {name, name + u"x"_s}) {
        SCOPED_TRACE(QFile::encodeName(path).size());
        control->save(path); // made
        control->save(path); // replaced
        EXPECT_EQ(folder.read(path), earlierFile);
    }
    EXPECT_EQ(everyName(folder.path()).size(), 3); // avant.txt and the two long names
}

TEST_P(BadFile, unchangedAfterAReadThatFailedOrLostText_aSaveWritesNothing_aChangeWrites)
{
    const QByteArray binary = bytesOf("ligne\r\n\0\xFF\x01reste");
    const QByteArray utf16WithoutMark = bytesOf("R\0\xE9\0u\0n\0i\0o\0n\0\r\0\n\0");
    const QByteArray oddUtf16 = bytesOf("\xFF\xFE"
                                        "a\0b\0c");
    const QByteArray badMarkedUtf8 = bytesOf("\xEF\xBB\xBF"
                                             "caf\xE9\r\n");
    ASSERT_TRUE(makeThreeGigabyteFile(folder.file(u"énorme.txt"_s)));
    // The cases are a NUL in the file, UTF-16 without a mark, marked UTF-16 with an odd byte
    // count, and a UTF-8 mark before a byte that is not UTF-8. Two more cannot be read: the sparse
    // 3 GiB file and a write-only file.
    const struct
    {
        QString name;
        QByteArray bytes;
        bool readFails;
    } cases[] = {
        {u"nul.txt"_s, binary, false},      {u"utf16.txt"_s, utf16WithoutMark, false},
        {u"impair.txt"_s, oddUtf16, false}, {u"marque.txt"_s, badMarkedUtf8, false},
        {u"énorme.txt"_s, {}, true},        {u"muet.txt"_s, "écrit seulement\r\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // énorme.txt has no bytes in the table. It is the sparse file made above and is not
        // rewritten.
        if (!c.bytes.isEmpty())
            folder.write(c.name, c.bytes);
        // muet.txt gets 0200, so its load raises EFOpenError. Every other file gets 0644.
        const ModeGuard writeOnly(folder.file(c.name), c.name == u"muet.txt"_s ? 0200 : 0644);
        // The size on disk before the saves is what two unchanged saves must keep.
        const qint64 size = QFileInfo(folder.file(c.name)).size();
        try {
            control->load(c.name);
            EXPECT_FALSE(c.readFails);
        } catch (const EFOpenError &) {
            EXPECT_TRUE(c.readFails);
        }
        // Two saves with no change in between, and the size must stay as it was.
        control->save(c.name);
        control->save(c.name);
        EXPECT_EQ(QFileInfo(folder.file(c.name)).size(), size);
        // Below 1024 bytes every byte must match too. The limit leaves out the 3 GiB file, which
        // is never read back.
        if (!c.readFails && size < 1024) {
            EXPECT_EQ(contentsOf(folder.file(c.name)), c.bytes);
        }
        // Another file gets what is shown.
        QFile::remove(folder.file(u"copie.txt"_s));
        // copie.txt is removed first, so its existence proves this save wrote it.
        control->save(u"copie.txt"_s);
        EXPECT_TRUE(QFileInfo::exists(folder.file(u"copie.txt"_s)));

        // After a real change the save must write. Reloading the file later must show what the
        // control held after the change.
        control->addLine(u"ajout"_s);
        control->save(c.name);
        const QString shown = control->content();
        // Loading avant.txt in between makes the reload of c.name a fresh read, not the text still
        // held by the control.
        control->load(u"avant.txt"_s);
        ::chmod(QFile::encodeName(folder.file(c.name)).constData(), 0644);
        // Read access was restored just above, so muet.txt can be loaded back like the others.
        control->load(c.name);
        EXPECT_EQ(control->content(), shown);
        // The control is left holding avant.txt again for the next case.
        control->load(u"avant.txt"_s);
    }
}

// Each BadFile test runs once for each control kind, named through kindName.
INSTANTIATE_TEST_SUITE_P(Controls, BadFile,
                         ::testing::Values(Kind::AddressList, Kind::SubjectList, Kind::Editor),
                         kindName);

// About 100 MB of address lines, each numbered, so that a lost or doubled piece shows.
QByteArray addressLines(int count)
{
    QByteArray bytes;
    // Each line takes 51 bytes, so reserving 52 per line lets every append fit without growing the
    // array.
    bytes.reserve(qsizetype(count) * 52);
    char line[64];
    for (int i = 0; i < count; ++i) {
        // snprintf returns the 51 bytes written. The 64-byte buffer holds that line and its NUL.
        const int size = std::snprintf(
            line, sizeof line, "\xC3\x89lodie Martin <elodie.martin.%07d@exemple.fr>\r\n", i);
        bytes.append(line, size);
    }
    return bytes;
}

QString addressLine(int i)
{
    // This is the same line addressLines writes, without its CR LF. The number is padded with
    // zeros to seven digits, so 42 gives 0000042.
    return u"Élodie Martin <elodie.martin.%1@exemple.fr>"_s.arg(i, 7, 10, QChar(u'0'));
}

TEST(HugeFile, hundredMegabytes_listsLoadEveryLine_andTheEditorRefusesItKeepingItsText)
{
    // 2,100,000 lines of 51 bytes give 107,100,000 bytes, above the 104,857,600 of 100 MiB
    // asserted below.
    constexpr int count = 2'100'000;
    ProgramFolder folder;
    folder.write(u"énorme.txt"_s, addressLines(count));
    ASSERT_GE(QFileInfo(folder.file(u"énorme.txt"_s)).size(), 100 * 1024 * 1024);

    {
        CheckListBox addresses;
        addresses.loadFromFile(u"énorme.txt"_s);
        ASSERT_EQ(addresses.count(), count);
        // The first, middle and last lines are checked, which would show a lost or doubled piece.
        for (const int i : {0, count / 2, count - 1})
            EXPECT_EQ(addresses.item(i), addressLine(i));
    }
    {
        SimpleComboBox subjects;
        subjects.loadItemsFromFile(u"énorme.txt"_s);
        ASSERT_EQ(subjects.count(), count);
        for (const int i : {0, count / 2, count - 1})
            EXPECT_EQ(subjects.item(i), addressLine(i));
    }
    folder.write(u"avant.txt"_s, earlierFile);
    Editor editor;
    editor.load(u"avant.txt"_s);
    // The editor refuses the whole file with EOutOfResources. It must still hold the earlier text
    // and write the earlier UTF-16 BE bytes.
    EXPECT_EQ(messageOf<EOutOfResources>([&] { editor.load(u"énorme.txt"_s); }),
              u"Le texte dépasse la capacité du mémo"_s);
    EXPECT_EQ(editor.content(), earlierContent);
    editor.save(u"témoin.txt"_s);
    EXPECT_EQ(folder.read(u"témoin.txt"_s), earlierFile);
}

TEST(SettingsFile, oddFile_readsWhatItHolds_andAWriteKeepsEveryOtherByte)
{
    // Each row gives the file's bytes, what reading S/k gives, and the exact bytes after writing
    // "neuf". A new entry is written with LF line ends and after a UTF-8 mark. An existing line
    // keeps its own line end, and the bytes after the entries stay byte for byte.
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *read;
        QByteArray afterWrite;
    } cases[] = {
        {"no byte", {}, "(défaut)", "[S]\nk=neuf\n"},
        {"UTF-8 mark only", "\xEF\xBB\xBF", "(défaut)", "\xEF\xBB\xBF[S]\nk=neuf\n"},
        {"mixed line ends", "[S]\r\na=1\nk=vieux\r\n", "vieux", "[S]\r\na=1\nk=neuf\r\n"},
        {"binary after the entries", bytesOf("[S]\r\nk=vieux\r\n\0\xFF[\x01=\r\r\n\0=\n\x80"),
         "vieux", bytesOf("[S]\r\nk=neuf\r\n\0\xFF[\x01=\r\r\n\0=\n\x80")},
    };
    ProgramFolder folder;
    // One IniFile serves every case. Rewriting the file between cases shows that each read sees
    // the current bytes.
    const platform::IniFile ini(u"Quorvane.INI"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(u"Quorvane.INI"_s, c.bytes);
        EXPECT_EQ(ini.readString(u"S"_s, u"k"_s, u"(défaut)"_s), QString::fromUtf8(c.read));
        ini.writeString(u"S"_s, u"k"_s, u"neuf"_s);
        EXPECT_EQ(folder.read(u"Quorvane.INI"_s), c.afterWrite);
        EXPECT_EQ(ini.readString(u"S"_s, u"k"_s, u"(défaut)"_s), u"neuf"_s);
    }
}

// A 64 KiB memory file system mounted on a folder for the test's lifetime. Only root may
// mount one; elsewhere isMounted() is false.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        // Mounts only as effective root. When the mount fails, m_mounted stays false and the
        // destructor unmounts nothing.
        m_mounted =
            ::geteuid() == 0 && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH detaches the mount even while a file on it is still open.
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Writes a file until the disk has no room left.
    void fill(const char *name) const
    {
        // The file is made if missing, with mode 0644, inside the mounted folder.
        const int fd = ::open((m_folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until write returns 0 or -1, which happens once the 64 KiB are
        // used. With fd below 0 the loop never runs.
        while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        ::close(fd);
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Each control, holding more than the small disk has room for, fails to save over
// disque/liste.txt, which keeps its old bytes.
void expectEverySaveFailsForLackOfSpace(const ProgramFolder &folder, const QByteArray &old)
{
    // "une ligne de texte\r\n" is 20 bytes, so 1000 of them give 20,000. That is more than the
    // full disk has left for any control to write.
    folder.write(u"grande.txt"_s, QByteArray("une ligne de texte\r\n").repeated(1000));
    for (const Kind kind : {Kind::AddressList, Kind::SubjectList, Kind::Editor}) {
        // Traces the kind as its enumerator value: 0, 1 or 2.
        SCOPED_TRACE(int(kind));
        const std::unique_ptr<TextControl> control = makeControl(kind);
        control->load(u"grande.txt"_s);
        EXPECT_EQ(messageOf<EFCreateError>([&] { control->save(u"disque/liste.txt"_s); }),
                  createError(folder.file(u"disque/liste.txt"_s), ENOSPC));
        EXPECT_EQ(folder.read(u"disque/liste.txt"_s), old);
    }
}

// A folder "disque" holding a full small disk.
class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a mounted small disk, every FullDisk test is skipped rather than run on the
        // ordinary disk.
        if (!disk.isMounted())
            GTEST_SKIP() << "mounting a small disk needs root and the right to mount";
    }

    ProgramFolder folder;
    // The folder must exist before disk is mounted on it. Members are initialised in declaration
    // order, so made comes before disk.
    const bool made = QDir(folder.path()).mkdir(u"disque"_s);
    const SmallDisk disk{folder.file(u"disque"_s)};
};

TEST_F(FullDisk, saveBiggerThanTheFreeSpace_failsAndLeavesTheOldFileAndNoTemporaryFile)
{
    folder.write(u"disque/liste.txt"_s, "ancien\r\n");
    folder.write(u"disque/Quorvane.INI"_s, "[S]\nk=ancien\n");
    // Both old files are written before the disk is filled, so they exist at their old sizes with
    // no room left.
    disk.fill("remplissage");
    const QStringList names = everyName(folder.file(u"disque"_s));
    expectEverySaveFailsForLackOfSpace(folder, "ancien\r\n");
    const platform::IniFile ini(u"disque/Quorvane.INI"_s);
    // A 20,000-character value cannot fit. The write must raise EIniFileException naming the file
    // and leave its old bytes.
    EXPECT_EQ(messageOf<EIniFileException>(
                  [&] { ini.writeString(u"S"_s, u"k"_s, QString(20000, u'x')); }),
              u"Impossible d'écrire dans "_s + folder.file(u"disque/Quorvane.INI"_s));
    EXPECT_EQ(folder.read(u"disque/Quorvane.INI"_s), "[S]\nk=ancien\n");
    // The listing taken right after the fill must still match, so no temporary file is left on the
    // disk.
    EXPECT_EQ(everyName(folder.file(u"disque"_s)), names);
}

TEST_F(FullDisk, inPlaceSaveBiggerThanTheFreeSpace_failsBeforeChangingAByte)
{
    // "ancien contenu\r\n" is 16 bytes, so 200 of them give 3,200 bytes of old content.
    const QByteArray old = QByteArray("ancien contenu\r\n").repeated(200);
    folder.write(u"disque/liste.txt"_s, old);
    // A second name makes the save write the file itself.
    ASSERT_EQ(::link(QFile::encodeName(folder.file(u"disque/liste.txt"_s)).constData(),
                     QFile::encodeName(folder.file(u"disque/lien.txt"_s)).constData()),
              0);
    // The disk is filled after both names exist, so the save cannot gain room by making anything
    // new.
    disk.fill("remplissage");
    const QStringList names = everyName(folder.file(u"disque"_s));
    const ino_t inode = statOf(folder.file(u"disque/liste.txt"_s)).st_ino;
    expectEverySaveFailsForLackOfSpace(folder, old);
    // The same inode is still at liste.txt, so the save wrote in place and did not replace the
    // file.
    EXPECT_EQ(statOf(folder.file(u"disque/liste.txt"_s)).st_ino, inode);
    EXPECT_EQ(everyName(folder.file(u"disque"_s)), names);
}

TEST(KilledSave, leavesTheOldOrTheNewFileAndNothingElse)
{
    ProgramFolder folder;
    QDir(folder.path()).mkdir(u"listes"_s);
    const QString path = folder.file(u"listes/liste.txt"_s);
    // Each version is 8 << 20 = 8,388,608 bytes of one letter, so any mix of the two shows.
    const QByteArray versions[] = {QByteArray(8 << 20, 'a'), QByteArray(8 << 20, 'b')};
    folder.write(u"listes/liste.txt"_s, versions[0]);
    std::mt19937 random(20261213);
    // The child is killed after 0 to 40,000 microseconds, that is up to 40 ms into its saves.
    std::uniform_int_distribution<int> delay(0, 40'000);
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never returns but loops until killed. With i starting at 1, it writes
            // versions[1] first and then alternates.
            for (int i = 1;; ++i)
                platform::replaceFileContents(path, versions[i % 2]);
        }
        ::usleep(useconds_t(delay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const QByteArray now = contentsOf(path);
        // Whenever the kill lands, the file holds one version whole.
        EXPECT_TRUE(now == versions[0] || now == versions[1]) << "kill " << kill;
        // The folder holds only liste.txt, so no temporary file from the killed save is left
        // behind.
        EXPECT_EQ(everyName(folder.file(u"listes"_s)), QStringList{u"liste.txt"_s});
    }
}

} // namespace
