/*
 * Drives the main window with simulated key presses to check which keys move the focus, insert
 * text, start a send, run the address-list commands, or save and close. Before each test,
 * KeyboardTest loads two lines into the address list, selects the first and gives the subject box
 * a text, so the send and list commands have something to act on. Each test focuses a control,
 * sends keys through QTest, and then reads the focused widget, the controls' texts,
 * triggered-signal counts or the message boxes recorded in dialogs.
 */
#include "platform/gui/check_list_box.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

class KeyboardTest : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        form->JvCheckListBox1->setText(QStringLiteral("Ligne A\r\nLigne B\r\n"));
        form->JvCheckListBox1->setItemIndex(0);
        form->ComboObjet->setText(QStringLiteral("Réunion"));
    }
};

TEST_F(KeyboardTest, tabAndArrowsNeverMoveTheFocusBetweenControls)
{
    // The subject box comes last: leaving it loads its subject, which moves the focus.
    QWidget *controls[] = {form->JvCheckListBox1, form->btn_NEXT, form->btn_SEND, form->Edit1,
                           form->ComboObjet->editField()};
    for (QWidget *control : controls) {
        focus(control);
        // All six keys are pressed in turn on the same control without focusing it again. So a key
        // that moved the focus away also makes the later checks for that control fail, and the
        // streamed object name says which control it was.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                            Qt::Key_Right}) {
            QTest::keyClick(control, key);
            EXPECT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
        }
    }
    // A key that opened any box, such as the send confirmation, would be recorded here and fail
    // the test.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KeyboardTest, tabInsertsNoCharacter)
{
    focus(form->Edit1);
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    // Edit1 starts empty here, so an inserted tab character would show as a non-empty text.
    EXPECT_EQ(form->Edit1->text(), QString());
    focus(form->ComboObjet->editField());
    QTest::keyClick(form->ComboObjet->editField(), Qt::Key_Tab);
    EXPECT_EQ(form->ComboObjet->text(), QStringLiteral("Réunion"));
}

TEST_F(KeyboardTest, enterNeverSendsButSpaceOnTheSendButtonDoes)
{
    // The one queued false answers the confirmation that the Space press raises, so the test never
    // goes on to a real send.
    dialogs.messageAnswers = {false};
    for (QWidget *control :
         std::initializer_list<QWidget *>{form->btn_SEND, form->Edit1, form->JvCheckListBox1}) {
        focus(control);
        QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClick(control, Qt::Key_Enter);
    }
    // Neither Return nor Enter may raise the confirmation, not even on the send button itself.
    EXPECT_TRUE(dialogs.messages.empty());
    focus(form->btn_SEND);
    QTest::keyClick(form->btn_SEND, Qt::Key_Space);
    // Space clicks the focused button. That shows exactly one box, the confirmation asked before
    // sending.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().title, QStringLiteral("Confirmer"));
}

TEST_F(KeyboardTest, enterStillBreaksALineInTheEditors)
{
    focus(form->Memo_MSG);
    QTest::keyClicks(form->Memo_MSG, QStringLiteral("a"));
    QTest::keyClick(form->Memo_MSG, Qt::Key_Return);
    QTest::keyClicks(form->Memo_MSG, QStringLiteral("b"));
    // The memo joins its lines with CRLF, so one Return between "a" and "b" reads back as
    // "a\r\nb".
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("a\r\nb"));
}

TEST_F(KeyboardTest, addressListShortcutsActOnlyWhileItHasTheFocus)
{
    const struct
    {
        QAction *command;
        QKeySequence keys;
    } shortcuts[] = {
        {form->mnu_EMAILS_edit, QKeySequence(Qt::Key_F2)},
        {form->Raffraichir1, QKeySequence(Qt::Key_F5)},
        {form->Enregistrerlesmodifications1, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form->Rechercher1, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {form->MenuItem1, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {form->rier1, QKeySequence(Qt::CTRL | Qt::Key_T)},
    };
    // Answers no to any confirmation box that a triggered list command might show.
    dialogs.messageAnswers = {false};
    for (const auto &s : shortcuts) {
        // A new spy for each shortcut counts only this command's triggers. Its count must stay 0
        // after the key goes to the memo and become 1 after the key goes to the list.
        QSignalSpy runs(s.command, &QAction::triggered);
        focus(form->Memo_MSG);
        QTest::keySequence(form->Memo_MSG, s.keys);
        EXPECT_EQ(runs.count(), 0) << s.command->objectName().toStdString();
        focus(form->JvCheckListBox1);
        QTest::keySequence(form->JvCheckListBox1, s.keys);
        EXPECT_EQ(runs.count(), 1) << s.command->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, ctrlWSavesAndKeepsTheWindowOpenCtrlQCloses)
{
    QSignalSpy saves(form->INI_SAVE, &QAction::triggered);
    for (QWidget *control :
         std::initializer_list<QWidget *>{form->Memo_SIGN, form->Edit1, form->JvCheckListBox1}) {
        focus(control);
        // The same Ctrl+W is pressed on three different controls, so the save action must fire
        // from each of them, which gives the count of 3.
        QTest::keySequence(control, QKeySequence(Qt::CTRL | Qt::Key_W));
    }
    EXPECT_EQ(saves.count(), 3);
    EXPECT_TRUE(form->isVisible());
    focus(form->Memo_MSG);
    QTest::keySequence(form->Memo_MSG, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ctrl+Q from the message editor hides the window, while Ctrl+W above left it visible.
    EXPECT_FALSE(form->isVisible());
}
