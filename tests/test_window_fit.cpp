/*
 * Checks how the main window fits a 1280 by 800 work area: stored signature heights taller than
 * the window, borders dragged past their limits, a long address on the send button, the styled
 * look of some controls, and a mail link too long to pass on. Tests write ini values before
 * start() so the window reads them while it is built, and read them back after close() to see what
 * was saved. StyledWindowTest applies the program's style in SetUp and clears the application
 * style sheet in TearDown. main runs every test with the fixed work-area size.
 */
#include "platform/gui/caption_panel.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/file_list_box.h"
#include "platform/gui/memo.h"
#include "platform/gui/multiline_button.h"
#include "platform/gui/simple_combo_box.h"
#include "platform/gui/style.h"
#include "platform/gui/work_area.h"
#include "recording_xdg_open.h"
#include "support/vx32_ini.h"
#include "test_run.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

namespace {

// Sixty characters, too long for one line of the send button at the address panel's widths.
const QString address60 =
    QStringLiteral("un.nom.tres.long.de.service-commercial.regional@exemple.test");

// The window as a user leaves it on a laptop's screen, the signature panel asked taller
// than the window.
void storeTallSignature()
{
    // The stored geometry reads x:y:width:height, here a 900 by 700 window at the origin. It fits
    // the 800-high work area, while the 1200 asked for the signature panel does not.
    WriteIniString(QStringLiteral("quorvane"), QStringLiteral("Form1"),
                   QStringLiteral("0:0:900:700"));
    WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 1200);
}

int storedSignatureHeight()
{
    // -1 stands for a missing key, since no stored height can equal it.
    return ReadIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), -1);
}

// The least height its layout gives a control.
int leastHeight(const QWidget *control)
{
    const QLayout *layout = control->parentWidget()->layout();
    // The layout item's minimum size is the room the layout will not shrink the control below.
    return layout->itemAt(layout->indexOf(control))->minimumSize().height();
}

} // namespace

using WindowFitTest = WindowTest;

TEST_F(WindowFitTest, signatureTallerThanTheWindow_leavesTheStoredWindowAndIsSavedAsShown)
{
    // Guards the premise set by main: a 1280 by 800 work area.
    ASSERT_EQ(platform::workAreaSize(), QSize(1280, 800));
    storeTallSignature();
    start();
    // The stored window is kept as stored, not enlarged to hold a 1200-pixel panel.
    EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 900, 700));
    EXPECT_LT(form->minimumSizeHint().height(), 700) << "the window can still be made smaller";
    // As tall as the window holds, the message panel keeping its least room.
    EXPECT_EQ(form->panel_SIGN->height(), form->panel_SIGN->largestLength());
    EXPECT_EQ(form->panel_msg->height(), leastHeight(form->panel_msg));
    const int shown = form->panel_SIGN->height();

    ASSERT_TRUE(form->close());
    EXPECT_EQ(ReadIniString(QStringLiteral("quorvane"), QStringLiteral("Form1"), QString()),
              QStringLiteral("0:0:900:700"));
    // Closing stores the height actually shown, not the 1200 asked for, and that height is no
    // taller than the work area.
    EXPECT_EQ(storedSignatureHeight(), shown);
    EXPECT_LE(storedSignatureHeight(), 800);

    // The height saved comes back as it was seen.
    form.reset();
    start();
    EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 900, 700));
    EXPECT_EQ(form->panel_SIGN->height(), shown);
}

TEST_F(WindowFitTest, storedHeightsThatFitAreAppliedExactly)
{
    // Heights that fit are applied exactly and stored back unchanged. Each pass rewrites the ini
    // before start() and destroys the window after close().
    for (int height : {40, 98, 300}) {
        storeTallSignature();
        WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), height);
        start();
        EXPECT_EQ(form->panel_SIGN->height(), height);
        ASSERT_TRUE(form->close());
        EXPECT_EQ(storedSignatureHeight(), height);
        form.reset();
    }
}

