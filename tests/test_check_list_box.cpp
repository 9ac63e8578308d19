/*
 * Tests CheckListBox by sending real mouse and key events to a shown widget. It checks which user
 * actions raise itemClicked and itemDoubleClicked, and that changes made by code raise neither.
 * Before each test the fixture fills a three-line list, shows and focuses it, and waits for the
 * window to be exposed, so that row rectangles and style hit areas are valid. Other tests check
 * how ticks and selection survive editing, deleting, sorting and removing ticked lines. They also
 * check that loading and saving return the same bytes, or throw EFOpenError or EFCreateError and
 * leave the list untouched.
 */
#include "platform/core/errors.h"
#include "platform/gui/check_list_box.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("Ligne %1 <l%1@example.org>").arg(i, 4, 10, QChar(u'0'));
    return lines;
}

class CheckListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.resize(240, 160);
        // The trailing line break adds no fourth line; a later test expects a count of 3.
        box.setText(QStringLiteral("Achats Nord\r\nPaie Sud\r\nAchats Sud\r\n"));
        box.show();
        box.setFocus();
        // Row and style geometry only make sense once the window is exposed; a failed wait aborts
        // the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    QPoint lineCentre(int index) const
    {
        // The point is in viewport coordinates, which click() expects.
        return box.visualRect(box.model()->index(index, 0)).center();
    }

    QPoint tickBoxCentre(int index) const
    {
        // Asks the widget's own style where it draws the check indicator for a checkable row with
        // text, so the click lands on the tick box and not on the text.
        QStyleOptionViewItem option;
        option.initFrom(&box);
        option.rect = box.visualRect(box.model()->index(index, 0));
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        return box.style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &box)
            .center();
    }

    void click(QPoint at, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton)
    {
        // Item views take mouse input on their viewport, so the event goes there.
        QTest::mouseClick(box.viewport(), button, modifiers, at);
    }

    // Through the window system, which makes the second press a double click.
    void doubleClick(QPoint at)
    {
        // The window handle belongs to the top-level box, so the viewport point is mapped into box
        // coordinates first.
        QTest::mouseDClick(box.windowHandle(), Qt::LeftButton, {}, box.viewport()->mapTo(&box, at));
    }

    // Returns the row under the viewport's top-left corner, which is the first row scrolled into
    // view, or -1 when there is none.
    int firstVisibleRow() const { return box.indexAt(QPoint(0, 0)).row(); }

    CheckListBox box;
    // Members are built in declaration order, so the spies attach after box exists and every test
    // starts from zero counts.
    QSignalSpy clicked{&box, &CheckListBox::itemClicked};
    QSignalSpy doubleClicked{&box, &CheckListBox::itemDoubleClicked};
};

TEST_F(CheckListBoxTest, mouseClickOnLine_selectsItAndRaisesItemClickedEachTime)
{
    click(lineCentre(1));
    EXPECT_EQ(box.itemIndex(), 1);
    EXPECT_EQ(clicked.count(), 1);

    click(lineCentre(1));
    EXPECT_EQ(box.itemIndex(), 1);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(CheckListBoxTest, clicksThatSelectNoLine_raiseNothingAndKeepTheSelection)
{
    box.setItemIndex(1);

    // In a 160-pixel-high box, this point lies below the third line.
    click(QPoint(5, box.viewport()->height() - 2)); // below the last line
    click(lineCentre(1), Qt::ControlModifier);
    // A right click selects nothing and raises nothing.
    click(lineCentre(2), {}, Qt::RightButton);

    EXPECT_EQ(box.itemIndex(), 1);
    EXPECT_EQ(clicked.count(), 1); // the Ctrl+click on the selected line only
}

TEST_F(CheckListBoxTest, navigationKeys_raiseItemClickedWhenTheSelectionMoves)
{
    QTest::keyClick(&box, Qt::Key_Down); // from no selection: the first line
    EXPECT_EQ(box.itemIndex(), 0);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.itemIndex(), 1);
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(box.itemIndex(), 2);
    // Each Down, Down and End moved the selection, hence three.
    EXPECT_EQ(clicked.count(), 3);

    QTest::keyClick(&box, Qt::Key_Down); // already on the last line
    EXPECT_EQ(clicked.count(), 3);
    QTest::keyClick(&box, Qt::Key_Home);
    EXPECT_EQ(box.itemIndex(), 0);
    // Home moved the selection from 2 to 0, so the count becomes four.
    EXPECT_EQ(clicked.count(), 4);
}

