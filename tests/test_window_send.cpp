/*
 * Checks the send command: the order of its warnings, the exact confirmation text, the mailto link
 * recorded by xdgOpen, and that the send button and a double click on a line lead to the same
 * confirmation. SendTest fills every field a send reads: two list lines, a recipient address as
 * the address panel's caption, a subject, a two-line message and a signature. Each test then
 * clears only the field whose warning it wants to see.
 */
#include "platform/gui/check_list_box.h"
#include "recording_xdg_open.h"
#include "window_fixture.h"

#include <QDir>
#include <QTest>

namespace {
// Shown when no list line is selected. emptyMessage is shown when the recipient caption or the
// subject is empty.
const QString noRecipient = QStringLiteral("Vous devez sélectionner un destinataire = liste EMAIL");
const QString emptyMessage =
    QStringLiteral("Le message est vide ou n'a pas de destinaire ou d'objet");
} // namespace

class SendTest : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        form->JvCheckListBox1->setText(QStringLiteral("Ligne A\r\nLigne B\r\n"));
        // The link is built from this caption, not from the selected line's text "Ligne A".
        form->panel_emails->setCaption(QStringLiteral("contact@exemple.test"));
        form->ComboObjet->setText(QStringLiteral("Réunion"));
        form->Memo_MSG->setText(QStringLiteral("Bonjour\r\nA bientôt"));
        form->Memo_SIGN->setText(QStringLiteral("Cordialement"));
    }
    RecordingXdgOpen xdgOpen;
};

TEST_F(SendTest, noSelectedLineWarnsFirstWhateverElseIsFilled)
{
    // The subject is empty too, but with no line selected the recipient warning comes first and is
    // the only box shown.
    form->JvCheckListBox1->setItemIndex(-1);
    form->ComboObjet->setText(QString());
    form->MAILTO->trigger();
    ASSERT_EQ(dialogs.messageTexts(), QStringList{noRecipient});
    EXPECT_EQ(dialogs.messages.front().title, QStringLiteral("Avertissement"));
    EXPECT_FALSE(dialogs.messages.front().withCancel);
    // waitForCall(300) gives the command time to start the opener, and it must still see no call.
    EXPECT_FALSE(xdgOpen.waitForCall(300));
}

TEST_F(SendTest, emptyRecipientOrSubjectWarns)
{
    form->JvCheckListBox1->setItemIndex(1);
    form->ComboObjet->setText(QString());
    form->MAILTO->trigger();
    form->ComboObjet->setText(QStringLiteral("Réunion"));
    // The first trigger above had an empty subject. This second one has an empty recipient
    // caption, and each gets the same warning.
    form->panel_emails->setCaption(QString());
    form->MAILTO->trigger();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{emptyMessage, emptyMessage}));
    EXPECT_FALSE(xdgOpen.waitForCall(300));
}

TEST_F(SendTest, confirmedSendHandsTheExactLinkAndSavesNothing)
{
    form->JvCheckListBox1->setItemIndex(0);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    form->MAILTO->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().title, QStringLiteral("Confirmer"));
    EXPECT_TRUE(dialogs.messages.front().withCancel);
    EXPECT_EQ(
        dialogs.messages.front().text,
        QStringLiteral("Envoyer  \r\n\r\nRéunion\r\n\r\nà : \r\n\r\ncontact@exemple.test\r\n\r\n") +
            QString(40, u'-'));
    ASSERT_TRUE(xdgOpen.waitForCall());
    EXPECT_EQ(QString::fromUtf8(xdgOpen.argument()),
              QStringLiteral("mailto:contact@exemple.test?SUBJECT=Réunion&BODY=Bonjour&BODY=A "
                             "bientôt&BODY=&BODY=&BODY=Cordialement"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    EXPECT_EQ(form->JvCheckListBox1->itemIndex(), 0);
}

TEST_F(SendTest, declinedSendHandsNothing)
{
    form->JvCheckListBox1->setItemIndex(0);
    dialogs.messageAnswers = {false};
    form->MAILTO->trigger();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(xdgOpen.waitForCall(300));
}

TEST_F(SendTest, sendButtonAndDoubleClickSendAlike)
{
    // Both queued answers are false, so no confirmation that the test reaches goes through to a
    // send.
    dialogs.messageAnswers = {false, false};
    QTest::mouseClick(form->btn_SEND, Qt::LeftButton);
    // SetUp selects no line, so the button gives the recipient warning.
    EXPECT_EQ(dialogs.messageTexts(), QStringList{noRecipient});
    dialogs.messages.clear();
    CheckListBox *list = form->JvCheckListBox1;
    const QPoint line = list->visualRect(list->model()->index(1, 0)).center();
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, line);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Confirmer"));
}
