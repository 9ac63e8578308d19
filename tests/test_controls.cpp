/*
 * Exercises the GUI controls through real Qt widgets and synthetic input. It covers the caption
 * panel's title bar, restore button and border sizing, and the simple combo box's completion,
 * arrow keys, clicks, focus and item file. It also covers the file list box's filtered listing and
 * selection signal, the memo's line breaks, encodings and size limits, and the file-drop helper on
 * a memo. Events go through QTest or QApplication::sendEvent, and QSignalSpy counts signals so
 * each test checks that a signal fires when a user action changes something and not for changes
 * made from code. ProgramFolder's write, read, file and path calls set up and inspect the files
 * used.
 */
#include "platform/core/errors.h"
#include "platform/gui/caption_panel.h"
#include "platform/gui/file_drop.h"
#include "platform/gui/file_list_box.h"
#include "platform/gui/memo.h"
#include "platform/gui/simple_combo_box.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shows the window and waits until it is active, so keyboard input and focus changes reach it; the
// ASSERT returns only from this helper, not from the calling test.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The restore button exists only after setRestoreButton(true); one left click on it must emit
// buttonClicked once, carrying capRestore.
TEST(CaptionPanel, restoreButtonClick_emitsCapRestore)
{
    CaptionPanel panel;
    EXPECT_EQ(panel.restoreButtonWidget(), nullptr);
    panel.setRestoreButton(true);
    panel.resize(200, 100);
    panel.show();
    QSignalSpy clicked(&panel, &CaptionPanel::buttonClicked);

    QTest::mouseClick(panel.restoreButtonWidget(), Qt::LeftButton);

    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<CaptionPanel::CaptionButton>(), CaptionPanel::capRestore);
}

// One layout case: the side the title bar sits on and the border, if any, that can be dragged to
// size the panel.
struct TitleCase
{
    CaptionPanel::TitleSide side;
    CaptionPanel::SizingEdge edge;
};

class CaptionPanelTitle : public ::testing::TestWithParam<TitleCase>
{
};

// The layout's content sits beside the title bar, never on it, and the bar is painted.
TEST_P(CaptionPanelTitle, layoutContent_adjoinsTitleBarWithoutCoveringIt)
{
    CaptionPanel panel;
    panel.setTitleSide(GetParam().side);
    panel.setSizingEdge(GetParam().edge);
    panel.setRestoreButton(true);
    panel.setTitleColor(QColor(0, 128, 0));
    auto *content = new QWidget;
    content->setAutoFillBackground(true);
    content->setPalette(QPalette(Qt::yellow));
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    panel.resize(300, 200);
    panel.show();
    const QImage image = panel.grab().toImage();

    const QRect area = content->geometry();
    ASSERT_FALSE(area.isEmpty());
    // Takes a pixel 3 pixels outside the content: above its centre when the title is on top, right
    // of its bottom-right corner when the title is on the right. That pixel must show the green
    // title colour, while the content's centre shows its yellow fill.
    const QPoint besideContent = GetParam().side == CaptionPanel::TitleTop
                                     ? QPoint(area.center().x(), area.top() - 3)
                                     : QPoint(area.right() + 3, area.bottom() - 3);
    EXPECT_EQ(image.pixelColor(besideContent), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(area.center()), QColor(Qt::yellow));
    // The restore button must lie inside the panel and clear of the content area.
    const QRect button = panel.restoreButtonWidget()->geometry();
    EXPECT_FALSE(button.intersects(area));
    EXPECT_TRUE(panel.rect().contains(button));
}

// Each title side is tried without sizing and with sizing on a border other than the title's own.
INSTANTIATE_TEST_SUITE_P(
    Sides, CaptionPanelTitle,
    ::testing::Values(TitleCase{CaptionPanel::TitleTop, CaptionPanel::NoSizing},
                      TitleCase{CaptionPanel::TitleTop, CaptionPanel::SizeRightBorder},
                      TitleCase{CaptionPanel::TitleRight, CaptionPanel::NoSizing},
                      TitleCase{CaptionPanel::TitleRight, CaptionPanel::SizeTopBorder}));

// expected holds the width for right-border cases and the height for top-border cases; the other
// dimension is unused.
struct DragCase
{
    CaptionPanel::SizingEdge edge;
    QPoint moveBy;
    QSize expected;
};