TEST_F(CheckListBoxTest, changesByCode_neverRaiseItemClicked)
{
    // Gives loadFromFile a readable three-line file so the load succeeds.
    ProgramFolder folder;
    folder.write("list.txt", "Un\r\nDeux\r\nTrois\r\n");

    box.setItemIndex(1);
    box.setItem(1, QStringLiteral("Paie Centre"));
    box.deleteSelected();
    box.sortOnce();
    box.setText(QStringLiteral("Un\r\nDeux\r\n"));
    box.setItemIndex(0);
    box.loadFromFile(folder.file("list.txt"));
    box.setItemIndex(2);
    box.removeItem(0);

    // Every call above selects, edits, deletes, sorts or reloads, yet none may count as a user
    // click.
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(doubleClicked.count(), 0);
}

TEST_F(CheckListBoxTest, doubleClickOnLine_raisesItemClickedThenItemDoubleClicked)
{
    // The first press of a double click also selects the row, so itemClicked comes once, before
    // itemDoubleClicked.
    doubleClick(lineCentre(2));

    EXPECT_EQ(box.itemIndex(), 2);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST_F(CheckListBoxTest, tickBox_togglesByClickAndBySpaceOnTheSelectedLine)
{
    // A click on the tick box ticks the row without selecting it or raising itemClicked.
    click(tickBoxCentre(2));
    EXPECT_TRUE(box.isChecked(2));
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(clicked.count(), 0);

    box.setItemIndex(0);
    doubleClick(tickBoxCentre(0)); // ticks and unticks the selected line
    EXPECT_FALSE(box.isChecked(0));
    EXPECT_EQ(doubleClicked.count(), 0);

    box.setItemIndex(1);
    // Space toggles only the selected line; the tick on row 2 from the first click must stay.
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.isChecked(1));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_FALSE(box.isChecked(1));
    EXPECT_TRUE(box.isChecked(2));
}

TEST_F(CheckListBoxTest, setItem_keepsTickAndSelectionWhileSetTextDropsBoth)
{
    box.setChecked(1, true);
    box.setItemIndex(1);

    box.setItem(1, QStringLiteral("Paie Sud <paie@example.org>"));
    EXPECT_EQ(box.item(1), QStringLiteral("Paie Sud <paie@example.org>"));
    EXPECT_TRUE(box.isChecked(1));
    EXPECT_EQ(box.itemIndex(), 1);

    // Setting the same text rebuilds the lines, which resets ticks and selection while the count
    // stays three.
    box.setText(box.text());
    EXPECT_EQ(box.count(), 3);
    EXPECT_FALSE(box.isChecked(1));
    EXPECT_EQ(box.itemIndex(), -1);
}

TEST_F(CheckListBoxTest, setItemIndex_outsideTheLinesSelectsNone)
{
    // Row 1 is selected first, so a call that does nothing would still leave 1 and fail the check.
    for (int index : {-1, 3, 100}) {
        box.setItemIndex(1);
        box.setItemIndex(index);
        EXPECT_EQ(box.itemIndex(), -1) << index;
    }
}

TEST_F(CheckListBoxTest, setItemIndex_scrollsTheLineIntoView)
{
    // A thousand lines are far taller than 160 pixels, so row 900 starts out of view.
    box.setText(numberedLines(1000).join(u'\n'));

    box.setItemIndex(900);

    EXPECT_TRUE(box.viewport()->rect().contains(lineCentre(900)));
}

// Holds one deleteSelected case: how many of a, b, c to load, the row selected before, the lines
// expected after, and the row then selected.
struct DeleteCase
{
    int lines;
    int selected;
    QStringList remaining;
    int selectedAfter;
};

class CheckListBoxDelete : public CheckListBoxTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(CheckListBoxDelete, deleteSelected_removesItAndSelectsTheLineBefore)
{
    const DeleteCase &c = GetParam();
    // mid takes the first c.lines names, for example only "a" when lines is 1.
    box.setText(QStringList({"a", "b", "c"}).mid(0, c.lines).join(u'\n'));
    box.setItemIndex(c.selected);

    box.deleteSelected();

    QStringList remaining;
    for (int i = 0; i < box.count(); ++i)
        remaining << box.item(i);
    EXPECT_EQ(remaining, c.remaining);
    EXPECT_EQ(box.itemIndex(), c.selectedAfter);
}

// Deleting c selects b and deleting b selects a. Deleting a has no line before it, so the new
// first line is selected. Deleting the only line leaves nothing selected, and with no selection
// nothing is removed.
INSTANTIATE_TEST_SUITE_P(Cases, CheckListBoxDelete,
                         ::testing::Values(DeleteCase{3, 2, {"a", "b"}, 1},
                                           DeleteCase{3, 1, {"a", "c"}, 0},
                                           DeleteCase{3, 0, {"b", "c"}, 0},
                                           DeleteCase{1, 0, {}, -1},
                                           DeleteCase{3, -1, {"a", "b", "c"}, -1}));

