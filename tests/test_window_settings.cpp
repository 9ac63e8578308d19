/*
 * Checks how the window loads and saves its settings file, the stored address-list path and the
 * subject list. It covers a first start with nothing stored, stored paths that are missing or
 * unusual, the subject list with its .MSGX and .SIGNX files, saving through Ctrl+W and each way of
 * closing, and the failures caused by a read-only settings file, a non-integer geometry field and
 * an unreadable subject list. Several tests close the window and start again, then compare what
 * the first window wrote with what the next one shows. The last two tests deliver termination
 * signals: once inside this process through the application object, and once to a copy of the
 * program running in its own folder.
 */
#include "platform/core/errors.h"
#include "platform/gui/application.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/memo.h"
#include "platform/gui/simple_combo_box.h"
#include "platform/gui/work_area.h"
#include "support/vx32_ini.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace {

// The address panel's caption when no address file is loaded, the same as the layout's value.
const QString layoutCaption = QStringLiteral("Déposer ici le fichier \"EMAILS.TXT\"");
const QString absent = QStringLiteral("<absent>");

QString stored(const char *section, const char *key)
{
    // The "<absent>" default lets a test tell a missing key from a key stored as empty, as
    // FICHIER/EMAILS is after a first start.
    return ReadIniString(QString::fromLatin1(section), QString::fromLatin1(key), absent);
}

QString geometryText(const QWidget *form)
{
    // The frame geometry is formatted as x:y:width:height, the form the window stores under Form1.
    // A test can then compare the stored text with where the window actually stands.
    const QRect frame = form->frameGeometry();
    return QStringLiteral("%1:%2:%3:%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

} // namespace

using SettingsLoadTest = WindowTest;

TEST_F(SettingsLoadTest, firstStart_usesTheLayout_thenCloseWritesTheThreeEntriesAndSubjectList)
{
    start();
    // The layout's client size, cut to the work area as any stored size would be.
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize work = platform::workAreaSize();
    // The height the form uses above the central widget, so only the central widget's share of the
    // work area is compared.
    const int menuHeight = form->size().height() - form->centralWidget()->height();
    // Each side is the layout value or what fits in the work area after the frame and the menu,
    // whichever is smaller. On a large enough screen, that is just 839 by 467.
    EXPECT_EQ(form->centralWidget()->size(),
              QSize(std::min(839, work.width() - frame.width()),
                    std::min(467, work.height() - frame.height() - menuHeight)));
    EXPECT_FALSE(form->testAttribute(Qt::WA_Moved)) << "the window system places a new window";
    EXPECT_EQ(form->panel_SIGN->height(), 98);
    EXPECT_EQ(form->panel_emails->caption(), layoutCaption);
    EXPECT_EQ(form->JvCheckListBox1->count(), 0);
    EXPECT_EQ(form->ComboObjet->count(), 0);
    EXPECT_TRUE(dialogs.messages.empty());

    // The save runs during the close. close() returning true means the window accepted the close.
    ASSERT_TRUE(form->close());
    EXPECT_EQ(stored("quorvane", "Form1"), geometryText(form.get()));
    EXPECT_EQ(stored("HAUTEUR", "SIGN"), QStringLiteral("98"));
    // A first start stores the address path as an empty value, which is different from a missing
    // key.
    EXPECT_EQ(stored("FICHIER", "EMAILS"), QString());
    // An empty OBJETS.TXT is created even though there are no subjects.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("OBJETS.TXT"))));
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SettingsLoadTest, storedAddressListPath_namesThePanelLoadsAnExistingFileAndIsWrittenBack)
{
    const struct
    {
        const char *name;
        QString path;
        QByteArray contents; // empty: no such file
        QString caption;
        int lines;
    } cases[] = {
        {"deleted file",
         folder.file(QStringLiteral("EMAILS.TXT")),
         {},
         QStringLiteral("EMAILS.TXT"),
         0},
        {"not a .TXT file", folder.file(QStringLiteral("contacts.csv")),
         "Ann <ann@exemple.test>\r\nBob <bob@exemple.test>\r\n", QStringLiteral("contacts.csv"), 2},
        {"path of a folder", folder.path() + u'/', {}, layoutCaption, 0},
    };
    // In the table, a deleted file still names the panel after itself with no lines. A .csv file
    // loads like any other. A folder path leaves the layout caption.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), c.path);
        // Only the .csv case has contents, so only it creates a file. The deleted-file case keeps
        // a path with no file behind it.
        if (!c.contents.isEmpty())
            folder.write(QFileInfo(c.path).fileName(), c.contents);
        dialogs.messages.clear();
        start();
        EXPECT_EQ(form->panel_emails->caption(), c.caption);
        EXPECT_EQ(form->JvCheckListBox1->count(), c.lines);
        EXPECT_TRUE(dialogs.messages.empty());
        // The stored path is cleared after the load, so the value read after the close can only
        // come from the save. The save must write back the path exactly as loaded, even for a
        // folder or a missing file.
        WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), QString());
        ASSERT_TRUE(form->close());
        EXPECT_EQ(stored("FICHIER", "EMAILS"), c.path);
    }
}