class CaptionPanelDrag : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(CaptionPanelDrag, draggingSizingBorder_asksForTheNewLengthWithinTheParent)
{
    QWidget parent;
    parent.resize(400, 300);
    auto *panel = new CaptionPanel(&parent);
    panel->setSizingEdge(GetParam().edge);
    // The panel starts 200 by 100 at y=100 inside a 400 by 300 parent; the grab point is 2 pixels
    // inside the right border or 1 pixel below the top.
    panel->setGeometry(0, 100, 200, 100);
    parent.show();
    const QPoint grab =
        GetParam().edge == CaptionPanel::SizeRightBorder ? QPoint(198, 50) : QPoint(100, 1);

    QTest::mousePress(panel, Qt::LeftButton, {}, grab);
    QTest::mouseMove(panel, grab + GetParam().moveBy);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, grab + GetParam().moveBy);

    // Right border moved 40 gives 200+40=240, moved -30 gives 170, and moved 1000 stops at the
    // parent's width, 400. Top border moved up 30 gives 100+30=130, down 20 gives 80, and up 1000
    // stops at the parent's height, 300. The new length must show in sizedLength and as the
    // maximum size on that axis.
    const QSize expected = GetParam().expected;
    if (GetParam().edge == CaptionPanel::SizeRightBorder) {
        EXPECT_EQ(panel->sizedLength(), expected.width());
        EXPECT_EQ(panel->maximumWidth(), expected.width());
    } else {
        EXPECT_EQ(panel->sizedLength(), expected.height());
        EXPECT_EQ(panel->maximumHeight(), expected.height());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CaptionPanelDrag,
    ::testing::Values(DragCase{CaptionPanel::SizeRightBorder, {40, 0}, {240, 0}},
                      DragCase{CaptionPanel::SizeRightBorder, {-30, 0}, {170, 0}},
                      DragCase{CaptionPanel::SizeRightBorder, {1000, 0}, {400, 0}},
                      DragCase{CaptionPanel::SizeTopBorder, {0, -30}, {0, 130}},
                      DragCase{CaptionPanel::SizeTopBorder, {0, 20}, {0, 80}},
                      DragCase{CaptionPanel::SizeTopBorder, {0, -1000}, {0, 300}}));

// With no sizing edge set, a press near the top and a drag are not taken as sizing, so the height
// limits stay at Qt's defaults, 0 and QWIDGETSIZE_MAX.
TEST(CaptionPanel, pressInsideWithoutSizingEdge_changesNoSize)
{
    CaptionPanel panel;
    panel.resize(200, 100);
    panel.show();
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(100, 1));
    QTest::mouseMove(&panel, QPoint(100, 40));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(panel.minimumHeight(), 0);
    EXPECT_EQ(panel.maximumHeight(), QWIDGETSIZE_MAX);
}

