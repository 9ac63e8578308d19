/*
 * Exercises user gestures on the main window over a prepared program folder: line breaks typed in
 * the editors, right clicks on the lists, text pasted or dropped into one-line fields, and
 * subjects read from a file. GesturesTest points the ini at an address file and writes it, along
 * with a subject list, the message and signature files of two subjects, and a spare signature. It
 * then starts the window and clears its startup messages. Rows are clicked either straight on a
 * viewport or through the window handle, so the press, the focus change and the context-menu event
 * arrive as from a person. state() snapshots selections, texts, focus, current file names and
 * every file's bytes, so a gesture can be shown to change nothing.
 */
#include "platform/gui/check_list_box.h"
#include "platform/gui/file_list_box.h"
#include "platform/gui/memo.h"
#include "platform/gui/simple_combo_box.h"
#include "support/vx32_ini.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Three lines each ending in CR LF, the third with a non-ASCII letter, stored as UTF-8.
const QString addressLines = QStringLiteral("Achats Nord <achats@exemple.test>\r\n"
                                            "Paie Sud <paie@exemple.test>\r\n"
                                            "Zoé Est <zoe@exemple.test>\r\n");

QByteArray utf16le(const QString &text)
{
    // Two bytes per UTF-16 code unit in the host's byte order, with no byte-order mark.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

std::string hex(const QByteArray &bytes)
{
    // Space-separated hex, so a failure message shows exactly which bytes differ.
    return bytes.toHex(' ').toStdString();
}

} // namespace

// A program folder after some weeks of use: an address list, two subjects with their
// files, a spare signature.
class GesturesTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The ini names the address file inside the test folder, so the window reads the lines
        // written next.
        WriteIniString(QStringLiteral("FICHIER"), QStringLiteral("EMAILS"),
                       folder.file(QStringLiteral("EMAILS.TXT")));
        folder.write(QStringLiteral("EMAILS.TXT"), addressLines.toUtf8());
        folder.write(QStringLiteral("OBJETS.TXT"), "Réunion\r\nRelance\r\n");
        folder.write(QStringLiteral("Réunion.MSGX"), "Bonjour");
        folder.write(QStringLiteral("Réunion.SIGNX"), "Cordialement");
        folder.write(QStringLiteral("Relance.MSGX"), "Madame,");
        folder.write(QStringLiteral("Relance.SIGNX"), "Le service");
        folder.write(QStringLiteral("Autre.SIGNX"), "Autre signature");
        start();
        dialogs.messages.clear();
    }

    CheckListBox *addresses() const { return form->JvCheckListBox1; }
    QListView *subjects() const { return form->ComboObjet->listField(); }
    FileListBox *chooser() const { return form->FileList_SIGN; }

    QPoint rowCentre(QAbstractItemView *list, int row) const
    {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    int chooserRow(const QString &name) const
    {
        // When no row matches, value(0) gives a null item instead of failing.
        return chooser()->row(chooser()->findItems(name, Qt::MatchExactly).value(0));
    }
    void leftClick(QAbstractItemView *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
    }
    // Through the window system, as a person's click comes: the press and release reach
    // the control under the pointer, the focus moves as the press decides, and after a right
    // press comes the context-menu event.
    void clickThroughWindow(QWidget *area, QPoint at, Qt::MouseButton button)
    {
        QWindow *window = form->windowHandle();
        // The point is mapped from the control to global coordinates and then to window
        // coordinates. The event thus enters at the window, and Qt routes it to the widget under
        // the pointer.
        QTest::mouseClick(window, button, {}, window->mapFromGlobal(area->mapToGlobal(at)));
    }
    void rightClick(QWidget *area, QPoint at) { clickThroughWindow(area, at, Qt::RightButton); }
    void rightClick(QAbstractItemView *list, int row)
    {
        rightClick(list->viewport(), rowCentre(list, row));
    }
    void choose(QMenu *menu, QAction *command)
    {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
    }
    void paste(QWidget *field, const QString &text)
    {
        // Goes through the system clipboard and Ctrl+V, so the field's own paste handling runs.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    void typeAtTheEnd(Memo *editor)
    {
        focus(editor);
        // Ctrl+End puts the caret after the last character before typing.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    }

    // All that a right click must leave as it was.
    std::vector<std::string> state() const
    {
        const QList<QListWidgetItem *> chosen = chooser()->selectedItems();
        const QWidget *focused = QApplication::focusWidget();
        // Focus is recorded by widget address, which is enough to compare before and after within
        // one run.
        std::vector<std::string> lines = {
            "address line " + std::to_string(addresses()->itemIndex()),
            "recipient " + form->panel_emails->caption().toStdString(),
            "subject " + form->ComboObjet->text().toStdString() + " at " +
                std::to_string(form->ComboObjet->itemIndex()),
            "subjects " + form->ComboObjet->items().join(u'|').toStdString(),
            "signature file " +
                (chosen.isEmpty() ? std::string() : chosen[0]->text().toStdString()),
            "message " + form->Memo_MSG->text().toStdString(),
            "signature " + form->Memo_SIGN->text().toStdString(),
            "focus " + std::to_string(reinterpret_cast<quintptr>(focused)),
            "current files " + FILES.Msg.toStdString() + " " + FILES.SIGN.toStdString(),
        };
        // Every file, sorted by name, with its bytes in hex, so any write shows up in the
        // comparison.
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files, QDir::Name))
            lines.push_back(name.toStdString() + ": " + hex(folder.read(name)));
        return lines;
    }
};

