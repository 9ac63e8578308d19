/*
 * Drives the mail window's message and signature editors through key presses, caption-button
 * clicks, list clicks and synthetic drops. It then checks the files in the test folder, the
 * editors' text, the focus and the message boxes recorded by the dialog double. EditorsTest starts
 * the window in SetUp and clears the startup messages, so each test counts only the boxes its own
 * gestures raise. A save needs a loaded subject: loadSubject types one and fires the load action,
 * after which the editors save to the subject name followed by .MSGX or .SIGNX.
 */
#include "platform/core/program_path.h"
#include "platform/gui/file_list_box.h"
#include "platform/gui/memo.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

class EditorsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        // Boxes raised while the window starts are dropped, so later assertions see only what the
        // test itself causes.
        dialogs.messages.clear();
    }

    void loadSubject(const QString &subject)
    {
        // Saves have a target only once a subject is loaded; the tests use Devis, so the files
        // become Devis.MSGX and Devis.SIGNX.
        form->ComboObjet->setText(subject);
        form->CHARGE_MAIL->trigger();
    }
    // Reads a test-folder file as UTF-8; a file never saved compares equal to an empty QString.
    QString text(const QString &name) const { return QString::fromUtf8(folder.read(name)); }
    void clickFile(const QString &name)
    {
        FileListBox *list = form->FileList_SIGN;
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        // Exactly one row must match the name. A failed ASSERT returns from this helper only, so
        // the click below is skipped.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }
    QStringList listed() const
    {
        // Row texts of the signature chooser in display order, so its filtering and sort order can
        // be compared.
        QStringList names;
        for (int row = 0; row < form->FileList_SIGN->count(); ++row)
            names << form->FileList_SIGN->item(row)->text();
        return names;
    }
    // Files dragged from a file manager and dropped on the control.
    void drop(QWidget *target, const QStringList &names)
    {
        // Each name becomes a local-file URL, as a file manager puts on a drag.
        QList<QUrl> urls;
        for (const QString &name : names)
            urls << QUrl::fromLocalFile(folder.file(name));
        QMimeData data;
        data.setUrls(urls);
        const QPoint position = target->rect().center();
        // The enter event goes first, as in a real drag, so the control can accept it before the
        // drop reaches it; both events aim at the target's centre.
        QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(position), Qt::CopyAction, &data, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }
};

// In each editor, typing two lines and then Tab must save the file, show one confirmation box, and
// only afterwards move the focus to the next control.
TEST_F(EditorsTest, tabSavesConfirmsThenMovesTheFocusOn)
{
    loadSubject(QStringLiteral("Devis"));
    const struct
    {
        Memo *editor;
        QString file;
        QString confirmation;
        QWidget *next;
    } cases[] = {
        {form->Memo_MSG, QStringLiteral("Devis.MSGX"), QStringLiteral("Message enregistré !"),
         form->Memo_SIGN},
        {form->Memo_SIGN, QStringLiteral("Devis.SIGNX"), QStringLiteral("Signature enregistrée!"),
         form->btn_SEND},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs.messages.clear();
        focus(c.editor);
        QTest::keyClicks(c.editor, QStringLiteral("Bonjour"));
        // Return inside the editor inserts a break, so the expected text is Bonjour, CR LF, a
        // vous.
        QTest::keyClick(c.editor, Qt::Key_Return);
        QTest::keyClicks(c.editor, QStringLiteral("a vous"));
        QWidget *focusWhileShown = nullptr;
        QString savedWhileShown;
        // Runs while the confirmation box is up and captures the focus and the file content at
        // that moment. This shows the save happens before the box, and the focus moves only after
        // it.
        dialogs.whileShown = [&](const platform::MessageBoxRequest &) {
            focusWhileShown = QApplication::focusWidget();
            savedWhileShown = text(c.file);
        };
        QTest::keyClick(c.editor, Qt::Key_Tab);

        // One box with the editor's own confirmation text, the application title, no icon and no
        // Cancel button.
        ASSERT_EQ(dialogs.messageTexts(), QStringList{c.confirmation});
        EXPECT_EQ(dialogs.messages.front().title, platform::applicationTitle());
        EXPECT_EQ(dialogs.messages.front().icon, platform::DialogIcon::None);
        EXPECT_FALSE(dialogs.messages.front().withCancel);
        EXPECT_EQ(savedWhileShown, QStringLiteral("Bonjour\r\na vous"));
        EXPECT_EQ(focusWhileShown, c.editor);
        EXPECT_EQ(c.editor->text(), QStringLiteral("Bonjour\r\na vous"));
        // From Memo_MSG the focus moves to Memo_SIGN; from Memo_SIGN it moves to btn_SEND.
        EXPECT_EQ(QApplication::focusWidget(), c.next);
    }
}