// Puts a combo box with three items and a line edit in one active window, so focus can move from
// the box to another control.
class ComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        combo = new SimpleComboBox;
        other = new QLineEdit;
        layout->addWidget(combo);
        layout->addWidget(other);
        for (const char *subject : {"Réunion", "Rappel", "Offre"})
            combo->addItem(QString::fromUtf8(subject));
        showActive(window);
    }

    QLineEdit *edit() const { return combo->editField(); }

    // Clicks the centre of the row's rectangle in the list view's viewport, where item views take
    // mouse input.
    void clickItem(int row)
    {
        QListView *list = combo->listField();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QWidget window;
    SimpleComboBox *combo = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(ComboBoxTest, typingBeginningOfItem_completesSelectsAndPicks)
{
    combo->setItemIndex(2);
    edit()->selectAll();
    QSignalSpy picked(combo, &SimpleComboBox::picked);

    // With all of "Offre" selected, typing r replaces it. The first item beginning with r
    // regardless of case is Réunion, so the text becomes the typed r plus the item's rest, that
    // rest is selected and item 0 is picked.
    QTest::keyClick(edit(), Qt::Key_R);
    EXPECT_EQ(combo->text(), QString::fromUtf8("réunion"));
    EXPECT_EQ(edit()->selectedText(), QString::fromUtf8("éunion"));
    EXPECT_EQ(combo->itemIndex(), 0);
    EXPECT_EQ(picked.count(), 1);

    // The next letter replaces the completed rest and moves on to the next match.
    QTest::keyClick(edit(), Qt::Key_A);
    EXPECT_EQ(combo->text(), "rappel");
    EXPECT_EQ(edit()->selectedText(), "ppel");
    EXPECT_EQ(combo->itemIndex(), 1);
    EXPECT_EQ(picked.count(), 2);

    // A letter that fits the same item again picks nothing new.
    QTest::keyClick(edit(), Qt::Key_P);
    EXPECT_EQ(combo->text(), "rappel");
    EXPECT_EQ(combo->itemIndex(), 1);
    EXPECT_EQ(picked.count(), 2);
}

// The caret is at the end of "Rappel" with nothing selected, so z and x are inserted as typed. No
// item begins with "Rappelzx", so the index drops to -1 without a picked signal.
TEST_F(ComboBoxTest, typingWhatNoItemBegins_typesNormallyAndSelectsNothing)
{
    combo->setItemIndex(1);
    edit()->end(false);
    QSignalSpy picked(combo, &SimpleComboBox::picked);

    QTest::keyClicks(edit(), "zx");

    EXPECT_EQ(combo->text(), "Rappelzx");
    EXPECT_FALSE(edit()->hasSelectedText());
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(picked.count(), 0);
}

TEST_F(ComboBoxTest, arrowKeys_pickEachStepAndStopAtTheEnds)
{
    QSignalSpy picked(combo, &SimpleComboBox::picked);
    struct Step
    {
        Qt::Key key;
        int index;
        int pickedCount;
    };
    // Starting with no item chosen, Down moves to 0, 1 and 2, then stays at 2; Up goes back to 1
    // and 0, then stays at 0. Each move puts the item's whole text in the field, selected, and
    // emits picked once; a press at either end changes nothing and emits nothing, as the unchanged
    // pickedCount shows.
    const Step steps[] = {{Qt::Key_Down, 0, 1}, {Qt::Key_Down, 1, 2}, {Qt::Key_Down, 2, 3},
                          {Qt::Key_Down, 2, 3}, {Qt::Key_Up, 1, 4},   {Qt::Key_Up, 0, 5},
                          {Qt::Key_Up, 0, 5}};
    for (const Step &step : steps) {
        QTest::keyClick(edit(), step.key);
        EXPECT_EQ(combo->itemIndex(), step.index);
        EXPECT_EQ(combo->text(), combo->item(step.index));
        EXPECT_EQ(edit()->selectedText(), combo->item(step.index));
        EXPECT_EQ(picked.count(), step.pickedCount);
    }
}

TEST_F(ComboBoxTest, clickingItem_picksItOnce)
{
    edit()->setFocus();
    QSignalSpy picked(combo, &SimpleComboBox::picked);
    QSignalSpy left(combo, &SimpleComboBox::left);

    clickItem(1);
    EXPECT_EQ(combo->itemIndex(), 1);
    EXPECT_EQ(combo->text(), "Rappel");
    EXPECT_EQ(picked.count(), 1);

    // A second click on the item already chosen must not emit picked again, and clicking in the
    // list must not count as focus leaving the box.
    clickItem(1);
    EXPECT_EQ(picked.count(), 1);
    // The focus stays in the box.
    EXPECT_TRUE(combo->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(left.count(), 0);
}

TEST_F(ComboBoxTest, settingFromCode_raisesNoEvent)
{
    QSignalSpy picked(combo, &SimpleComboBox::picked);
    QSignalSpy left(combo, &SimpleComboBox::left);

    // setItemIndex and setText from code emit neither picked nor left; setText keeps the item
    // index, and setItemIndex(-1) clears the index but keeps the text.
    combo->setItemIndex(1);
    EXPECT_EQ(combo->text(), "Rappel");
    combo->setText("Autre");
    EXPECT_EQ(combo->itemIndex(), 1);
    combo->setItemIndex(-1);
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(combo->text(), "Autre");

    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(left.count(), 0);
}

TEST_F(ComboBoxTest, backspace_removesSelectionOrCharacterAndSelectsNoItem)
{
    struct Case
    {
        void (*placeCaret)(QLineEdit *);
        QString expected;
    };
    // With "Offre" chosen each time, backspace empties all-selected text, removes the final e with
    // the caret at the end, and deletes nothing at the start; every case still drops the index to
    // -1 without picked.
    const Case cases[] = {
        {[](QLineEdit *field) { field->selectAll(); }, ""},
        {[](QLineEdit *field) { field->end(false); }, "Offr"},
        {[](QLineEdit *field) { field->home(false); }, "Offre"},
    };
    for (const Case &c : cases) {
        combo->setItemIndex(2);
        c.placeCaret(edit());
        // The spy is made inside the loop so each case counts only its own signals.
        QSignalSpy picked(combo, &SimpleComboBox::picked);

        QTest::keyClick(edit(), Qt::Key_Backspace);

        EXPECT_EQ(combo->text(), c.expected);
        EXPECT_EQ(combo->itemIndex(), -1);
        EXPECT_EQ(picked.count(), 0);
    }
}

TEST_F(ComboBoxTest, focusToAnotherControl_leavesTheBox)
{
    edit()->setFocus();
    QSignalSpy left(combo, &SimpleComboBox::left);

    // left fires once for a mouse click into the other field and again for focus moved there from
    // code, so it follows the focus change whatever the input.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(left.count(), 1);

    edit()->setFocus();
    other->setFocus();
    EXPECT_EQ(left.count(), 2);
}

TEST_F(ComboBoxTest, focusAskedForWhileLeaving_wins)
{
    auto *asked = new QLineEdit;
    window.layout()->addWidget(asked);
    asked->show();
    // A slot on left moves focus to a third field; that field must end up with focus, so the box
    // must not take it back or move it after emitting left.
    QObject::connect(combo, &SimpleComboBox::left, asked, [asked] { asked->setFocus(); });
    edit()->setFocus();

    other->setFocus();

    EXPECT_EQ(QApplication::focusWidget(), asked);
}

TEST_F(ComboBoxTest, anotherWindowBecomingActive_doesNotLeaveTheBox)
{
    edit()->setFocus();
    QSignalSpy left(combo, &SimpleComboBox::left);
    // Activating another window takes application focus away from the box, but this is not leaving
    // it. Once the first window is active again, focus is back in the box's edit field and left
    // never fired.
    QWidget dialog;
    auto *field = new QLineEdit(&dialog);
    field->setFocus();

    showActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), field);
    dialog.hide();
    showActive(window);

    EXPECT_EQ(QApplication::focusWidget(), edit());
    EXPECT_EQ(left.count(), 0);
}