TEST_F(GesturesTest, everyLineBreakKeyWritesCrLfInTheFilesOwnEncoding)
{
    // Holds a Unicode line separator, which must survive a load and an unchanged save.
    const QString held = QStringLiteral("Bonjour\u2028été ");
    const QString typed = QStringLiteral("un\r\ndeux\r\ntrois");
    // Each file before and after typing. The UTF-8 and UTF-16 forms keep their byte-order mark,
    // the Windows-1252 form stores é as one byte, and every typed break becomes CR LF in that
    // encoding.
    const struct
    {
        const char *encoding;
        QByteArray before;
        QByteArray after;
    } files[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + held.toUtf8(),
         "\xEF\xBB\xBF" + (held + typed).toUtf8()},
        {"UTF-16 LE", "\xFF\xFE" + utf16le(held), "\xFF\xFE" + utf16le(held + typed)},
        {"Windows-1252", "Bonjour \xE9t\xE9 ", "Bonjour \xE9t\xE9 un\r\ndeux\r\ntrois"},
    };
    const struct
    {
        Memo *editor;
        const char *file;
        CaptionPanel *panel;
    } editors[] = {
        {form->Memo_MSG, "Réunion.MSGX", form->panel_msg},
        {form->Memo_SIGN, "Réunion.SIGNX", form->panel_SIGN},
    };
    for (const auto &file : files) {
        for (const auto &e : editors) {
            SCOPED_TRACE(std::string(file.encoding) + " " + e.file);
            const QString name = QString::fromUtf8(e.file);
            folder.write(name, file.before);
            // Reloading the current subject reads the file just written into the editor.
            form->CHARGE_MAIL->trigger();

            // Unchanged, the text goes back byte for byte, a line separator read included.
            QTest::mouseClick(e.panel->restoreButtonWidget(), Qt::LeftButton);
            EXPECT_EQ(hex(folder.read(name)), hex(file.before));

            typeAtTheEnd(e.editor);
            QTest::keyClicks(e.editor, QStringLiteral("un"));
            // Shift+Return and Shift with keypad Enter each insert a break, and both are expected
            // as CR LF in the file.
            QTest::keyClick(e.editor, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(e.editor, QStringLiteral("deux"));
            QTest::keyClick(e.editor, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
            QTest::keyClicks(e.editor, QStringLiteral("trois"));
            QTest::mouseClick(e.panel->restoreButtonWidget(), Qt::LeftButton);
            EXPECT_EQ(hex(folder.read(name)), hex(file.after));
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GesturesTest, rightClickOnAnyListOpensItsMenuAloneAndItsCommandActsOnTheSelection)
{
    // A chooser selection, an address selection and unsaved text in both editors give a right
    // click something to disturb: a reload, a new selection or a save would all show in state().
    leftClick(chooser(), chooserRow(QStringLiteral("Autre.SIGNX")));
    leftClick(addresses(), 0);
    typeAtTheEnd(form->Memo_MSG);
    QTest::keyClicks(form->Memo_MSG, QStringLiteral(" non enregistre"));
    typeAtTheEnd(form->Memo_SIGN);
    QTest::keyClicks(form->Memo_SIGN, QStringLiteral(" retouchee"));
    // The user was in the subject box: a click elsewhere would leave it and reload.
    clickThroughWindow(form->ComboObjet->editField(), QPoint(4, 4), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->ComboObjet->editField());
    const auto typedSignature = form->Memo_SIGN->text();

    const struct
    {
        const char *list;
        std::function<void()> click;
        QMenu *menu;
        QAction *command;
        std::function<void()> expectCommandDone;
    } cases[] = {
        {"address list", [&] { rightClick(addresses(), 2); }, form->Popup_ListeEmails,
         form->mnu_EMAILS_edit,
         [&] {
             // The edit command offers row 0, the line selected by the earlier left click, not row
             // 2 that was right-clicked.
             ASSERT_EQ(dialogs.inputs.size(), 1u);
             EXPECT_EQ(dialogs.inputs.back().value,
                       QStringLiteral("Achats Nord <achats@exemple.test>"));
         }},
        {"subject list", [&] { rightClick(subjects(), 1); }, form->Popup_SUBJECTS, form->Supprimer1,
         [&] {
             // Delete removes Réunion, the current subject, although row 1 was right-clicked; the
             // box still shows Réunion.
             EXPECT_EQ(form->ComboObjet->items(), QStringList{QStringLiteral("Relance")});
             EXPECT_EQ(form->ComboObjet->text(), QStringLiteral("Réunion"));
         }},
        {"subject box", [&] { rightClick(form->ComboObjet->editField(), QPoint(4, 4)); },
         form->Popup_SUBJECTS, nullptr, nullptr},
        {"signature chooser",
         [&] { rightClick(chooser(), chooserRow(QStringLiteral("Relance.SIGNX"))); },
         form->Popup_FileSIGN, form->Raffraichir2,
         [&] {
             // Refreshing the chooser clears its selection and leaves the typed signature
             // untouched.
             EXPECT_TRUE(chooser()->selectedItems().isEmpty());
             EXPECT_EQ(form->Memo_SIGN->text(), typedSignature);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        // Opening the menu and closing it with Escape must each leave the whole state as it was.
        const std::vector<std::string> before = state();
        c.click();
        EXPECT_TRUE(c.menu->isVisible());
        EXPECT_EQ(state(), before);
        QTest::keyClick(c.menu, Qt::Key_Escape);
        EXPECT_FALSE(c.menu->isVisible());
        EXPECT_EQ(state(), before);
        if (!c.command)
            continue;
        // A second right click then runs the command on the existing selection.
        c.click();
        choose(c.menu, c.command);
        c.expectCommandDone();
    }
    // No save took place: the message keeps its unsaved text and the signature file keeps its
    // bytes.
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("Bonjour non enregistre"));
    EXPECT_EQ(folder.read(QStringLiteral("Réunion.SIGNX")), QByteArray("Cordialement"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GesturesTest, textPastedOrDroppedIntoAOneLineFieldStopsAtItsFirstLineBreak)
{
    // The subject box: the subject, its files and the subject list hold one line.
    QLineEdit *box = form->ComboObjet->editField();
    focus(box);
    box->selectAll();
    paste(box, QStringLiteral("ligne1\nligne2"));
    // The pasted text is cut at its LF.
    EXPECT_EQ(box->text(), QStringLiteral("ligne1"));
    // Leaving the box adds the new subject, shows a confirmation, and leaves its two files with no
    // content.
    focus(form->Memo_MSG);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("\"ligne1\" ajouté à la liste")});
    EXPECT_EQ(folder.read(QStringLiteral("ligne1.MSGX")), QByteArray());
    EXPECT_EQ(folder.read(QStringLiteral("ligne1.SIGNX")), QByteArray());
    // Saving the settings writes each subject followed by CR LF, with the new one last.
    form->INI_SAVE->trigger();
    EXPECT_EQ(folder.read(QStringLiteral("OBJETS.TXT")),
              QByteArray("Réunion\r\nRelance\r\nligne1\r\n"));
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
        EXPECT_FALSE(name.contains(u'\n')) << name.toStdString();
    dialogs.messages.clear();

    // The search box, text dropped then pasted: the key searched is the first line.
    focus(form->Edit1);
    QMimeData dragged;
    // A dragged text with CR LF keeps only Paie, which selects the second address line, index 1.
    dragged.setText(QStringLiteral("Paie\r\nSud"));
    const QPoint at = form->Edit1->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Edit1, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Edit1, &dropped);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("Paie"));
    EXPECT_EQ(addresses()->itemIndex(), 1);
    form->Edit1->selectAll();
    // A paragraph separator also cuts the text, and lowercase zoé still finds Zoé Est at index 2.
    paste(form->Edit1, QStringLiteral("zoé\u2029Est"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("zoé"));
    EXPECT_EQ(addresses()->itemIndex(), 2);

    // The input dialogs, as the user meets them.
    dialogs.realInputDialogs = true;
    QString field;
    const auto pasteThenOk = [&](const QString &text) {
        // Pastes into the dialog's line edit, records what the field kept, then presses Return.
        whenDialogOpens([&field, text, this](QWidget *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>();
            edit->selectAll();
            paste(edit, text);
            field = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    focus(addresses());
    pasteThenOk(QStringLiteral("paie\r\nSud"));
    // Ctrl+F opens the search dialog; the pasted search is cut to paie, which finds index 1.
    QTest::keyClick(addresses(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(field, QStringLiteral("paie"));
    EXPECT_EQ(addresses()->itemIndex(), 1);

    pasteThenOk(QStringLiteral("Paie Nord <paie@exemple.test>\u2028Zoé"));
    form->activateWindow();
    focus(addresses());
    // F2 edits the selected line, index 1. The replacement is cut at its line separator, and the
    // address file is rewritten with it in place of Paie Sud.
    QTest::keyClick(addresses(), Qt::Key_F2);
    EXPECT_EQ(field, QStringLiteral("Paie Nord <paie@exemple.test>"));
    EXPECT_EQ(QString::fromUtf8(folder.read(QStringLiteral("EMAILS.TXT"))),
              QStringLiteral("Achats Nord <achats@exemple.test>\r\n"
                             "Paie Nord <paie@exemple.test>\r\n"
                             "Zoé Est <zoe@exemple.test>\r\n"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GesturesTest, aSubjectOrLineReadFromAFileIsShownWholeInTheFields)
{
    form.reset();
    // The first line holds a line separator, yet the whole text is expected as one subject. The
    // message file name therefore keeps the separator too.
    folder.write(QStringLiteral("OBJETS.TXT"), "Un\xE2\x80\xA8"
                                               "deux\r\n");
    start();
    EXPECT_EQ(form->ComboObjet->text(), QStringLiteral("Un\u2028deux"));
    EXPECT_EQ(FILES.Msg, QStringLiteral("Un\u2028deux.MSGX"));
}

using PlainTextTest = WindowTest;

TEST_F(PlainTextTest, aTagInAnErrorOrASubjectIsShownAsTyped)
{
    // The first field of the stored geometry is the tagged text before the first colon, which is
    // not an integer. The error quotes it literally in a plain-text box.
    WriteIniString(QStringLiteral("quorvane"), QStringLiteral("Form1"),
                   QStringLiteral("<b>BIG</b><br>x:1:2:3"));
    start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().text,
              QStringLiteral("''<b>BIG</b><br>x'' n'est pas une valeur entière valide."));
    EXPECT_EQ(dialogs.messages.front().textFormat, Qt::PlainText);

    QLineEdit *box = form->ComboObjet->editField();
    focus(box);
    // A subject typed with a tag is confirmed, as plain text, when the focus leaves the box.
    QTest::keyClicks(box, QStringLiteral("<b>Devis"));
    focus(form->Edit1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("\"<b>Devis\" ajouté à la liste"));
    EXPECT_EQ(dialogs.messages.back().textFormat, Qt::PlainText);
}
