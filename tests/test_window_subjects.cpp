/*
 * Drives the real main window through its subject box, checking what each way of choosing a
 * subject does to the message and signature editors, the files in the program folder, the names
 * held in FILES and the recorded dialogs. SubjectsTest sets the box's text by typing, by setting
 * it directly or by clicking a row of its list, then moves the focus away, since leaving the box
 * is what makes the window add, save or load in these tests. Each test starts from a shown window
 * with the start-up dialogs cleared.
 */
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <functional>

namespace {

QString added(const QString &subject)
{
    // Builds the information text expected when a subject joins the list, e.g. Rappel gives
    // "Rappel" ajouté à la liste with the quotes.
    return u'"' + subject + QStringLiteral("\" ajouté à la liste");
}

} // namespace

class SubjectsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        // Messages from start-up are dropped so each test only sees the dialogs its own steps
        // cause.
        dialogs.messages.clear();
    }

    void addSubjects(const QStringList &subjects)
    {
        for (const QString &subject : subjects)
            form->ComboObjet->addItem(subject);
    }
    QLineEdit *box() const { return form->ComboObjet->editField(); }
    // The focus goes elsewhere, as a click on the address list would move it.
    void leaveBox() { focus(form->JvCheckListBox1); }
    // The whole text is selected first so the typed keys replace it, and real key events are sent
    // so completion in the box can act on them.
    void typeAndLeave(const QString &text)
    {
        focus(box());
        box()->selectAll();
        QTest::keyClicks(box(), text);
        leaveBox();
    }
    // Sets the text directly, with no key events and so no completion, then enters and leaves the
    // box so the leave handling still runs.
    void setAndLeave(const QString &text)
    {
        form->ComboObjet->setText(text);
        focus(box());
        leaveBox();
    }
    // Clicks the centre of the row's rectangle in the list viewport, so the row must be laid out
    // where the click lands.
    void clickSubject(int row)
    {
        QListView *list = form->ComboObjet->listField();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QByteArray bytes(const QString &name) const { return folder.read(name); }
    QString text(const QString &name) const { return QString::fromUtf8(folder.read(name)); }
    bool exists(const QString &name) const { return QFile::exists(folder.file(name)); }
};

TEST_F(SubjectsTest, newSubjectTypedAndLeftIsAddedAndGetsEmptyFiles)
{
    addSubjects({QStringLiteral("Devis")});
    folder.write(QStringLiteral("Devis.MSGX"), "devis");
    setAndLeave(QStringLiteral("Devis"));
    // These edits are dropped: the check on Devis.MSGX below shows that leaving the box with a new
    // subject saves nothing before the editors are emptied.
    form->Memo_MSG->setText(QStringLiteral("jamais enregistré"));
    form->Memo_SIGN->setText(QStringLiteral("signature"));

    typeAndLeave(QStringLiteral("Rappel"));

    ASSERT_EQ(dialogs.messageTexts(), QStringList{added(QStringLiteral("Rappel"))});
    EXPECT_EQ(dialogs.messages.front().icon, platform::DialogIcon::Information);
    EXPECT_EQ(form->ComboObjet->items(), (QStringList{"Devis", "Rappel"}));
    EXPECT_TRUE(exists(QStringLiteral("Rappel.MSGX")));
    EXPECT_TRUE(exists(QStringLiteral("Rappel.SIGNX")));
    EXPECT_EQ(bytes(QStringLiteral("Rappel.MSGX")), QByteArray());
    EXPECT_EQ(bytes(QStringLiteral("Rappel.SIGNX")), QByteArray());
    EXPECT_EQ(form->Memo_MSG->text(), QString());
    EXPECT_EQ(form->Memo_SIGN->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form->Memo_MSG);
    EXPECT_EQ(text(QStringLiteral("Devis.MSGX")), QStringLiteral("devis"));
    EXPECT_EQ(FILES.SUBJECT, QStringLiteral("Rappel"));
}