TEST_F(ComboBoxTest, rightClickOnEditField_asksForTheBoxsOwnMenu)
{
    // With a custom context-menu policy on the box, a menu event sent to the inner edit field must
    // come out once as the box's own customContextMenuRequested.
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy asked(combo, &QWidget::customContextMenuRequested);

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                            edit()->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(edit(), &event);

    EXPECT_EQ(asked.count(), 1);
}

TEST_F(ComboBoxTest, deleteSelected_removesItemAndKeepsText)
{
    // With no item chosen deleteSelected removes nothing; with Rappel chosen it removes that item,
    // clears the index and leaves "Rappel" in the text field.
    combo->deleteSelected();
    EXPECT_EQ(combo->count(), 3);

    combo->setItemIndex(1);
    combo->deleteSelected();

    EXPECT_EQ(combo->items(), QStringList({QString::fromUtf8("Réunion"), "Offre"}));
    EXPECT_EQ(combo->itemIndex(), -1);
    EXPECT_EQ(combo->text(), "Rappel");
}

TEST(ComboBoxFile, itemsSaved_inTheEncodingOfTheFileRead)
{
    ProgramFolder folder;
    // The file starts with the UTF-8 byte-order mark and has CRLF breaks with no final break.
    // Saving keeps the mark, ends every item with CRLF (the last one too) and writes é in UTF-8.
    folder.write("OBJETS.TXT", "\xEF\xBB\xBF"
                               "Un\r\nDeux");
    SimpleComboBox combo;
    combo.loadItemsFromFile(folder.file("OBJETS.TXT"));
    combo.addItem(QString::fromUtf8("Trois é"));

    combo.saveItemsToFile(folder.file("OBJETS.TXT"));

    EXPECT_EQ(folder.read("OBJETS.TXT"), "\xEF\xBB\xBF"
                                         "Un\r\nDeux\r\nTrois \xC3\xA9\r\n");
}

