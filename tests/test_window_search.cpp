/*
 * Checks the search box above the address list, the Suivant button that steps to the next match,
 * Esc, and the Ctrl+F name search on the list itself. The list's tag works as the search position.
 * A change in the box searches from the top and leaves the tag at the index of the line it found.
 * Tab or Suivant searches after that index. When nothing more matches, the tag stays at 3, the
 * line count, and no line is selected. TearDown compares the panel caption and the send-button
 * text with the baseline from SetUp or rememberRecipient, so a test fails if a search alone
 * changed the recipient.
 */
#include "platform/core/program_path.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/simple_combo_box.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QTest>

#include <optional>

namespace {

class SearchTest : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        list()->setText(QStringLiteral("Achats Nord <achats.nord@example.org>\r\n"
                                       "Paie Sud <paie.sud@example.org>\r\n"
                                       "Achats Sud <achats.sud@example.org>\r\n"));
        // The baseline is taken after the list is filled, so the setup itself does not count as a
        // change.
        rememberRecipient();
    }

    // No search may make the line it finds the recipient: only a click does.
    void TearDown() override
    {
        // A search may move the selection, but the caption and the send-button text must stay at
        // the baseline.
        EXPECT_EQ(form->panel_emails->caption(), m_caption);
        EXPECT_EQ(form->btn_SEND->text(), m_sendText);
        WindowTest::TearDown();
    }

    void rememberRecipient()
    {
        m_caption = form->panel_emails->caption();
        m_sendText = form->btn_SEND->text();
    }

    CheckListBox *list() const { return form->JvCheckListBox1; }

    void type(const QString &text) { QTest::keyClicks(form->Edit1, text); }

    void clickLine(int index)
    {
        // The row's visual rectangle gives a point on the viewport. The click then goes through
        // the view's normal mouse handling, as a user's click would.
        const QRect line = list()->visualRect(list()->model()->index(index, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, line.center());
    }

private:
    QString m_caption;
    QString m_sendText;
};