TEST_F(SettingsLoadTest, subjectList_firstSubjectIsSelectedAndLoadedWithTheFocusInTheMessage)
{
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\nRelance\r\n");
    folder.write(QStringLiteral("Réunion.MSGX"), "Bonjour");
    start();
    EXPECT_EQ(form->ComboObjet->items(),
              (QStringList{QStringLiteral("Réunion"), QStringLiteral("Relance")}));
    EXPECT_EQ(form->ComboObjet->text(), QStringLiteral("Réunion"));
    // The first subject is selected at start, and its name becomes FILES.SUBJECT.
    EXPECT_EQ(form->ComboObjet->itemIndex(), 0);
    EXPECT_EQ(FILES.SUBJECT, QStringLiteral("Réunion"));
    EXPECT_TRUE(form->Memo_MSG->text().startsWith(QStringLiteral("Bonjour")));
    // Loading "Réunion" creates an empty signature file for it. "Relance", never loaded, gets no
    // .MSGX file.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Réunion.SIGNX"))));
    EXPECT_EQ(folder.read(QStringLiteral("Réunion.SIGNX")), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Relance.MSGX"))));
    // Loading a subject sends the focus to the message editor.
    EXPECT_EQ(QApplication::focusWidget(), form->Memo_MSG);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SettingsLoadTest, emptySubjectList_selectsAndCreatesNothing)
{
    folder.write(QStringLiteral("OBJETS.TXT"), "");
    start();
    EXPECT_EQ(form->ComboObjet->count(), 0);
    EXPECT_EQ(form->ComboObjet->text(), QString());
    EXPECT_EQ(form->ComboObjet->itemIndex(), -1);
    EXPECT_EQ(form->Memo_MSG->text(), QString());
    EXPECT_EQ(form->Memo_SIGN->text(), QString());
    // With no subject, no .MSGX or .SIGNX file is made.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.MSGX"), QStringLiteral("*.SIGNX")}),
              QStringList());
}

TEST_F(SettingsLoadTest, subjectsAddedAndRemoved_areSavedInOrder_unconfirmedTextIsNot)
{
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\nRelance\r\n");
    start();
    QLineEdit *edit = form->ComboObjet->editField();
    focus(edit);
    // Selecting all first makes "Devis" replace the shown subject instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Devis"));
    focus(form->Memo_SIGN); // leaving the box confirms the new subject
    form->ComboObjet->setItemIndex(0);
    // "Réunion" is selected and deleted through the subject popup's Supprimer item, which leaves
    // "Relance" followed by "Devis".
    form->Supprimer1->trigger();
    focus(edit);
    // "Brouillon" is set while the box keeps the focus, so it is never confirmed, and the Ctrl+W
    // save leaves it out of the list.
    form->ComboObjet->setText(QStringLiteral("Brouillon"));
    QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray("Relance\r\nDevis\r\n"));
}

