/*
 * Drives the main window's address list through mouse clicks, keys, menu actions and simulated
 * file drops, then checks the lines, ticks, selection, recipient panel, send button, settings
 * entry and list file that result. AddressListTest builds on WindowTest: start opens the window,
 * folder is the program folder, and dialogs records each message and input box shown while
 * supplying the answers queued in messageAnswers and inputAnswers, so answers are queued before
 * the key that opens the dialog. The list file's path is read back from FILES.LISTE_EMAILS and
 * from the FICHIER/EMAILS settings entry, and file bytes on disk show which commands write the
 * list.
 */
#include "platform/core/errors.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/file_drop.h"
#include "support/vx32_ini.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// Recipient text shown when the selected line yields no acceptable address.
const QString noAddress = QStringLiteral("*** EMAIL Non Conforme *** (F2)");
// Default for storedPath, telling an absent settings entry apart from a stored path.
const QString notStored = QStringLiteral("<none>");

QString sendCaption(const QString &address)
{
    // The send button shows "Envoyer à", a blank line made of two CRLF pairs, then the address.
    return QStringLiteral("Envoyer à\r\n\r\n") + address;
}

} // namespace

class AddressListTest : public WindowTest
{
protected:
    // Each test gets a freshly opened window.
    void SetUp() override { start(); }

    CheckListBox *list() const { return form->JvCheckListBox1; }

    // Lines are joined with CRLF and the text ends in one more CRLF, which must not add an empty
    // row.
    void fill(const QStringList &lines) { list()->setText(lines.join("\r\n") + "\r\n"); }

    QStringList lines() const
    {
        QStringList result;
        for (int i = 0; i < list()->count(); ++i)
            result << list()->item(i);
        return result;
    }

    QList<int> tickedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < list()->count(); ++i) {
            if (list()->isChecked(i))
                rows << i;
        }
        return rows;
    }

    void clickRow(int row)
    {
        // Clicking at the row's centre, as a user would, runs the selection handlers that set the
        // recipient, which setItemIndex does not.
        focus(list());
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void press(const QKeySequence &keys)
    {
        focus(list());
        QTest::keySequence(list(), keys);
    }

    // Emits the drop signal directly with the given paths, so no real drag takes place.
    void drop(const QStringList &names) { emit form->JvDragDrop1->dropped(names); }

    // Drops a list file written with these bytes, as the user would to start working.
    QString dropListFile(const QByteArray &bytes, const QString &name = "liste.txt")
    {
        folder.write(name, bytes);
        drop({folder.file(name)});
        return folder.file(name);
    }

    QString storedPath() const
    {
        // Reads the list path the window stored in the default settings file.
        return ReadIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"), notStored);
    }

    void expectRecipient(const QString &address) const
    {
        // The panel and the send button must agree on the recipient.
        EXPECT_EQ(form->panel_emails->caption(), address);
        EXPECT_EQ(form->btn_SEND->text(), sendCaption(address));
    }

    void expectOneError(const QString &beginning) const
    {
        // Exactly one message, with the error icon, whose text begins with the given words; the
        // full text is printed on failure.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages.front().icon, platform::DialogIcon::Error);
        EXPECT_TRUE(dialogs.messages.front().text.startsWith(beginning))
            << dialogs.messages.front().text.toStdString();
    }
};

TEST_F(AddressListTest, selectedLine_showsItsFirstAddressOrTheWarningText)
{
    // Row 0 holds two addresses and only the first is taken; row 1 has none and row 2 has a
    // non-ASCII local part, so both show the warning text.
    fill(
        {"Service Achats <sa@example.org>; autre@example.net", "Sans adresse", "café@example.org"});
    const struct
    {
        int row;
        QString recipient;
    } clicks[] = {{0, "sa@example.org"},
                  {1, noAddress},
                  {0, "sa@example.org"},
                  {0, "sa@example.org"},
                  {2, noAddress}};
    for (const auto &click : clicks) {
        clickRow(click.row);
        expectRecipient(click.recipient);
    }
}

