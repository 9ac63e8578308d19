/*
 * Tests ListSearchNext, ListFindPrefix and ComboAddNew against real CheckListBox and
 * SimpleComboBox widgets. ListSearchNext searches case-insensitively, accents included, for a
 * whole key within single lines from a start index. On a hit it selects the line; on any result it
 * stores that result in the tag, and it never emits itemClicked. ListFindPrefix returns the first
 * line that begins with a prefix and touches neither the selection nor the tag. ComboAddNew
 * appends a text not already there under ASCII-only case folding and can announce it in an
 * information box that DialogRecorder catches.
 */
#include "support/vx32_LISTES.h"

#include "platform/gui/check_list_box.h"
#include "platform/gui/simple_combo_box.h"
#include "test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Every line, the last included, ends with CR LF; an empty list gives empty text and so an empty
// box.
QString linesOf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

TEST(ListSearchNext, stopsAtTheFirstContainingLineFromTheStart_selectsItAndStoresItInTag)
{
    const QStringList nordPaie = {QStringLiteral("Achats Nord"), QStringLiteral("Paie Sud")};
    // expected is the index of the hit, or the line count on a miss: with nordPaie a miss gives 2,
    // and that stays 2 even when the search starts at 3. selectedAfter shows that a miss keeps the
    // old selection.
    const struct
    {
        QStringList lines;
        QString text;
        int start;
        int selectedBefore;
        int expected;
        int selectedAfter;
    } cases[] = {
        {nordPaie, QStringLiteral("ach"), 0, -1, 0, 0},
        // From line 1 only Paie Sud is examined: a miss leaves the selection alone.
        {nordPaie, QStringLiteral("ach"), 1, 0, 2, 0},
        {nordPaie, QStringLiteral("nord"), 0, -1, 0, 0},
        {nordPaie, QStringLiteral("SUD"), 0, 0, 1, 1},
        {{QStringLiteral("Achats Nord"), QStringLiteral("Paie Sud"), QStringLiteral("Achats Sud")},
         QStringLiteral("achats"),
         1,
         -1,
         2,
         2},
        {{QStringLiteral("Mairie"), QStringLiteral("ÉCOLE DU PARC")},
         QStringLiteral("école"),
         0,
         -1,
         1,
         1},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QString(), 0, -1, 3, -1},
        // The key is taken whole: its blank must be found too.
        {nordPaie, QStringLiteral("s n"), 0, -1, 0, 0},
        // A key never runs from one line into the next.
        {nordPaie, QStringLiteral("dpa"), 0, 1, 2, 1},
        // Past the last line nothing is examined; the line count is kept, as after a miss.
        {nordPaie, QStringLiteral("ach"), 2, 1, 2, 1},
        {nordPaie, QStringLiteral("ach"), 3, 1, 2, 1},
        {{}, QStringLiteral("ach"), 0, -1, 0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " from " + std::to_string(c.start));
        CheckListBox list;
        list.setText(linesOf(c.lines));
        list.setItemIndex(c.selectedBefore);
        // The tag starts at 99 so that the test shows it is overwritten with the result even after
        // a miss.
        list.setTag(99);
        // Selecting by code must not look like a user's click.
        QSignalSpy clicked(&list, &CheckListBox::itemClicked);
        EXPECT_EQ(ListSearchNext(&list, c.text, c.start), c.expected);
        EXPECT_EQ(list.tag(), c.expected);
        EXPECT_EQ(list.itemIndex(), c.selectedAfter);
        EXPECT_EQ(clicked.count(), 0);
    }
}