TEST_F(SettingsLoadTest, ctrlWAndCloseBothSave_andTheNextStartRestoresTheWindow)
{
    folder.write(QStringLiteral("EMAILS.TXT"), "Ann <ann@exemple.test>\r\n");
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\n");
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"),
                   folder.file(QStringLiteral("EMAILS.TXT")));
    start();
    focus(form->Memo_SIGN);
    // Ctrl+W writes the three entries while the window stays open.
    QTest::keySequence(form->Memo_SIGN, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(stored("quorvane", "Form1"), geometryText(form.get()));
    EXPECT_EQ(stored("HAUTEUR", "SIGN"), QStringLiteral("98"));
    EXPECT_EQ(stored("FICHIER", "EMAILS"), folder.file(QStringLiteral("EMAILS.TXT")));

    // Position, size, signature height and subject list all change after the save, so the close
    // has new values to write.
    form->move(40, 50);
    form->resize(700, 420);
    form->panel_SIGN->setFixedHeight(40);
    form->ComboObjet->addItem(QStringLiteral("Relance"));
    ASSERT_TRUE(form->close());
    // The frame is read after the close and is what the next start must restore.
    const QRect left = form->frameGeometry();
    EXPECT_EQ(stored("HAUTEUR", "SIGN"), QStringLiteral("40"));
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray("Réunion\r\nRelance\r\n"));

    start();
    EXPECT_EQ(form->frameGeometry(), left);
    EXPECT_EQ(form->panel_SIGN->height(), 40);
    EXPECT_EQ(form->panel_emails->caption(), QStringLiteral("EMAILS.TXT"));
    EXPECT_EQ(form->JvCheckListBox1->count(), 1);
    EXPECT_EQ(form->ComboObjet->items(),
              (QStringList{QStringLiteral("Réunion"), QStringLiteral("Relance")}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SettingsLoadTest, readOnlySettingsFile_reportsTheWriteErrorAndKeepsTheWindowOpen)
{
    // The stored address path does not exist, so no address list loads and the settings file is
    // the only file the save must write.
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"),
                   QStringLiteral("/nulle/part.TXT"));
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\n");
    start();
    const QByteArray settingsBefore = folder.read(QStringLiteral("quorvane.INI"));
    const QString expected = platform::errorBoxText(QStringLiteral("Impossible d'écrire dans ") +
                                                    folder.file(QStringLiteral("quorvane.INI")));
    // The settings file is read-only from here to the end of the test, so every save fails to
    // write it.
    ModeGuard readOnly(folder.file(QStringLiteral("quorvane.INI")), 0444);
    // The subject is added so that a successful save would also have rewritten OBJETS.TXT.
    form->ComboObjet->addItem(QStringLiteral("Relance"));

    focus(form->Memo_MSG);
    QTest::keySequence(form->Memo_MSG, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // One error box comes from Ctrl+W and one from the refused close, with the same text. Neither
    // the settings file nor the subject list changes.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{expected, expected}));
    EXPECT_EQ(dialogs.messages.front().icon, platform::DialogIcon::Error);
    EXPECT_EQ(folder.read(QStringLiteral("quorvane.INI")), settingsBefore);
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray("Réunion\r\n"));
}

TEST_F(SettingsLoadTest, everyWayOfClosing_savesOncePerAttempt_andAFailedSaveKeepsTheWindowOpen)
{
    const struct
    {
        const char *name;
        std::function<void(TForm1 *)> close;
    } ways[] = {
        {"title bar", [](TForm1 *form) { form->close(); }},
        {"menu item Quitter", [](TForm1 *form) { form->Quitter1->trigger(); }},
        {"Ctrl+Q",
         [](TForm1 *form) {
             QTest::keySequence(form->Memo_MSG, QKeySequence(Qt::CTRL | Qt::Key_Q));
         }},
    };
    // The height goes up by one before each round (61, 62, 63), so each stored value can only come
    // from that round's save.
    int height = 60;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        start();
        focus(form->Memo_MSG);
        form->panel_SIGN->setFixedHeight(++height);
        dialogs.messages.clear();
        // Writes the settings file back with its own contents, so it exists before its mode is
        // changed.
        folder.write(QStringLiteral("quorvane.INI"), folder.read(QStringLiteral("quorvane.INI")));
        {
            ModeGuard readOnly(folder.file(QStringLiteral("quorvane.INI")), 0444);
            way.close(form.get());
            // The failed save refuses the close and shows exactly one error box for this attempt.
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(dialogs.messages.size(), 1u) << "one save per attempt";
        }
        // Once the guard's scope has ended, the same way of closing saves and closes without any
        // new box, and the stored height is this round's value.
        way.close(form.get());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(stored("HAUTEUR", "SIGN").toInt(), height);
    }
}