TEST_F(SubjectsTest, leavingTheBoxReloadsWithoutSavingAndAnEmptyBoxLoadsNothing)
{
    addSubjects({QStringLiteral("Devis")});
    folder.write(QStringLiteral("Devis.MSGX"), "devis\r\nsuite");
    folder.write(QStringLiteral("Devis.SIGNX"), "signé");
    setAndLeave(QStringLiteral("Devis"));
    dialogs.messages.clear();

    // Leaving with the same subject reloads its files, so this edit is lost and Devis.MSGX keeps
    // its text.
    form->Memo_MSG->setText(QStringLiteral("modifié"));
    setAndLeave(QStringLiteral("Devis"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("devis\r\nsuite"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("signé"));
    EXPECT_EQ(text(QStringLiteral("Devis.MSGX")), QStringLiteral("devis\r\nsuite"));

    form->Memo_MSG->setText(QStringLiteral("gardé"));
    // An empty box loads nothing and keeps the previous subject and file names.
    setAndLeave(QString());
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("gardé"));
    EXPECT_EQ(FILES.SUBJECT, QStringLiteral("Devis"));
    EXPECT_EQ(FILES.Msg, QStringLiteral("Devis.MSGX"));

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(form->ComboObjet->count(), 1);
}

TEST_F(SubjectsTest, pickingSavesToThePreviousFilesBeforeLoading)
{
    // "Offre 2.1" and "Offre 2.3" share one pair of files, so the picked subject reads back
    // what the pick has just saved.
    addSubjects(
        {QStringLiteral("Offre 2.1"), QStringLiteral("Offre 2.3"), QStringLiteral("Devis")});
    folder.write(QStringLiteral("Devis.MSGX"), "devis");
    folder.write(QStringLiteral("Devis.SIGNX"), "signature devis");
    // The file name drops the subject from its last dot, so "Offre 2.1" gives "Offre 2.MSGX".
    clickSubject(0);
    EXPECT_EQ(FILES.Msg, QStringLiteral("Offre 2.MSGX"));
    form->Memo_MSG->setText(QStringLiteral("offre\r\n"));
    form->Memo_SIGN->setText(QStringLiteral("signature offre"));

    // The pick saves both editors to "Offre 2" files and then reads the same files back, so the
    // editors keep their text.
    clickSubject(1);
    EXPECT_EQ(FILES.SUBJECT, QStringLiteral("Offre 2.3"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("offre\r\n"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("signature offre"));

    form->Memo_MSG->setText(QStringLiteral("offre revue"));
    // Picking Devis first writes the editors to the "Offre 2" files, then loads Devis's.
    clickSubject(2);
    EXPECT_EQ(text(QStringLiteral("Offre 2.MSGX")), QStringLiteral("offre revue"));
    EXPECT_EQ(text(QStringLiteral("Offre 2.SIGNX")), QStringLiteral("signature offre"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("devis"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("signature devis"));
    EXPECT_EQ(form->ComboObjet->count(), 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SubjectsTest, downArrowSavesThenLoadsEachStep)
{
    addSubjects({QStringLiteral("A"), QString(), QStringLiteral("B")});
    folder.write(QStringLiteral("A.MSGX"), "a");
    folder.write(QStringLiteral("B.MSGX"), "b");

    focus(box());
    // The first Down lands on A and loads its message.
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("a"));
    form->Memo_MSG->setText(QStringLiteral("a 1"));

    // An empty line is picked: both editors are saved, nothing is loaded.
    focus(box());
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(text(QStringLiteral("A.MSGX")), QStringLiteral("a 1"));
    EXPECT_EQ(FILES.Msg, QStringLiteral("A.MSGX"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("a 1"));
    form->Memo_MSG->setText(QStringLiteral("a 2"));

    focus(box());
    // FILES still names A after the empty row, so this step saves to A before loading B.
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(text(QStringLiteral("A.MSGX")), QStringLiteral("a 2"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("b"));
    EXPECT_EQ(FILES.SUBJECT, QStringLiteral("B"));
    EXPECT_EQ(QApplication::focusWidget(), form->Memo_MSG);
}

TEST_F(SubjectsTest, completionPicksTheSubjectButNamesFilesAfterTheBoxText)
{
    addSubjects({QStringLiteral("Devis"), QStringLiteral("Réunion"), QStringLiteral("Relance")});
    clickSubject(0);
    form->Memo_MSG->setText(QStringLiteral("devis modifié"));

    focus(box());
    box()->selectAll();
    // Typing r completes to the first matching item in list order, Réunion at index 1 ahead of
    // Relance, but the box keeps the lower-case text.
    QTest::keyClick(box(), 'r');

    EXPECT_EQ(form->ComboObjet->text(), QStringLiteral("réunion"));
    EXPECT_EQ(form->ComboObjet->itemIndex(), 1);
    EXPECT_EQ(text(QStringLiteral("Devis.MSGX")), QStringLiteral("devis modifié"));
    // File names follow the box text, so réunion.MSGX is created and Réunion.MSGX is not.
    EXPECT_EQ(FILES.Msg, QStringLiteral("réunion.MSGX"));
    EXPECT_EQ(FILES.SIGN, QStringLiteral("réunion.SIGNX"));
    EXPECT_TRUE(exists(QStringLiteral("réunion.MSGX")));
    EXPECT_FALSE(exists(QStringLiteral("Réunion.MSGX")));
    EXPECT_EQ(form->ComboObjet->count(), 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SubjectsTest, removingASubjectKeepsItsFilesAndLeavingAddsItAgain)
{
    addSubjects({QStringLiteral("Devis"), QStringLiteral("Rappel")});
    clickSubject(1);
    form->Memo_MSG->setText(QStringLiteral("non enregistré"));

    // Removal takes the selected item out of the list but leaves the box text, the editor, the
    // file names and the files.
    form->Supprimer1->trigger();
    EXPECT_EQ(form->ComboObjet->items(), QStringList{"Devis"});
    EXPECT_EQ(form->ComboObjet->text(), QStringLiteral("Rappel"));
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("non enregistré"));
    EXPECT_EQ(FILES.Msg, QStringLiteral("Rappel.MSGX"));
    EXPECT_TRUE(exists(QStringLiteral("Rappel.MSGX")));

    // Nothing is selected any more: a second removal does nothing.
    form->Supprimer1->trigger();
    EXPECT_EQ(form->ComboObjet->items(), QStringList{"Devis"});
    EXPECT_TRUE(dialogs.messages.empty());

    // The box still says Rappel, which is no longer listed, so leaving it adds Rappel again.
    focus(box());
    leaveBox();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{added(QStringLiteral("Rappel"))});
    EXPECT_EQ(form->ComboObjet->items(), (QStringList{"Devis", "Rappel"}));
}

TEST_F(SubjectsTest, newFilesKeepOnlyTheMarkOfTheFileTheirEditorLastRead)
{
    addSubjects({QStringLiteral("Devis")});
    // The length is given because the content holds zero bytes; the first two bytes are the mark
    // the new file keeps.
    folder.write(QStringLiteral("Devis.MSGX"), QByteArray("\xFF\xFEm\0s\0g\0", 8));
    folder.write(QStringLiteral("Devis.SIGNX"), "sign\xE9");
    setAndLeave(QStringLiteral("Devis"));
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("signé"));

    typeAndLeave(QStringLiteral("Rappel"));
    // Only the mark read from Devis.MSGX is written, while Devis.SIGNX had none, so Rappel.SIGNX
    // stays empty.
    EXPECT_EQ(bytes(QStringLiteral("Rappel.MSGX")), QByteArray("\xFF\xFE"));
    EXPECT_EQ(bytes(QStringLiteral("Rappel.SIGNX")), QByteArray());
}

// After a load that fails, no editor may still hold the previous subject's text under the
// new subject's file name: its name stays empty until a load succeeds.
TEST_F(SubjectsTest, failedLoadLeavesNoNameForAnEditorItDidNotFill)
{
    // Writes the file, then removes every permission so opening it fails.
    const auto unreadable = [this](const QString &name, const QByteArray &content) {
        folder.write(name, content);
        QFile::setPermissions(folder.file(name), {});
    };
    // Error texts name files by absolute path under the current directory.
    const auto path = [](const QString &name) { return QDir::currentPath() + u'/' + name; };
    // Each case gives the subject, what to put in the folder, the start of the one expected error,
    // the expected FILES.Msg and the expected message editor text.
    const struct
    {
        QString subject;
        std::function<void()> prepare;
        QString error;
        QString msg;
        QString messageText;
    } cases[] = {
        {QStringLiteral("Bloqué"),
         [&] {
             unreadable(QStringLiteral("Bloqué.MSGX"), "bloqué");
             folder.write(QStringLiteral("Bloqué.SIGNX"), "signature bloquée");
         },
         QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ").arg(path("Bloqué.MSGX")),
         QString(), QStringLiteral("ancien message")},
        {QStringLiteral("Signé"),
         [&] {
             folder.write(QStringLiteral("Signé.MSGX"), "message signé");
             unreadable(QStringLiteral("Signé.SIGNX"), "signature signée");
         },
         QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ").arg(path("Signé.SIGNX")),
         QStringLiteral("Signé.MSGX"), QStringLiteral("message signé")},
        {QStringLiteral("Absent/Sujet"), [] {},
         QStringLiteral("Impossible de créer le fichier \"%1\". ").arg(path("Absent/Sujet.MSGX")),
         QString(), QString()},
    };
    addSubjects({QStringLiteral("Devis")});
    for (const auto &c : cases) {
        // Failures are labelled with the case's subject.
        SCOPED_TRACE(c.subject.toStdString());
        c.prepare();
        // Loading Devis each round gives both editors a file name before the failing pick.
        setAndLeave(QStringLiteral("Devis"));
        // Old texts are put in both editors so any write of them under a new name shows in the
        // folder check below.
        form->Memo_MSG->setText(QStringLiteral("ancien message"));
        form->Memo_SIGN->setText(QStringLiteral("ancienne signature"));
        dialogs.messages.clear();

        setAndLeave(c.subject);
        ASSERT_EQ(dialogs.errorTexts().size(), 1u);
        EXPECT_TRUE(dialogs.errorTexts().front().startsWith(c.error))
            << dialogs.errorTexts().front().toStdString();
        EXPECT_EQ(FILES.SUBJECT, c.subject);
        EXPECT_EQ(FILES.Msg, c.msg);
        EXPECT_EQ(FILES.SIGN, QString());
        EXPECT_EQ(form->Memo_MSG->text(), c.messageText);
        EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("ancienne signature"));

        // A pick's save passes over the editors without a file; the editors' own saves
        // report the missing name.
        dialogs.messages.clear();
        // Both editor saves are triggered and exactly one error, naming an empty file, is
        // expected.
        form->SAUVE_MAIL->trigger();
        form->SIGN_SAVE->trigger();
        ASSERT_EQ(dialogs.errorTexts().size(), 1u);
        EXPECT_TRUE(dialogs.errorTexts().front().startsWith(
            QStringLiteral("Impossible de créer le fichier \"\". ")));
    }
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files)) {
        // Permissions are given back so every file can be read for the check.
        QFile::setPermissions(folder.file(name), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_FALSE(text(name).contains(QStringLiteral("ancien"))) << name.toStdString();
    }
    // Bloqué.SIGNX was never read, since its MSGX failed first, and nothing was written over it.
    EXPECT_EQ(text(QStringLiteral("Bloqué.SIGNX")), QStringLiteral("signature bloquée"));

    // A successful load gives both editors their file names again.
    setAndLeave(QStringLiteral("Devis"));
    EXPECT_EQ(FILES.Msg, QStringLiteral("Devis.MSGX"));
    EXPECT_EQ(FILES.SIGN, QStringLiteral("Devis.SIGNX"));
}