TEST_F(WindowFitTest, draggingASizingBorderToItsLimit_neverGrowsTheWindow)
{
    const struct
    {
        const char *name;
        const char *panel;
        const char *sibling;
        // 100 left and 1 down from the corner lands on the top border; 1 left and 100 down lands
        // on the right border.
        QPoint border; // from the panel's top-right corner
        // A move far past any limit: 5000 up for the top border, 5000 right for the right border.
        QPoint far;
    } cases[] = {
        {"signature panel's top border", "panel_SIGN", "panel_msg", {-100, 1}, {0, -5000}},
        {"address panel's right border", "panel_emails", "Panel_RIGHT", {-1, 100}, {5000, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storeTallSignature();
        WriteIniInteger(QStringLiteral("HAUTEUR"), QStringLiteral("SIGN"), 98);
        start();
        const QRect window = form->frameGeometry();
        auto *panel = form->findChild<CaptionPanel *>(QLatin1String(c.panel));
        auto *sibling = form->findChild<QWidget *>(QLatin1String(c.sibling));
        const QPoint press = QPoint(panel->width(), 0) + c.border;
        QTest::mousePress(panel, Qt::LeftButton, {}, press);
        // The move carries the left button as held, so the panel handles it as a drag of the
        // border.
        QMouseEvent drag(QEvent::MouseMove, press + c.far, panel->mapToGlobal(press + c.far),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drag);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, press + c.far);
        QApplication::processEvents();
        // The window keeps its size, its minimum hint stays within it, and the panel stops at its
        // largest length.
        EXPECT_EQ(form->frameGeometry(), window);
        EXPECT_LE(form->minimumSizeHint().height(), window.height());
        EXPECT_LE(form->minimumSizeHint().width(), window.width());
        EXPECT_EQ(panel->sizedLength(), panel->largestLength());
        // The sibling keeps the least room its layout gives it.
        const QLayout *layout = sibling->parentWidget()->layout();
        const QSize least = layout->itemAt(layout->indexOf(sibling))->minimumSize();
        // A top border takes height from the sibling and a right border takes width, so only that
        // dimension is compared.
        if (panel->sizingEdge() == CaptionPanel::SizeTopBorder)
            EXPECT_EQ(sibling->height(), least.height());
        else
            EXPECT_EQ(sibling->width(), least.width());
        ASSERT_TRUE(form->close());
        form.reset();
    }
}

TEST_F(WindowFitTest, sendButton_showsALongAddressWholeOrCutAtItsEndOnly)
{
    start();
    CheckListBox *list = form->JvCheckListBox1;
    // One address line ending in CR LF. Clicking its row sets the button to the label, a blank
    // line and the bare address, without the name or angle brackets.
    list->setText(QStringLiteral("Service <") + address60 + QStringLiteral(">\r\n"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(form->btn_SEND->text(), QStringLiteral("Envoyer à\r\n\r\n") + address60);
    EXPECT_EQ(form->btn_SEND->imageRect().left(), 22);
    EXPECT_FALSE(form->btn_SEND->icon().isNull());
    // At the layout's width, and on an address panel made narrow by the user.
    for (int width : {281, 140}) {
        SCOPED_TRACE(width);
        form->panel_emails->setSizedLength(width);
        QApplication::processEvents();
        // After the label and the blank lines are removed, the lines joined back together must be
        // the whole address, or a prefix of it ending in an ellipsis. So any cut falls only at the
        // address's end.
        QStringList lines = form->btn_SEND->shownLines();
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.takeFirst(), QStringLiteral("Envoyer à"));
        lines.removeAll(QString());
        const QString shown = lines.join(QString());
        if (shown != address60) {
            ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
            EXPECT_TRUE(address60.startsWith(shown.chopped(1))) << shown.toStdString();
        }
        if (width == 281) {
            EXPECT_EQ(shown, address60);
        }
    }
}

// The look under the program's own visual style.
class StyledWindowTest : public WindowTest
{
protected:
    // The style is set before any start(), so the window is built under it.
    void SetUp() override { platform::trySetStyle(QStringLiteral("Metropolis UI Blue")); }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The style sheet is cleared after the base teardown, so later tests start unstyled.
        qApp->setStyleSheet(QString());
    }
};

TEST_F(StyledWindowTest, signatureControlsAreInTooltipColoursAndTheSubjectBoxIsBold)
{
    start();
    const QPalette tooltip = QToolTip::palette();
    const struct
    {
        const char *name;
        QAbstractScrollArea *control;
    } controls[] = {{"FileList_SIGN", form->FileList_SIGN}, {"Memo_SIGN", form->Memo_SIGN}};
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        const QImage drawn = c.control->viewport()->grab().toImage();
        // A pixel three in from the bottom-right corner stays clear of the viewport's edges and
        // must show the tooltip background.
        EXPECT_EQ(drawn.pixelColor(drawn.width() - 3, drawn.height() - 3),
                  tooltip.color(QPalette::ToolTipBase));
        EXPECT_EQ(c.control->palette().color(QPalette::Text), tooltip.color(QPalette::ToolTipText));
    }
    // Both the subject's edit field and its drop-down list are bold. The send button is bold at 10
    // points, and the other controls are at 8.
    EXPECT_TRUE(QFontInfo(form->ComboObjet->editField()->font()).bold());
    EXPECT_TRUE(QFontInfo(form->ComboObjet->listField()->font()).bold());
    EXPECT_EQ(QFontInfo(form->btn_SEND->font()).pointSize(), 10);
    EXPECT_TRUE(QFontInfo(form->btn_SEND->font()).bold());
    // Every other control in the window's font.
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->Edit1, form->Label1, form->Memo_MSG, form->Memo_SIGN, form->FileList_SIGN,
             form->JvCheckListBox1, form->btn_NEXT})
        EXPECT_EQ(control->font().pointSize(), 8) << control->objectName().toStdString();
}