TEST_F(SettingsLoadTest, geometryFieldNotAnInteger_stopsTheLoad_andTheSaveLosesNothing)
{
    WriteIniString(QStringLiteral("quorvane"), QStringLiteral("Form1"),
                   QStringLiteral("10:20:x:40"));
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 60);
    const QString addresses = folder.file(QStringLiteral("EMAILS.TXT"));
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), addresses);
    folder.write(QStringLiteral("EMAILS.TXT"), "Ann <ann@exemple.test>\r\n");
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\nRelance\r\n");
    bool windowShownBeforeError = false;
    // Runs while each message box is shown and notes whether a TForm1 top-level window is already
    // visible at that moment.
    dialogs.whileShown = [&](const platform::MessageBoxRequest &) {
        for (QWidget *window : QApplication::topLevelWidgets())
            windowShownBeforeError |= qobject_cast<TForm1 *>(window) && window->isVisible();
    };
    start();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{platform::errorBoxText(QStringLiteral(
                                          "''x'' n'est pas une valeur entière valide"))});
    // The error box comes before the window is shown, and the window still appears afterwards.
    EXPECT_FALSE(windowShownBeforeError);
    EXPECT_TRUE(form->isVisible());
    // The bad field stops the rest of the load. The signature height stays at the layout's 98
    // instead of the stored 60, and neither the address file nor the subject list is loaded.
    EXPECT_EQ(form->panel_SIGN->height(), 98);
    EXPECT_EQ(form->panel_emails->caption(), layoutCaption);
    EXPECT_EQ(form->JvCheckListBox1->count(), 0);
    EXPECT_EQ(form->ComboObjet->count(), 0);

    // The close stores the current frame, but it keeps the stored address path and the subject
    // list that were never loaded, so nothing is lost.
    ASSERT_TRUE(form->close());
    EXPECT_EQ(stored("quorvane", "Form1"), geometryText(form.get()));
    EXPECT_EQ(stored("FICHIER", "EMAILS"), addresses);
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray("Réunion\r\nRelance\r\n"));
}

TEST_F(SettingsLoadTest, unreadableSubjectList_isReported_andKeptByTheSave)
{
    const QString addresses = folder.file(QStringLiteral("EMAILS.TXT"));
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), addresses);
    folder.write(QStringLiteral("EMAILS.TXT"), "Ann <ann@exemple.test>\r\n");
    const QString subjects = folder.file(QStringLiteral("OBJETS.TXT"));
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\nRelance\r\n");
    {
        // With mode 0 the subject list cannot be opened during start(), and the expected error is
        // built for EACCES.
        ModeGuard unreadable(subjects, 0);
        start();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{platform::errorBoxText(EFOpenError(subjects, EACCES).message())});
        // The address list still loads after the subject list fails.
        EXPECT_EQ(form->panel_emails->caption(), QStringLiteral("EMAILS.TXT"));
        EXPECT_EQ(form->JvCheckListBox1->count(), 1);
        EXPECT_EQ(form->ComboObjet->count(), 0);
        // "Devis" is added to the empty subject box. The close must not replace the unread file
        // with it.
        form->ComboObjet->addItem(QStringLiteral("Devis"));
        ASSERT_TRUE(form->close());
    }
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray("Réunion\r\nRelance\r\n"));
    EXPECT_EQ(stored("FICHIER", "EMAILS"), addresses);
}

TEST_F(SettingsLoadTest, subjectListThatLostTextWhenRead_survivesOpenAndCloseByteForByte)
{
    // The test expects that neither list reads back as the same bytes. An unchanged list must
    // therefore be left as it is on disk rather than rewritten from what was read.
    const QByteArray lists[] = {
        QByteArrayLiteral("R\xC3\xA9union\r\nRelance\r\n\0\x01\x02 binaire"),
        QByteArrayLiteral("R\0\xE9\0u\0n\0i\0o\0n\0\r\0\n\0"), // UTF-16 without its mark
    };
    for (const QByteArray &list : lists) {
        folder.write(QStringLiteral("OBJETS.TXT"), list);
        start();
        // At least one subject is read from each list, so the box is not empty.
        ASSERT_GE(form->ComboObjet->count(), 1);
        ASSERT_TRUE(form->close());
        EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), list);
    }
    // Once the list changes, the close writes it.
    start();
    form->ComboObjet->addItem(QStringLiteral("Nouveau"));
    ASSERT_TRUE(form->close());
    // Once the list has changed, it is written from what was read plus "Nouveau". From the last
    // byte list, what was read is the single "R" line.
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), QByteArray("R\r\nNouveau\r\n"));
}