TEST_F(SearchTest, everyChangeSearchesFromTheTop_andTabStepsToTheNextMatch)
{
    focus(form->Edit1);
    for (const QString &letter : {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("h")}) {
        type(letter);
        EXPECT_EQ(list()->itemIndex(), 0) << letter.toStdString();
        EXPECT_EQ(list()->tag(), 0);
    }
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_EQ(list()->itemIndex(), 2);
    EXPECT_EQ(list()->tag(), 2);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("ach"));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);

    type(QStringLiteral("a"));
    EXPECT_EQ(list()->itemIndex(), 0);
    EXPECT_EQ(list()->tag(), 0);

    // After the last match the position stays past the end and no line is selected.
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_EQ(list()->tag(), 3);
    EXPECT_EQ(list()->itemIndex(), -1);
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_EQ(list()->tag(), 3);
    EXPECT_EQ(list()->itemIndex(), -1);

    // "achax" matches no line, so the search from the top fails too. It leaves the same
    // past-the-end state and shows no message box.
    type(QStringLiteral("x"));
    EXPECT_EQ(list()->tag(), 3);
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SearchTest, emptyingTheBoxKeepsTheSelection_andSuivantThenMatchesNothing)
{
    focus(form->Edit1);
    type(QStringLiteral("sud"));
    EXPECT_EQ(list()->itemIndex(), 1);
    QTest::keySequence(form->Edit1, QKeySequence::SelectAll);
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_EQ(list()->itemIndex(), 1);
    EXPECT_EQ(list()->tag(), 0);

    QTest::mouseClick(form->btn_NEXT, Qt::LeftButton);
    // With an empty box, Suivant matches nothing and puts the tag past the end.
    EXPECT_EQ(list()->tag(), 3);
    EXPECT_EQ(list()->itemIndex(), -1);

    // Esc resets the position even when the box is already empty.
    QTest::keyClick(form->btn_NEXT, Qt::Key_Escape);
    EXPECT_EQ(list()->tag(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

TEST_F(SearchTest, clickingALineDoesNotMoveTheSearchPosition)
{
    focus(form->Edit1);
    type(QStringLiteral("achats"));
    ASSERT_EQ(list()->tag(), 0);
    clickLine(2);
    ASSERT_EQ(list()->itemIndex(), 2);
    EXPECT_EQ(list()->tag(), 0);
    // This click changed the recipient on purpose, so the baseline that TearDown checks is taken
    // again.
    rememberRecipient();

    QTest::mouseClick(form->btn_NEXT, Qt::LeftButton);
    EXPECT_EQ(list()->itemIndex(), 2);
    EXPECT_EQ(list()->tag(), 2);
}

TEST_F(SearchTest, escInTheMessageEditorResetsTheSearchAndLeavesTheMessage)
{
    focus(form->Edit1);
    type(QStringLiteral("ach"));
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    ASSERT_EQ(list()->tag(), 2);
    focus(form->Memo_MSG);
    QTest::keyClicks(form->Memo_MSG, QStringLiteral("Bonjour"));

    // Esc clears the box, the selection and the tag, and sends the focus back to the search box.
    // The message text is left alone.
    QTest::keyClick(form->Memo_MSG, Qt::Key_Escape);
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_EQ(list()->tag(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    EXPECT_EQ(form->Memo_MSG->text(), QStringLiteral("Bonjour"));
}

TEST_F(SearchTest, escWhileTypingASubjectLeavesTheSubjectBox)
{
    focus(form->Edit1);
    type(QStringLiteral("paie"));
    QWidget *subjectField = form->ComboObjet->editField();
    focus(subjectField);
    QTest::keyClicks(subjectField, QStringLiteral("Devis"));

    QTest::keyClick(subjectField, Qt::Key_Escape);
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_EQ(list()->tag(), 0);
    // Leaving the box added and loaded the subject, which sends the focus to the message.
    EXPECT_TRUE(form->ComboObjet->items().contains(QStringLiteral("Devis")));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("\"Devis\" ajouté à la liste")});
    EXPECT_EQ(QApplication::focusWidget(), form->Memo_MSG);
}

TEST_F(SearchTest, ctrlFOnTheListSelectsTheFirstLineBeginningWithTheName)
{
    const struct
    {
        int selectedBefore;
        // A nullopt answer means the input box was cancelled. An index of -1 means that no line is
        // selected.
        std::optional<QString> answer;
        int selectedAfter;
        std::optional<QString> message;
    } cases[] = {
        {-1, QStringLiteral("pai"), 1, std::nullopt},
        {2, QStringLiteral("ACHATS"), 0, std::nullopt},
        // Found only further in a line is not found.
        {-1, QStringLiteral("sud"), -1, QStringLiteral("sud non trouvé")},
        {0, QStringLiteral("Zoé"), -1, QStringLiteral("Zoé non trouvé")},
        {2, std::nullopt, 2, std::nullopt},
        {-1, std::nullopt, -1, QStringLiteral(" non trouvé")},
        // The list's own prefix search finds the first line for an empty name.
        {-1, QString(), 0, std::nullopt},
    };
    focus(list());
    for (const auto &c : cases) {
        // Each case's failures are labelled with its answer, or with "(Annuler)" when the box was
        // cancelled.
        SCOPED_TRACE(c.answer.value_or(QStringLiteral("(Annuler)")).toStdString());
        list()->setItemIndex(c.selectedBefore);
        // The tag is set to 1 before each case and checked after it, which shows that Ctrl+F never
        // moves the box's search position.
        list()->setTag(1);
        dialogs.inputs.clear();
        dialogs.messages.clear();
        // Exactly one answer is queued, for the one input box that Ctrl+F opens.
        dialogs.inputAnswers = {c.answer};

        QTest::keySequence(list(), QKeySequence(Qt::CTRL | Qt::Key_F));
        ASSERT_EQ(dialogs.inputs.size(), 1u);
        EXPECT_EQ(dialogs.inputs[0].title, QStringLiteral("Rechercher"));
        EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("Entrez un nom"));
        // The input box always opens empty, whatever the list selection or the search box holds.
        EXPECT_EQ(dialogs.inputs[0].value, QString());
        EXPECT_EQ(list()->itemIndex(), c.selectedAfter);
        EXPECT_EQ(list()->tag(), 1);
        if (c.message) {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].text, *c.message);
            EXPECT_EQ(dialogs.messages[0].title, platform::applicationTitle());
            EXPECT_EQ(dialogs.messages[0].icon, platform::DialogIcon::None);
            EXPECT_FALSE(dialogs.messages[0].withCancel);
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
    // Ctrl+F on the list never writes into the search box.
    EXPECT_EQ(form->Edit1->text(), QString());
}

TEST_F(SearchTest, ctrlFInTheSearchBoxDoesNothing)
{
    focus(form->Edit1);
    type(QStringLiteral("paie"));
    QTest::keySequence(form->Edit1, QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("paie"));
    EXPECT_EQ(list()->itemIndex(), 1);
}

} // namespace