TEST_F(StyledWindowTest, signaturesCaptionIsReadWholeAndAddressRowsAre13Pixels)
{
    start();
    // With no stored height, the signature panel opens 98 pixels high, enough to show its caption
    // whole.
    ASSERT_EQ(form->panel_SIGN->height(), 98);
    EXPECT_EQ(form->panel_SIGN->shownCaption(), QStringLiteral("Signatures"));
    EXPECT_EQ(form->panel_msg->shownCaption(), QStringLiteral("Messages"));
    CheckListBox *list = form->JvCheckListBox1;
    list->setText(QStringLiteral("Ann <ann@exemple.test>\r\nBob <bob@exemple.test>\r\n"));
    QApplication::processEvents();
    // 13 pixels, or the font's line height where a substitute font is taller.
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(),
              std::max(13, list->fontMetrics().height()));
}

TEST_F(WindowFitTest, linkLongerThanTheSystemPasses_saysTheMessageIsTooLongAndKeepsTheEditors)
{
    start();
    RecordingXdgOpen xdgOpen;
    // A 200 K-character message, far past what the link handed to the mail program can hold.
    const QString message = QString(200 * 1024, u'a');
    form->JvCheckListBox1->setText(QStringLiteral("Ann <ann@exemple.test>\r\n"));
    form->JvCheckListBox1->setItemIndex(0);
    form->panel_emails->setCaption(QStringLiteral("ann@exemple.test"));
    form->ComboObjet->setText(QStringLiteral("Réunion"));
    form->Memo_MSG->setText(message);
    form->Memo_SIGN->setText(QStringLiteral("Cordialement"));
    // Recipient, subject and both editors are filled, so the only obstacle to sending is the
    // length, which must yield the single error box.
    form->MAILTO->trigger();
    EXPECT_EQ(dialogs.errorTexts(),
              QStringList{QStringLiteral("Le message est trop long pour être transmis au programme "
                                         "de messagerie : raccourcissez le message ou la "
                                         "signature.")});
    // No call to the opener within 300 ms, and both editors keep their text for the user to
    // shorten.
    EXPECT_FALSE(xdgOpen.waitForCall(300));
    EXPECT_EQ(form->Memo_MSG->text(), message);
    EXPECT_EQ(form->Memo_SIGN->text(), QStringLiteral("Cordialement"));
}

// A laptop's screen, where a stored signature height can pass the window's.
int main(int argc, char **argv)
{
    // This work-area size is the one the first fit test asserts.
    return runTests(argc, argv, QSize(1280, 800));
}