TEST(ComboBoxFile, missingFile_raisesOpenErrorAndKeepsItems)
{
    ProgramFolder folder;
    SimpleComboBox combo;
    combo.addItem("Garde");
    // Loading a missing file raises EFOpenError and leaves the existing items as they were.
    EXPECT_THROW(combo.loadItemsFromFile(folder.file("absent.txt")), EFOpenError);
    EXPECT_EQ(combo.items(), QStringList{"Garde"});
}

class FileListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder holds matching names in three letter cases, a .txt file, a hidden name
        // starting with a dot and a directory named to match the mask; a new list is made for each
        // test.
        for (const char *name : {"b.signx", "Zed.Signx", "A.SIGNX", "c.txt", ".hidden.SIGNX"})
            folder.write(name, "x");
        QDir(folder.path()).mkdir("d.SIGNX");
        list = std::make_unique<FileListBox>();
        list->setMask("*.SIGNX");
    }

    void clickRow(int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row)
            result.append(list->item(row)->text());
        return result;
    }

    ProgramFolder folder;
    std::unique_ptr<FileListBox> list;
};

TEST_F(FileListTest, readListing_listsMatchingFilesAlphabeticallyFromItsDirectory)
{
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    // The current directory is set elsewhere first, to show that reading the listing makes the
    // listed folder current.
    QSignalSpy changed(list.get(), &FileListBox::changed);

    list->readListing();

    // Only regular, non-hidden files matching *.SIGNX in any case are listed, sorted without
    // regard to case. After a read nothing is selected, fileName is empty and changed has fired
    // once.
    EXPECT_EQ(names(), QStringList({"A.SIGNX", "b.signx", "Zed.Signx"}));
    EXPECT_EQ(QDir::currentPath(), folder.path());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->fileName(), "");
}