TEST_F(AddressListTest, arrowKeysSetRecipientLikeClicks_selectionByCodeDoesNot)
{
    fill({"a <a@example.org>", "b <b@example.org>", "c <c@example.org>"});
    clickRow(0);
    QTest::keyClick(list(), Qt::Key_Down);
    expectRecipient("b@example.org");
    QTest::keyClick(list(), Qt::Key_Down);
    expectRecipient("c@example.org");
    QTest::keyClick(list(), Qt::Key_Up);
    expectRecipient("b@example.org");

    // Selecting by code leaves the recipient set by the last key press.
    list()->setItemIndex(0);
    expectRecipient("b@example.org");
}

TEST_F(AddressListTest, droppedTxtFile_replacesListAndIsStoredAtOnceCaptionsKept)
{
    // The .txt extension is matched whatever its case, and a colon inside the name does not stop
    // it.
    for (const QString name : {"a.txt", "B.TXT", "Liste:2024.TxT"}) {
        SCOPED_TRACE(name.toStdString());
        fill({"ancienne <old@example.org>", "autre"});
        clickRow(0);
        list()->setChecked(1, true);

        const QString path = dropListFile(("x <x@example.org>\r\n" + name + "\r\n").toUtf8(), name);

        // The dropped file replaces every line and clears the selection and all ticks.
        EXPECT_EQ(lines(), (QStringList{"x <x@example.org>", name}));
        EXPECT_EQ(list()->itemIndex(), -1);
        EXPECT_TRUE(tickedRows().isEmpty());
        EXPECT_EQ(FILES.LISTE_EMAILS, path);
        // The new path is stored in the settings at once, without any save command.
        EXPECT_EQ(storedPath(), path);
        // The recipient chosen before the drop stays on the panel and the button.
        expectRecipient("old@example.org");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AddressListTest, droppedNameWithoutTxtExtension_isRefusedAndChangesNothing)
{
    for (const char *name : {"liste.csv", "liste.txt", "liste.txt.bak", "liste"})
        folder.write(name, "nouvelle <new@example.org>\r\n");
    QDir(folder.path()).mkdir("archive.txt");
    folder.write("archive.txt/liste", "nouvelle <new@example.org>\r\n");
    // Refused: another extension, .txt not at the end, no extension, a file inside a directory
    // named archive.txt, and a drop of two files even when one of them is a .txt file.
    const QList<QStringList> drops = {
        {"liste.csv"},         {"liste.txt.bak"},          {"liste"},
        {"archive.txt/liste"}, {"liste.csv", "liste.txt"},
    };

    fill({"a <a@example.org>", "b"});
    clickRow(0);
    list()->setChecked(1, true);
    for (const QStringList &names : drops) {
        SCOPED_TRACE(names.join(' ').toStdString());
        dialogs.messages.clear();
        QStringList paths;
        for (const QString &name : names)
            paths << folder.file(name);

        drop(paths);

        ASSERT_EQ(dialogs.messages.size(), 1u);
        // Each refusal shows this one warning and leaves lines, selection, ticks, FILES and the
        // settings entry as they were.
        EXPECT_EQ(dialogs.messages.front().text, QStringLiteral("Extension TXT uniquement"));
        EXPECT_EQ(dialogs.messages.front().title, QStringLiteral("Avertissement"));
        EXPECT_EQ(lines(), (QStringList{"a <a@example.org>", "b"}));
        EXPECT_EQ(list()->itemIndex(), 0);
        EXPECT_EQ(tickedRows(), QList<int>{1});
        EXPECT_TRUE(FILES.LISTE_EMAILS.isEmpty());
        EXPECT_EQ(storedPath(), notStored);
        expectRecipient("a@example.org");
    }
}

TEST_F(AddressListTest, droppedTxtFileThatCannotBeRead_showsOpenErrorAndChangesNothing)
{
    const QString kept = dropListFile("a <a@example.org>\r\n");
    QDir(folder.path()).mkdir("dossier.txt");
    // An absent file and a directory named with .txt both fail to open; the list and the stored
    // path keep the previously dropped file.
    for (const char *name : {"absente.txt", "dossier.txt"}) {
        dialogs.messages.clear();
        drop({folder.file(name)});
        expectOneError(QStringLiteral("Impossible d'ouvrir le fichier"));
        EXPECT_EQ(lines(), QStringList{"a <a@example.org>"});
        EXPECT_EQ(FILES.LISTE_EMAILS, kept);
        EXPECT_EQ(storedPath(), kept);
    }
}

TEST_F(AddressListTest, droppedNameWithALineBreak_isRefusedBeforeLoading_andTheWindowCloses)
{
    const QString kept = dropListFile("a <a@example.org>\r\n");
    const QByteArray settingsBefore = folder.read("quorvane.INI");
    dialogs.messages.clear();
    const QString broken = dropListFile("b <b@example.org>\r\n", "deux\nlignes.txt");
    // The only error is the settings write error for quorvane.INI; the list keeps its earlier
    // lines and the settings bytes are unchanged.
    EXPECT_EQ(dialogs.errorTexts(),
              QStringList{platform::errorBoxText("Impossible d'écrire dans " +
                                                 folder.file("quorvane.INI"))});
    EXPECT_EQ(lines(), QStringList{"a <a@example.org>"});
    EXPECT_EQ(FILES.LISTE_EMAILS, kept);
    EXPECT_EQ(folder.read("quorvane.INI"), settingsBefore);
    form->ComboObjet->addItem("Relance");
    // The window still closes; closing keeps the earlier stored path and writes the subject
    // combo's items to OBJETS.TXT with CRLF endings.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(storedPath(), kept);
    EXPECT_EQ(folder.read("OBJETS.TXT"), "Relance\r\n");
    // The dropped file itself is left as written.
    EXPECT_EQ(folder.read("deux\nlignes.txt"), "b <b@example.org>\r\n");
    Q_UNUSED(broken);
}

TEST_F(AddressListTest, listWhoseLoadFailedOrLostText_isNotOverwrittenByCtrlSOrF2UntilChanged)
{
    // The NUL byte stops the loaded text, so the file holds bytes the list does not show.
    const QByteArray cut = QByteArrayLiteral("a <a@example.org>\r\n\0binaire");
    const QString path = dropListFile(cut);
    // Neither Ctrl+S nor F2 answered with the unchanged line writes this list, so the bytes after
    // the NUL survive and no error is shown.
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    clickRow(0);
    dialogs.inputAnswers.push_back(QStringLiteral("a <a@example.org>"));
    press(QKeySequence(Qt::Key_F2));
    EXPECT_EQ(folder.read("liste.txt"), cut);
    EXPECT_TRUE(dialogs.errorTexts().isEmpty());
    dialogs.inputAnswers.push_back(QStringLiteral("b <b@example.org>"));
    // A changed line counts as a change, so F2 now rewrites the file with only what the list
    // holds.
    press(QKeySequence(Qt::Key_F2));
    EXPECT_EQ(folder.read("liste.txt"), "b <b@example.org>\r\n");

    // The list stored in the settings cannot be read at the next start.
    {
        // The stored list file is made write-only while the window is closed and opened again, so
        // loading it at start fails.
        const ModeGuard writeOnly(path, 0200);
        form->close();
        start();
        press(QKeySequence(Qt::CTRL | Qt::Key_S));
    }
    EXPECT_EQ(folder.read("liste.txt"), "b <b@example.org>\r\n");
    // After the failed load, Ctrl+S must not write the list nor add a second error.
    EXPECT_EQ(dialogs.errorTexts().size(), 1) << "the open error at start, nothing more";
}

TEST_F(AddressListTest, ctrlS_beforeAnyListFile_showsCreationErrorAndKeepsLines)
{
    fill({"a <a@example.org>"});
    // With no list file dropped yet there is no path to write to, so saving reports a creation
    // error and keeps the lines.
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    expectOneError(QStringLiteral("Impossible de créer le fichier"));
    EXPECT_EQ(lines(), QStringList{"a <a@example.org>"});
}

TEST_F(AddressListTest, ctrlS_writesEveryLineWithoutTicks_emptyListWritesEmptyFile)
{
    const QString path = dropListFile("b\nA <a@example.org>");
    list()->setChecked(1, true);
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Every line is written with a CRLF ending whatever the file used before, and ticks are not
    // written.
    EXPECT_EQ(folder.read("liste.txt"), "b\r\nA <a@example.org>\r\n");

    list()->setText(QString());
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Saving an empty list leaves the file in place with zero bytes.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(folder.read("liste.txt"), QByteArray());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AddressListTest, ctrlS_onReadOnlyListFile_showsErrorAndLeavesFileAndLines)
{
    const QString path = dropListFile("a <a@example.org>\r\n");
    // The list file becomes read-only before the lines are edited in memory.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
    list()->setText("modifiée\r\n");

    press(QKeySequence(Qt::CTRL | Qt::Key_S));

    expectOneError(QStringLiteral("Impossible de créer le fichier"));
    // The failed save leaves the file's old bytes and keeps the edited lines in the list.
    EXPECT_EQ(folder.read("liste.txt"), "a <a@example.org>\r\n");
    EXPECT_EQ(lines(), QStringList{"modifiée"});
}

TEST_F(AddressListTest, listSavedUnchanged_isByteIdenticalInItsOwnEncoding)
{
    // The same line in Windows-1252 and in UTF-8 with a byte-order mark; both must read as "Café".
    const QByteArray files[] = {
        "Caf\xe9 <cafe@example.org>\r\nNo\xebl\r\n", // Windows-1252
        "\xef\xbb\xbf"
        "Caf\xc3\xa9 <cafe@example.org>\r\n",
    };
    for (const QByteArray &bytes : files) {
        dropListFile(bytes);
        EXPECT_EQ(list()->item(0), QStringLiteral("Café <cafe@example.org>"));
        press(QKeySequence(Qt::CTRL | Qt::Key_S));
        // Saving the unchanged list gives back the exact bytes, byte-order mark and single-byte
        // accents included.
        EXPECT_EQ(folder.read("liste.txt"), bytes);
    }
}

TEST_F(AddressListTest, f2WithoutSelection_asksNothingAndWritesNothing)
{
    dropListFile("a <a@example.org>\n");
    // F2 with no selected line opens no dialog and leaves the file untouched.
    press(QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(folder.read("liste.txt"), "a <a@example.org>\n");
}

TEST_F(AddressListTest, f2Ok_replacesLineKeepsTickAndSelectionSavesAndSetsRecipient)
{
    const struct
    {
        QString answer;
        QString recipient;
    } cases[] = {
        {"b <b@example.org>", "b@example.org"}, // OK without editing
        {"Bea <bea@example.net>", "bea@example.net"},
        {"", noAddress},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        dialogs.inputs.clear();
        // Lone LF line ends: the file is rewritten even when the line is not changed.
        dropListFile("a <a@example.org>\nb <b@example.org>\nc\n");
        clickRow(0);
        // The line corrected is the selected one, row 1, not the clicked row 0.
        list()->setItemIndex(1);
        list()->setChecked(1, true);
        dialogs.inputAnswers = {c.answer};

        press(QKeySequence(Qt::Key_F2));

        ASSERT_EQ(dialogs.inputs.size(), 1u);
        EXPECT_EQ(dialogs.inputs.front().title, QStringLiteral("Corriger"));
        EXPECT_EQ(dialogs.inputs.front().prompt, QStringLiteral("EMAIL"));
        // The input box is prefilled with the selected line.
        EXPECT_EQ(dialogs.inputs.front().value, QStringLiteral("b <b@example.org>"));
        EXPECT_EQ(lines(), (QStringList{"a <a@example.org>", c.answer, "c"}));
        EXPECT_EQ(list()->itemIndex(), 1);
        EXPECT_EQ(tickedRows(), QList<int>{1});
        // The whole file is written back with CRLF endings, so even an unchanged answer changes
        // the LF-only bytes.
        EXPECT_EQ(folder.read("liste.txt"),
                  ("a <a@example.org>\r\n" + c.answer + "\r\nc\r\n").toUtf8());
        expectRecipient(c.recipient);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AddressListTest, f2Cancel_changesNothing)
{
    dropListFile("a <a@example.org>\nb\n");
    clickRow(1);
    // With no answer queued the input box is cancelled: lines, file and recipient stay.
    press(QKeySequence(Qt::Key_F2));
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(lines(), (QStringList{"a <a@example.org>", "b"}));
    EXPECT_EQ(folder.read("liste.txt"), "a <a@example.org>\nb\n");
    expectRecipient(noAddress);
}

TEST_F(AddressListTest, f2WhoseSaveFails_keepsCorrectionInMemoryAndLeavesRecipient)
{
    fill({"a <a@example.org>"});
    clickRow(0);
    dialogs.inputAnswers = {QStringLiteral("x <x@example.org>")};

    press(QKeySequence(Qt::Key_F2));

    // Without a list file the save fails, yet the corrected line stays in memory and the recipient
    // keeps the earlier address.
    expectOneError(QStringLiteral("Impossible de créer le fichier"));
    EXPECT_EQ(lines(), QStringList{"x <x@example.org>"});
    expectRecipient("a@example.org");
}

TEST_F(AddressListTest, delete_removesSelectedAndTickedLinesAfterConfirmation)
{
    const QStringList five = {"l0 <l0@example.org>", "l1", "l2", "l3", "l4"};
    const struct
    {
        const char *name;
        QStringList lines;
        int selected;
        QList<int> ticked;
        bool confirmed;
        QStringList remaining;
        // Confirmation is asked even when nothing is pointed at; declining keeps every line and
        // the selection.
        int selectedAfter;
    } cases[] = {
        {"nothing pointed", five, -1, {}, true, five, -1},
        {"first selected", five, 0, {}, true, {"l1", "l2", "l3", "l4"}, 0},
        {"line 3 selected, line 2 ticked",
         five,
         3,
         {2},
         true,
         {"l0 <l0@example.org>", "l1", "l4"},
         -2},
        {"ticked lines only", five, -1, {1, 4}, true, {"l0 <l0@example.org>", "l2", "l3"}, -2},
        {"only line", {"l0 <l0@example.org>"}, 0, {}, true, {}, -1},
        {"declined", five, 3, {2}, false, five, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        fill(c.lines);
        clickRow(0);
        list()->setItemIndex(c.selected);
        for (int row : c.ticked)
            list()->setChecked(row, true);
        // Queues the answer for the confirmation box that Ctrl+Delete opens.
        dialogs.messageAnswers = {c.confirmed};

        press(QKeySequence(Qt::CTRL | Qt::Key_Delete));

        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages.front().text,
                  QStringLiteral("Supprimer la ou les lignes pointées ?"));
        EXPECT_EQ(dialogs.messages.front().title, QStringLiteral("Confirmer"));
        EXPECT_TRUE(dialogs.messages.front().withCancel);
        EXPECT_EQ(lines(), c.remaining);
        // -2: which line stays selected after ticked lines went is the control's.
        if (c.selectedAfter != -2) {
            EXPECT_EQ(list()->itemIndex(), c.selectedAfter);
        }
        // Deleting never changes the recipient taken from row 0 by the earlier click.
        expectRecipient("l0@example.org");
    }
}

// Half of a big list ticked: every removal once shifted the rest of the list.
TEST_F(AddressListTest, delete_withHalfOfABigListTicked_removesExactlyThoseLines)
{
    const int count = 100'000;
    QStringList all;
    for (int i = 0; i < count; ++i)
        all << QStringLiteral("l%1").arg(i);
    fill(all);
    for (int row = 1; row < count; row += 2)
        list()->setChecked(row, true);
    // Odd rows are ticked and row 4, which is even, is selected.
    list()->setItemIndex(4);
    dialogs.messageAnswers = {true};

    press(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // Line 4 goes as the selected one; line 3, selected in its place, is ticked and goes too.
    QStringList expected;
    // Every even row stays except row 4, the selected one.
    for (int i = 0; i < count; i += 2) {
        if (i != 4)
            expected << all[i];
    }
    EXPECT_EQ(lines(), expected);
    EXPECT_TRUE(tickedRows().isEmpty());
    // No tick and no selection remain after the removal.
    EXPECT_EQ(list()->itemIndex(), -1);
}

TEST_F(AddressListTest, sort_ordersLinesKeepsTicksAndSelectedRowNumber)
{
    fill({"delta", "alpha <a@example.org>", "charlie", "bravo"});
    clickRow(1);
    list()->setItemIndex(2);
    list()->setChecked(3, true);

    press(QKeySequence(Qt::CTRL | Qt::Key_T));

    // Lines sort alphabetically; the tick follows its line, so "bravo" ticked at row 3 is ticked
    // at row 1.
    EXPECT_EQ(lines(), (QStringList{"alpha <a@example.org>", "bravo", "charlie", "delta"}));
    // The selection keeps its row number, now pointing at "charlie".
    EXPECT_EQ(list()->itemIndex(), 2);
    EXPECT_EQ(tickedRows(), QList<int>{1});
    expectRecipient("a@example.org");
}

TEST_F(AddressListTest, wholeTextCommands_changeLinesAndDropTicksAndSelection)
{
    const struct
    {
        QAction *command;
        QStringList before;
        QStringList after;
    } cases[] = {
        {form->Majuscules1,
         {"Café des amis <cafe@example.org>", "école"},
         {"CAFé DES AMIS <CAFE@EXAMPLE.ORG>", "éCOLE"}},
        {form->Minuscules1,
         {"ÉCOLE MATERNELLE <Ecole@Example.ORG>", "ÀB"},
         {"École maternelle <ecole@example.org>", "Àb"}},
        {form->Supprimerlesetles1,
         {"Achats <a@example.org>", "<>", "<<b>> c"},
         {"Achats a@example.org", "", "b c"}},
        {form->Supprimerlesetles1, {"sans chevrons", "x"}, {"sans chevrons", "x"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command->objectName().toStdString());
        fill(c.before);
        clickRow(0);
        const QString recipient = form->panel_emails->caption();
        list()->setItemIndex(1);
        list()->setChecked(0, true);
        list()->setChecked(1, true);

        focus(list());
        c.command->trigger();

        EXPECT_EQ(lines(), c.after);
        // Each command rewrites the whole text, so ticks and selection are dropped while the
        // recipient stays.
        EXPECT_TRUE(tickedRows().isEmpty());
        EXPECT_EQ(list()->itemIndex(), -1);
        expectRecipient(recipient);
    }
}

TEST_F(AddressListTest, commandsOnEmptyList_leaveItEmptyAndDeleteStillAsks)
{
    // Each command leaves an empty list empty; only the delete confirmation is shown, once, among
    // them.
    for (QAction *command : {form->MenuItem1, form->rier1, form->Majuscules1, form->Minuscules1,
                             form->Supprimerlesetles1, form->Raffraichir1}) {
        focus(list());
        command->trigger();
        EXPECT_EQ(list()->count(), 0) << command->objectName().toStdString();
    }
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Supprimer la ou les lignes pointées ?")});
}

TEST_F(AddressListTest, refreshChangesNothing_noCommandWritesTheListFile)
{
    const QString path = dropListFile("b <b@example.org>\na\n");
    list()->setItemIndex(0);
    list()->setChecked(1, true);
    // F5 keeps lines, selection and ticks as they were.
    press(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(lines(), (QStringList{"b <b@example.org>", "a"}));
    EXPECT_EQ(list()->itemIndex(), 0);
    EXPECT_EQ(tickedRows(), QList<int>{1});
    for (QAction *command : {form->rier1, form->Majuscules1, form->Minuscules1,
                             form->Supprimerlesetles1, form->MenuItem1}) {
        focus(list());
        command->trigger();
    }
    // None of these commands writes the list file, which keeps its LF-only bytes and stored path.
    EXPECT_EQ(folder.read("liste.txt"), "b <b@example.org>\na\n");
    EXPECT_EQ(FILES.LISTE_EMAILS, path);
}