TEST(ListFindPrefix, firstLineBeginningWithThePrefixIgnoringCase_selectsNothing)
{
    // "Service Paie" contains "Paie" without starting with it, which tells a prefix apart from a
    // mere match.
    CheckListBox list;
    list.setText(linesOf(
        {QStringLiteral("Service Paie"), QStringLiteral("Paie Sud"), QStringLiteral("paie nord")}));
    const struct
    {
        QString prefix;
        int expected;
    } cases[] = {
        {QStringLiteral("pa"), 1},
        {QStringLiteral("PAIE N"), 2},
        {QStringLiteral("sud"), -1},
        {QStringLiteral("Service Paie et plus"), -1},
        {QString(), 0},
    };
    // Repeating every case under three selections shows that the result does not depend on the
    // selection and that neither the selection nor the tag moves.
    for (int selected : {-1, 0, 2}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.prefix.toStdString());
            list.setItemIndex(selected);
            list.setTag(7);
            EXPECT_EQ(ListFindPrefix(&list, c.prefix), c.expected);
            EXPECT_EQ(list.itemIndex(), selected);
            EXPECT_EQ(list.tag(), 7);
        }
    }
    CheckListBox empty;
    EXPECT_EQ(ListFindPrefix(&empty, QString()), -1);
}

TEST(ComboAddNew, addsATextNotYetThereComparingAsciiLettersOnly)
{
    // Only ASCII letters fold: "OFFRE" blocks "offre", but "RÉUNION" does not block "réunion".
    // Spaces count, so "Offre " and " offre" are new texts.
    const struct
    {
        QStringList items;
        QString boxText;
        QString newText;
        bool added;
    } cases[] = {
        {{QStringLiteral("OFFRE")}, QString(), QStringLiteral("offre"), false},
        {{QStringLiteral("RÉUNION")}, QString(), QStringLiteral("réunion"), true},
        {{QStringLiteral("Offre")}, QString(), QStringLiteral("Offre "), true},
        {{QStringLiteral("Offre")}, QString(), QStringLiteral(" offre"), true},
        // An empty text means the box's own text.
        {{QStringLiteral("Offre")}, QStringLiteral("Devis"), QString(), true},
        {{QStringLiteral("Devis")}, QStringLiteral("DEVIS"), QString(), false},
        {{QStringLiteral("Offre")}, QString(), QString(), false},
        {{}, QStringLiteral("Relance"), QStringLiteral("Offre"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.newText.toStdString() + "|" + c.boxText.toStdString());
        DialogRecorder dialogs;
        SimpleComboBox combo;
        for (const QString &item : c.items)
            combo.addItem(item);
        combo.setText(c.boxText);
        // An empty newText stands for the box's own text, and an empty box text with no newText
        // adds nothing.
        const QString text = c.newText.isEmpty() ? c.boxText : c.newText;
        EXPECT_EQ(ComboAddNew(&combo, c.newText, true), c.added);
        // An added text goes at the end, exactly as given.
        EXPECT_EQ(combo.items(), c.added ? c.items + QStringList{text} : c.items);
        if (c.added) {
            // A single box is expected, titled "Informations", with an information icon and no
            // cancel button.
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].text,
                      u'"' + text + QStringLiteral("\" ajouté à la liste"));
            EXPECT_EQ(dialogs.messages[0].icon, platform::DialogIcon::Information);
            EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Informations"));
            EXPECT_FALSE(dialogs.messages[0].withCancel);
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

// When notify is false nothing is shown. The text "Remise %1 %s %%" must appear in both the list
// and the message exactly as given, with no placeholder filled in.
TEST(ComboAddNew, withoutNotifyAddsSilently_andAnnouncesPlaceholdersLiterally)
{
    DialogRecorder dialogs;
    SimpleComboBox combo;
    EXPECT_TRUE(ComboAddNew(&combo, QStringLiteral("Offre"), false));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(ComboAddNew(&combo, QStringLiteral("Remise %1 %s %%"), true));
    EXPECT_EQ(combo.items(),
              (QStringList{QStringLiteral("Offre"), QStringLiteral("Remise %1 %s %%")}));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("\"Remise %1 %s %%\" ajouté à la liste")});
}

} // namespace