TEST_F(FileListTest, readListing_clearsSelectionAndSeesNewFiles)
{
    list->readListing();
    list->show();
    clickRow(0);
    // A file added after the first read must appear on re-reading, sorted between A.SIGNX and
    // b.signx. The earlier click's selection is dropped and changed fires once for the re-read.
    folder.write("a0.signx", "x");
    QSignalSpy changed(list.get(), &FileListBox::changed);

    list->readListing();

    EXPECT_EQ(names(), QStringList({"A.SIGNX", "a0.signx", "b.signx", "Zed.Signx"}));
    EXPECT_EQ(list->fileName(), "");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FileListTest, userMovingSelection_changesOnlyForAnotherItem)
{
    list->readListing();
    list->show();
    list->setFocus();
    QSignalSpy changed(list.get(), &FileListBox::changed);

    clickRow(1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(list->fileName(), folder.path() + "/b.signx");

    // Re-clicking row 1 and Control-clicking it both keep b.signx selected and emit nothing.
    // changed fires only when the selected item changes, and fileName is the folder path joined to
    // the item's name.
    clickRow(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(list->fileName(), folder.path() + "/b.signx");

    QTest::keyClick(list.get(), Qt::Key_Down);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(list->fileName(), folder.path() + "/Zed.Signx");

    // Typing a moves the selection by keyboard search to A.SIGNX, the first name beginning with
    // that letter regardless of case.
    QTest::keyClicks(list.get(), "a");
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(list->fileName(), folder.path() + "/A.SIGNX");
}

TEST_F(FileListTest, directoryThatCannotBeEntered_raisesAndKeepsItems)
{
    const QString sub = folder.file("sub");
    ASSERT_TRUE(QDir().mkdir(sub));
    folder.write("sub/x.SIGNX", "x");
    ASSERT_TRUE(QDir::setCurrent(sub));
    FileListBox inSub;
    inSub.setMask("*.SIGNX");
    inSub.readListing();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // The list has read a subfolder that is now deleted, with the current directory moved out of
    // it first. Re-reading must raise EInOutError naming that subfolder and keep the old single
    // item and the current directory, with no changed signal.
    ASSERT_TRUE(QDir(sub).removeRecursively());
    QSignalSpy changed(&inSub, &FileListBox::changed);

    try {
        inSub.readListing();
        FAIL() << "no error raised";
    } catch (const EInOutError &error) {
        EXPECT_TRUE(error.message().contains(sub)) << error.message().toStdString();
    }

    ASSERT_EQ(inSub.count(), 1);
    EXPECT_EQ(inSub.item(0)->text(), "x.SIGNX");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(QDir::currentPath(), folder.path());
}

TEST(Memo, text_joinsLinesWithCrLfWhateverTheBreaksGiven)
{
    // CRLF, lone LF and lone CR each come back as CRLF, final breaks included; an empty text stays
    // empty.
    const struct
    {
        QString given;
        QString expected;
    } cases[] = {
        {"", ""},
        {"a\r\nb", "a\r\nb"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        // Non-breaking spaces, tabs and line separators are text, kept as they are.
        {QString::fromUtf8("Bonjour\u00A0!\tx\u2028y"),
         QString::fromUtf8("Bonjour\u00A0!\tx\u2028y")},
    };
    Memo memo;
    for (const auto &c : cases) {
        memo.setText(c.given);
        EXPECT_EQ(memo.text(), c.expected) << c.given.toStdString();
    }
}

TEST(Memo, loadThenSave_writesTheSameBytes)
{
    // Each sample must survive load then save byte for byte: UTF-8 with a mark, a byte that is not
    // valid UTF-8, UTF-16 little-endian with its mark, and UTF-8 without a mark. The UTF-16 sample
    // is built with an explicit length of 8 because its zero bytes would otherwise end the
    // literal.
    const QByteArray samples[] = {
        "\xEF\xBB\xBF"
        "Salut\r\n\xC3\xA0 bient\xC3\xB4t",
        "caf\xE9\r\nfin\r\n",
        QByteArray("\xFF\xFE"
                   "a\0\r\0\n\0",
                   8),
        "sans marque\xC2\xA0!\r\n",
    };
    ProgramFolder folder;
    for (const QByteArray &bytes : samples) {
        folder.write("in.SIGNX", bytes);
        Memo memo;
        memo.loadFromFile(folder.file("in.SIGNX"));
        memo.saveToFile(folder.file("out.SIGNX"));
        EXPECT_EQ(folder.read("out.SIGNX"), bytes);
    }
}

TEST(Memo, load_turnsLoneBreaksIntoCrLf)
{
    ProgramFolder folder;
    // A lone LF, a lone CR, a CRLF and a final LF all become CRLF in the text.
    folder.write("m.MSGX", "a\nb\rc\r\n\n");
    Memo memo;
    memo.loadFromFile(folder.file("m.MSGX"));
    EXPECT_EQ(memo.text(), "a\r\nb\r\nc\r\n\r\n");
}

// Lines of the given length, each followed by the given break, up to the given size.
QByteArray linesOf(qsizetype lineLength, const QByteArray &lineBreak, qsizetype lines)
{
    // For example, linesOf(1022, "\r\n", 1024) is 1024 lines of 1024 bytes, exactly mebi bytes.
    return (QByteArray(lineLength, 'x') + lineBreak).repeated(lines);
}

// The limit tests are built around these sizes: mebi bytes of text in all and longestLine
// characters on one line.
constexpr qsizetype mebi = 1024 * 1024;
constexpr qsizetype longestLine = 64 * 1024;

TEST(Memo, unreadableOrOversizedFile_raisesAndKeepsText)
{
    // A missing file and a directory raise EFOpenError. total.txt is mebi bytes plus one.
    // breaks.txt is mebi bytes on disk, but each of its 1024 LF breaks grows to CRLF on load,
    // adding 1024. line.txt holds one line a character longer than longestLine. Those three raise
    // EOutOfResources with the capacity message, and after every case the memo keeps its old text.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool tooLong;
    } cases[] = {
        {"absent.MSGX", {}, false},
        {"dossier", {}, false},
        {"total.txt", linesOf(1022, "\r\n", 1024) + "x", true},
        {"breaks.txt", linesOf(1023, "\n", 1024), true},
        {"line.txt", QByteArray(longestLine + 1, 'x'), true},
    };
    ProgramFolder folder;
    QDir(folder.path()).mkdir("dossier");
    Memo memo;
    memo.setText("garde\r\n");
    for (const auto &c : cases) {
        // Cases without bytes are not written, so absent.MSGX never exists and dossier stays the
        // directory made above.
        if (!c.bytes.isEmpty())
            folder.write(c.name, c.bytes);
        if (c.tooLong) {
            try {
                memo.loadFromFile(folder.file(c.name));
                ADD_FAILURE() << c.name << ": no error raised";
            } catch (const EOutOfResources &error) {
                EXPECT_EQ(error.message(),
                          QString::fromUtf8("Le texte dépasse la capacité du mémo"));
            }
        } else {
            EXPECT_THROW(memo.loadFromFile(folder.file(c.name)), EFOpenError) << c.name;
        }
        EXPECT_EQ(memo.text(), "garde\r\n") << c.name;
    }
}

TEST(Memo, textAtTheEditorsLimits_loads)
{
    ProgramFolder folder;
    // Exactly mebi bytes of CRLF lines, and one line of exactly longestLine characters, both load
    // whole; with the previous test this pins each limit to one unit.
    const QByteArray samples[] = {linesOf(1022, "\r\n", 1024), QByteArray(longestLine, 'x')};
    for (const QByteArray &bytes : samples) {
        folder.write("limite.txt", bytes);
        Memo memo;
        memo.loadFromFile(folder.file("limite.txt"));
        EXPECT_EQ(memo.text().size(), bytes.size());
    }
    EXPECT_EQ(samples[0].size(), mebi);
}

TEST(Memo, saveFailure_raisesCreateErrorAndKeepsText)
{
    ProgramFolder folder;
    Memo memo;
    memo.setText("texte");
    // Saving into a folder that doesn't exist raises EFCreateError and leaves the memo's text
    // alone.
    EXPECT_THROW(memo.saveToFile(folder.file("absent/m.MSGX")), EFCreateError);
    EXPECT_EQ(memo.text(), "texte");
}

// Wraps the URLs in a new QMimeData owned by the caller, for building drag events.
std::unique_ptr<QMimeData> urls(const QList<QUrl> &list)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(list);
    return data;
}

TEST(FileDrop, droppedFiles_reportedOnceInOrderAndNotInserted)
{
    Memo memo;
    FileDrop drop;
    drop.setDropTarget(&memo);
    QSignalSpy dropped(&drop, &FileDrop::dropped);
    const auto data = urls({QUrl::fromLocalFile("/tmp/b.txt"), QUrl::fromLocalFile("/tmp/a.txt")});

    // Drag events go to the memo's viewport, where a text edit takes drops. The paths arrive in
    // one dropped signal in the order given, not sorted, and the memo's text stays empty, so
    // nothing is inserted.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(memo.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(memo.viewport(), &event);

    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), QStringList({"/tmp/b.txt", "/tmp/a.txt"}));
    EXPECT_EQ(memo.text(), "");
}