// With no subject loaded the file name is empty, so each save attempt raises the create-file error
// quoting an empty name.
TEST_F(EditorsTest, savingBeforeAnySubjectShowsOnlyTheErrorBox)
{
    const struct
    {
        Memo *editor;
        CaptionPanel *panel;
    } cases[] = {{form->Memo_MSG, form->panel_msg}, {form->Memo_SIGN, form->panel_SIGN}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.editor->objectName().toStdString());
        dialogs.messages.clear();
        focus(c.editor);
        QTest::keyClicks(c.editor, QStringLiteral("x"));
        QTest::keyClick(c.editor, Qt::Key_Tab);
        // A failed Tab save leaves both the focus and the typed text in the editor.
        EXPECT_EQ(QApplication::focusWidget(), c.editor);
        EXPECT_EQ(c.editor->text(), QStringLiteral("x"));
        // The caption's restore button tries the same save and raises the second error.
        QTest::mouseClick(c.panel->restoreButtonWidget(), Qt::LeftButton);

        ASSERT_EQ(dialogs.messages.size(), 2u);
        for (const auto &message : dialogs.messages) {
            EXPECT_EQ(message.icon, platform::DialogIcon::Error);
            EXPECT_TRUE(
                message.text.startsWith(QStringLiteral("Impossible de créer le fichier \"\". ")))
                << message.text.toStdString();
        }
    }
    // The failed saves must not have created any file, hidden files included.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Each caption button saves only its own editor, with no confirmation box; the message keeps its
