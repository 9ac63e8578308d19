/*
 * A QFrame that paints a coloured title bar across its top or down its right edge, with an
 * optional restore button and a draggable sizing border. updateLayoutOfTitle turns the title side,
 * sizing edge and font into contents margins and the button's place. Every setter or event that
 * changes one of these calls it, while caption and colour need only a repaint. titleRect gives
 * painting and layout the same title area. Dragging the border sets a fixed width or height,
 * clamped between the title bar and the parent's room.
 */
#include "platform/caption_panel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// The width of the border that the user grabs to resize the panel.
constexpr int sizingGrip = 5;
// Space between each end of the title bar and its text.
constexpr int textPadding = 4;

} // namespace

CaptionPanel::CaptionPanel(QWidget *parent)
    : QFrame(parent), m_titleColor(palette().color(QPalette::Active, QPalette::Highlight))
{
    setFrameShape(QFrame::StyledPanel);
    // Hovering the sizing border shows the resize cursor.
    setMouseTracking(true);
    // Margins are set now, so a layout added later already leaves room for the title bar.
    updateLayoutOfTitle();
}

QString CaptionPanel::caption() const
{
    return m_caption;
}

void CaptionPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

QColor CaptionPanel::titleColor() const
{
    return m_titleColor;
}

void CaptionPanel::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

CaptionPanel::TitleSide CaptionPanel::titleSide() const
{
    return m_titleSide;
}

void CaptionPanel::setTitleSide(TitleSide side)
{
    m_titleSide = side;
    updateLayoutOfTitle();
}

bool CaptionPanel::hasRestoreButton() const
{
    return m_restoreButton != nullptr;
}

void CaptionPanel::setRestoreButton(bool shown)
{
    if (shown == hasRestoreButton())
        return;
    if (shown) {
        auto *button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton, nullptr, this));
        // The panel is the connection's context and the button's parent, so both go when the panel
        // does.
        connect(button, &QToolButton::clicked, this, [this] { emit buttonClicked(capRestore); });
        button->show();
        m_restoreButton = button;
    } else {
        // The pointer is cleared so that hasRestoreButton reads false and later layout skips the
        // button.
        delete m_restoreButton;
        m_restoreButton = nullptr;
    }
    updateLayoutOfTitle();
}

CaptionPanel::SizingEdge CaptionPanel::sizingEdge() const
{
    return m_sizingEdge;
}

void CaptionPanel::setSizingEdge(SizingEdge edge)
{
    m_sizingEdge = edge;
    updateLayoutOfTitle();
}

QAbstractButton *CaptionPanel::restoreButtonWidget() const
{
    return m_restoreButton;
}

QFont CaptionPanel::titleFont() const
{
    QFont titleFont = font();
    titleFont.setPointSize(10);
    titleFont.setBold(true);
    return titleFont;
}

int CaptionPanel::titleThickness() const
{
    // Six pixels more than the font's line height keeps the bar taller than its text.
    return QFontMetrics(titleFont()).height() + 6;
}

QRect CaptionPanel::titleRect() const
{
    const int frame = frameWidth();
    // The frame is excluded, and the grip strip is taken off the side being dragged, so the title
    // starts inside it.
    QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    if (m_sizingEdge == SizeTopBorder)
        inner.setTop(inner.top() + sizingGrip);
    if (m_sizingEdge == SizeRightBorder)
        inner.setRight(inner.right() - sizingGrip);
    const int thickness = titleThickness();
    if (m_titleSide == TitleTop)
        return {inner.left(), inner.top(), inner.width(), thickness};
    // Along the right edge, with inner.right() at 199 and thickness 20, the title spans x 180 to
    // 199.
    return {inner.right() - thickness + 1, inner.top(), thickness, inner.height()};
}