TEST_F(CheckListBoxTest, sortOnce_keepsRowNumbersWhileTicksFollowTheirLines)
{
    QStringList lines = numberedLines(60);
    // After reversing, row 0 holds "Ligne 0059", so the sort must carry its tick to row 59.
    std::reverse(lines.begin(), lines.end());
    box.setText(lines.join(u'\n'));
    box.setChecked(0, true); // "Ligne 0059"
    box.scrollTo(box.model()->index(20, 0), QAbstractItemView::PositionAtTop);
    box.setItemIndex(25);
    // Confirms the scroll took effect, so the later equality really shows the row number was kept.
    ASSERT_EQ(firstVisibleRow(), 20);

    box.sortOnce();

    // Zero-padding puts "Ligne 0000" first.
    EXPECT_EQ(box.item(0), numberedLines(1).first());
    EXPECT_EQ(box.itemIndex(), 25);
    EXPECT_EQ(firstVisibleRow(), 20);
    EXPECT_FALSE(box.isChecked(0));
    EXPECT_TRUE(box.isChecked(59));
}

TEST_F(CheckListBoxTest, removeChecked_keepsTheSelectedLineAndTheFirstVisibleRowNumber)
{
    const QStringList lines = numberedLines(60);
    box.setText(lines.join(u'\n'));
    // Ticks the even rows 0 to 58, thirty in all.
    for (int row = 0; row < 60; row += 2)
        box.setChecked(row, true);
    box.setItemIndex(25);
    box.scrollTo(box.model()->index(10, 0), QAbstractItemView::PositionAtTop);

    box.removeChecked();

    ASSERT_EQ(box.count(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(box.item(i), lines[2 * i + 1]);
    EXPECT_FALSE(box.isChecked(0));
    // Old row 25 is odd and stays, and the 13 even rows 0 to 24 above it go, so it becomes row 12.
    EXPECT_EQ(box.itemIndex(), 12);
    EXPECT_EQ(firstVisibleRow(), 10);

    box.setChecked(12, true);
    // Removing the selected line leaves no selection.
    box.removeChecked();
    EXPECT_EQ(box.itemIndex(), -1);
}

TEST_F(CheckListBoxTest, loadFromFileFailure_raisesOpenErrorAndKeepsTheList)
{
    ProgramFolder folder;
    box.setChecked(2, true);
    box.setItemIndex(1);

    // The file does not exist, so the load must throw.
    EXPECT_THROW(box.loadFromFile(folder.file("missing.txt")), EFOpenError);

    // Text, tick and selection all match their state before the failed load.
    EXPECT_EQ(box.text(), QStringLiteral("Achats Nord\r\nPaie Sud\r\nAchats Sud\r\n"));
    EXPECT_TRUE(box.isChecked(2));
    EXPECT_EQ(box.itemIndex(), 1);
}

class CheckListBoxRoundTrip : public CheckListBoxTest,
                              public ::testing::WithParamInterface<QByteArray>
{
};

TEST_P(CheckListBoxRoundTrip, loadThenSave_writesTheSameBytes)
{
    ProgramFolder folder;
    folder.write("in.txt", GetParam());
    // A successful load must clear this tick and selection.
    box.setChecked(0, true);
    box.setItemIndex(1);

    box.loadFromFile(folder.file("in.txt"));
    EXPECT_FALSE(box.isChecked(0));
    EXPECT_EQ(box.itemIndex(), -1);
    box.saveToFile(folder.file("out.txt"));

    // The saved file must hold exactly the bytes that were loaded.
    EXPECT_EQ(folder.read("out.txt"), GetParam());
}

// The third literal gives its length, 8, because it contains zero bytes that would otherwise end
// it early.
INSTANTIATE_TEST_SUITE_P(Encodings, CheckListBoxRoundTrip,
                         ::testing::Values(QByteArray("Caf\xE9 des amis <cafe@example.org>\r\n\xC9"
                                                      "cole \x80\r\n"),
                                           QByteArray("\xEF\xBB\xBF"
                                                      "Caf\xC3\xA9\r\n\r\n"),
                                           QByteArray("\xFF\xFE"
                                                      "a\0\r\0\n\0",
                                                      8)));

TEST_F(CheckListBoxTest, saveToFileFailure_raisesCreateError)
{
    ProgramFolder folder;

    // The subfolder missing is not created, so the file cannot be created and saving throws.
    EXPECT_THROW(box.saveToFile(folder.file("missing/list.txt")), EFCreateError);
}

} // namespace