// trailing CR LF exactly as set.
TEST_F(EditorsTest, captionButtonsSaveWithoutABox)
{
    loadSubject(QStringLiteral("Devis"));
    form->Memo_MSG->setText(QStringLiteral("message\r\n"));
    form->Memo_SIGN->setText(QStringLiteral("signature"));
    QTest::mouseClick(form->panel_msg->restoreButtonWidget(), Qt::LeftButton);
    EXPECT_EQ(text(QStringLiteral("Devis.MSGX")), QStringLiteral("message\r\n"));
    EXPECT_EQ(text(QStringLiteral("Devis.SIGNX")), QString());
    QTest::mouseClick(form->panel_SIGN->restoreButtonWidget(), Qt::LeftButton);
    EXPECT_EQ(text(QStringLiteral("Devis.SIGNX")), QStringLiteral("signature"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditorsTest, chooserLoadsThePickedFileAndSavesNothing)
{
    // The window is destroyed so the files written next already exist when the chooser first lists
    // the folder at start().
    form.reset();
    folder.write(QStringLiteral("b.SIGNX"), "Signature B");
    folder.write(QStringLiteral("A.signx"), "Signature A");
    folder.write(QStringLiteral("c.SIGNX"), "Signature C");
    folder.write(QStringLiteral("notes.txt"), "notes");
    folder.write(QStringLiteral(".cachée.SIGNX"), "cachée");
    QDir(folder.path()).mkdir(QStringLiteral("dossier.SIGNX"));
    start();
    // The listing keeps only regular files ending in .SIGNX in any letter case and sorts them
    // without regard to case. The dot-prefixed file, the directory and notes.txt are left out.
    EXPECT_EQ(listed(), (QStringList{"A.signx", "b.SIGNX", "c.SIGNX"}));
    loadSubject(QStringLiteral("Devis"));
    form->Memo_MSG->setText(QStringLiteral("message"));
    form->Memo_SIGN->setText(QStringLiteral("non enregistrée"));

    // A click replaces the signature editor's unsaved text with the file's content, leaves the
    // message alone and writes nothing to the subject's signature file.
    clickFile(QStringLiteral("b.SIGNX"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("Signature B"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("message"));
    EXPECT_EQ(text(QStringLiteral("Devis.SIGNX")), QString());

    // The selected file clicked again is not read again.
    form->Memo_SIGN->setText(QStringLiteral("retouchée"));
    clickFile(QStringLiteral("b.SIGNX"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("retouchée"));

    // A file removed since the listing was read loads nothing, silently.
    QFile::remove(folder.file(QStringLiteral("A.signx")));
    clickFile(QStringLiteral("A.signx"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("retouchée"));
    EXPECT_TRUE(dialogs.messages.empty());

    // A file that cannot be read: the open error, and the editor keeps its text.
    QFile::setPermissions(folder.file(QStringLiteral("c.SIGNX")), {});
    clickFile(QStringLiteral("c.SIGNX"));
    ASSERT_EQ(dialogs.errorTexts().size(), 1u);
    EXPECT_TRUE(dialogs.errorTexts().front().startsWith(
        QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ")
            .arg(folder.file(QStringLiteral("c.SIGNX")))))
        << dialogs.errorTexts().front().toStdString();
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("retouchée"));

    // The refresh lists the folder again: A.signx is gone and Devis.SIGNX now appears, sorted b,
    // c, Devis regardless of case. The selection is cleared, the editor is not reloaded and no
    // second error appears.
    form->Raffraichir2->trigger();
    EXPECT_EQ(listed(), (QStringList{"b.SIGNX", "c.SIGNX", "Devis.SIGNX"}));
    EXPECT_TRUE(form->FileList_SIGN->selectedItems().isEmpty());
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("retouchée"));
    EXPECT_EQ(dialogs.errorTexts().size(), 1u);
}

// Of several dropped paths, only the first is read, even a .MSGX file. Its LF becomes CR LF in the
// editor, and nothing is saved.
TEST_F(EditorsTest, dropOnTheSignatureLoadsTheFirstFileWhateverItsExtension)
{
    loadSubject(QStringLiteral("Devis"));
    folder.write(QStringLiteral("un.MSGX"), "Premier\nfichier");
    folder.write(QStringLiteral("deux.SIGNX"), "Second");
    // A directory in the drop list is ignored when it is not first.
    QDir(folder.path()).mkdir(QStringLiteral("trois"));
    QWidget *target = form->Memo_SIGN->viewport();

    drop(target, {"un.MSGX", "deux.SIGNX", "trois"});
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("Premier\r\nfichier"));
    EXPECT_EQ(text(QStringLiteral("Devis.SIGNX")), QString());
    EXPECT_TRUE(dialogs.messages.empty());

    // A dropped folder cannot be read as a text: the open error, the text stays.
    drop(target, {"trois", "un.MSGX"});
    ASSERT_EQ(dialogs.errorTexts().size(), 1u);
    EXPECT_TRUE(dialogs.errorTexts().front().startsWith(
        QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ").arg(folder.file("trois"))));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("Premier\r\nfichier"));

    // The message editor and the chooser take no dropped files.
    form->Memo_MSG->setText(QStringLiteral("message"));
    // Drops on the message editor and on the chooser change neither editor.
    drop(form->Memo_MSG->viewport(), {"deux.SIGNX"});
    drop(form->FileList_SIGN->viewport(), {"deux.SIGNX"});
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("message"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("Premier\r\nfichier"));
}