// The title bar and the sizing border are kept out of the layout's area by the margins,
// so that the layout's controls never cover them.
void CaptionPanel::updateLayoutOfTitle()
{
    const int thickness = titleThickness();
    const int top = (m_titleSide == TitleTop ? thickness : 0) +
                    (m_sizingEdge == SizeTopBorder ? sizingGrip : 0);
    const int right = (m_titleSide == TitleRight ? thickness : 0) +
                      (m_sizingEdge == SizeRightBorder ? sizingGrip : 0);
    setContentsMargins(0, top, right, 0);
    if (m_restoreButton) {
        const QRect title = titleRect();
        // A square four pixels thinner than the title, inset two pixels: at the right end of a top
        // title, at the top of a right one.
        const int side = thickness - 4;
        const int x = m_titleSide == TitleTop ? title.right() - 1 - side : title.left() + 2;
        m_restoreButton->setGeometry(x, title.top() + 2, side, side);
        m_restoreButton->setIconSize(QSize(side - 4, side - 4));
    }
    update();
}

void CaptionPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect title = titleRect();
    painter.fillRect(title, m_titleColor);
    painter.setPen(Qt::white);
    painter.setFont(titleFont());
    // One full thickness is kept free where the button sits, so elided text never runs under it.
    const int buttonSpace = m_restoreButton ? titleThickness() : 0;
    if (m_titleSide == TitleTop) {
        const QRect textArea = title.adjusted(textPadding, 0, -textPadding - buttonSpace, 0);
        const QString shown =
            painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, textArea.width());
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
        return;
    }
    // Along the right edge the text runs from top to bottom, below the button.
    const int length = title.height() - buttonSpace - 2 * textPadding;
    // After moving to the title's right edge and rotating 90°, x runs down the screen and y runs
    // leftwards. The rect (0, 0, length, width) therefore covers the strip below the button.
    painter.translate(title.right() + 1, title.top() + buttonSpace + textPadding);
    painter.rotate(90);
    const QString shown = painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, length);
    painter.drawText(QRect(0, 0, length, title.width()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void CaptionPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // Font and style changes alter titleThickness and the frame width, so the margins must be
    // recomputed.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateLayoutOfTitle();
}

void CaptionPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // titleRect depends on the size, so the button is moved again.
    updateLayoutOfTitle();
}

bool CaptionPanel::onSizingBorder(const QPoint &pos) const
{
    switch (m_sizingEdge) {
    case SizeRightBorder:
        // The last five columns on the right; the top-border case uses the first five rows.
        return pos.x() >= width() - sizingGrip;
    case SizeTopBorder:
        return pos.y() < sizingGrip;
    case NoSizing:
        break;
    }
    return false;
}

void CaptionPanel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on the grip starts a drag; everything else goes to QFrame.
    if (event->button() != Qt::LeftButton || !onSizingBorder(event->position().toPoint())) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_sizing = true;
    // Global positions are used because growing by the top border moves the top edge, and the
    // local coordinates with it.
    m_dragStart = event->globalPosition().toPoint();
    m_sizeAtDragStart = size();
}

void CaptionPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_sizing) {
        if (onSizingBorder(event->position().toPoint()))
            setCursor(m_sizingEdge == SizeRightBorder ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        else
            unsetCursor();
        QFrame::mouseMoveEvent(event);
        return;
    }
    // The panel never grows beyond its parent, nor shrinks below its title bar.
    const QPoint moved = event->globalPosition().toPoint() - m_dragStart;
    const QSize room = parentWidget() ? parentWidget()->contentsRect().size()
                                      : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The grip counts twice in the smallest size, so the title and a grip always fit.
    const int smallest = titleThickness() + 2 * sizingGrip;
    if (m_sizingEdge == SizeRightBorder) {
        const int wanted = m_sizeAtDragStart.width() + moved.x();
        // The upper bound is raised to at least smallest, because std::clamp needs low not above
        // high.
        setFixedWidth(std::clamp(wanted, smallest, std::max(smallest, room.width())));
    } else {
        // Dragging up makes moved.y negative and the panel taller: 200 high, dragged up 30,
        // becomes 230 before clamping.
        const int wanted = m_sizeAtDragStart.height() - moved.y();
        setFixedHeight(std::clamp(wanted, smallest, std::max(smallest, room.height())));
    }
}

void CaptionPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the left button ends the drag without passing the release to QFrame.
    if (m_sizing && event->button() == Qt::LeftButton) {
        m_sizing = false;
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