TEST_F(SettingsLoadTest, windows1252SettingsFile_loadsItsList_andACloseChangesOnlyTheGeometry)
{
    folder.write(QStringLiteral("Réunion.TXT"), "a <a@example.org>\r\n");
    // The path goes into the file as Latin-1 bytes, so the é in it takes one byte.
    const QByteArray path = folder.file(QStringLiteral("Réunion.TXT")).toLatin1();
    const QByteArray before = "[quorvane]\r\nForm1=10:20:700:500\r\n[HAUTEUR]\r\nSIGN=98\r\n"
                              "[FICHIER]\r\nEMAILS=" +
                              path + "\r\n";
    folder.write(QStringLiteral("quorvane.INI"), before);
    start();
    EXPECT_EQ(form->panel_emails->caption(), QStringLiteral("Réunion.TXT"));
    EXPECT_EQ(form->JvCheckListBox1->count(), 1);
    ASSERT_TRUE(form->close());
    QByteArray expected = before;
    // Only the Form1 value may change. Every other byte, including the CRLF line ends and the
    // one-byte path, must stay as written.
    expected.replace("10:20:700:500", geometryText(form.get()).toLatin1());
    EXPECT_EQ(folder.read(QStringLiteral("quorvane.INI")), expected);
}

TEST_F(SettingsLoadTest, terminationSignal_closesTheWindowAsCtrlQ_andAModalDialogFirstAsAnnuler)
{
    auto *application = static_cast<Application *>(qApp);
    // The test installs the application's termination-signal handling, which a plain start() does
    // not do here.
    application->closeWindowsOnTerminationSignals();
    // The subject list is written with LF only. Finding CRLF in it afterwards shows that the save
    // ran.
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\n");
    folder.write(QStringLiteral("EMAILS.TXT"), "a <a@example.org>\r\n");
    WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"),
                   folder.file(QStringLiteral("EMAILS.TXT")));
    start();
    form->JvCheckListBox1->setItemIndex(0);
    // The real correction box, open when the signal comes.
    platform::setDialogAnswerer(nullptr);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    form->JvCheckListBox1->setFocus();
    // This call returns only once the dialog has been closed.
    form->mnu_EMAILS_edit->trigger();
    // Later boxes are answered by dialogs again.
    platform::setDialogAnswerer(&dialogs);
    // Two passes of the event loop let the window's close take effect before the checks.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("EMAILS.TXT")), "a <a@example.org>\r\n")
        << "the correction was answered \"Annuler\"";
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), "Réunion\r\n");
    // The signature height was saved as well, as Ctrl+Q would save it.
    EXPECT_EQ(stored("HAUTEUR", "SIGN"), QStringLiteral("98"));
}

TEST(TerminationSignal, endsTheProgramAfterItSavesItsSettingsAndSubjectList)
{
    // The built program is copied into a folder of its own and started there as a separate
    // process.
    ProgramFolder folder;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QUORVANE_PROGRAM), folder.file(QStringLiteral("quorvane"))));
    folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\nRelance\n");
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // Removing the settings file and the first subject's file before each run means that their
        // contents can only come from this run.
        QFile::remove(folder.file(QStringLiteral("quorvane.INI")));
        QFile::remove(folder.file(QStringLiteral("Réunion.MSGX")));
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.start(folder.file(QStringLiteral("quorvane")), {});
        ASSERT_TRUE(program.waitForStarted());
        // The first subject's files are made as the window shows.
        for (int wait = 0;
             wait < 200 && !QFile::exists(folder.file(QStringLiteral("Réunion.MSGX"))); ++wait)
            QThread::msleep(50);
        // The file exists, so the window has loaded its first subject before the signal is sent.
        ASSERT_TRUE(QFile::exists(folder.file(QStringLiteral("Réunion.MSGX"))));
        ::kill(pid_t(program.processId()), signalNumber);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")), "Réunion\r\nRelance\r\n");
        // A new settings file written by the program has LF line ends, while the subject list it
        // writes uses CRLF.
        EXPECT_TRUE(folder.read(QStringLiteral("quorvane.INI")).contains("[HAUTEUR]\nSIGN=98\n"));
        // The LF-only list is restored, so the next signal's save again shows as a rewrite to
        // CRLF.
        folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\nRelance\n");
    }
}