TEST(FileDrop, dragOfSomethingElseThanFiles_isRefused)
{
    Memo memo;
    FileDrop drop;
    drop.setDropTarget(&memo);
    QSignalSpy dropped(&drop, &FileDrop::dropped);
    const auto web = urls({QUrl::fromLocalFile("/tmp/a.txt"), QUrl("https://example.org/")});
    QMimeData text;
    text.setText("/tmp/a.txt");

    // A URL list with any non-local entry is refused at drag-enter, as is plain text that only
    // looks like a path. The drop events sent anyway report nothing and insert nothing.
    const QMimeData *refused[] = {web.get(), &text};
    for (const QMimeData *data : refused) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(memo.viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(memo.viewport(), &event);
    }

    EXPECT_EQ(dropped.count(), 0);
    EXPECT_EQ(memo.text(), "");
}

TEST(FileDrop, controlWithoutReceiver_takesNoDrops)
{
    Memo memo;
    // A memo takes no drops by itself. setDropTarget turns drops on for its viewport, and
    // setDropTarget(nullptr) turns them off again on both the memo and its viewport.
    EXPECT_FALSE(memo.acceptDrops());
    EXPECT_FALSE(memo.viewport()->acceptDrops());

    FileDrop drop;
    drop.setDropTarget(&memo);
    EXPECT_TRUE(memo.viewport()->acceptDrops());
    drop.setDropTarget(nullptr);

    EXPECT_FALSE(memo.acceptDrops());
    EXPECT_FALSE(memo.viewport()->acceptDrops());
}

} // namespace
