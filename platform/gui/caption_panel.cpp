#include "platform/gui/caption_panel.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// The width of the border that the user grabs to resize the panel.
constexpr int sizingGrip = 5;
constexpr int textPadding = 3;
// How far a caption is made smaller before it is cut: a quarter, still easily read.
constexpr int smallestScale = 75;

struct FittedCaption
{
    QFont font;
    QString text;
};

// The caption as drawn in room pixels: in the title font where it fits, else in a smaller
// size of it, down to the smallest scale, and cut at its end where even that does not fit.
FittedCaption fitCaption(QFont font, const QString &caption, int room)
{
    const int natural = QFontMetrics(font).horizontalAdvance(caption);
    if (natural > room) {
        const int pixels = QFontInfo(font).pixelSize();
        font.setPixelSize(
            std::max(pixels * smallestScale / 100, pixels * std::max(room, 0) / natural));
    }
    return {font, QFontMetrics(font).elidedText(caption, Qt::ElideRight, room)};
}

} // namespace

CaptionPanel::CaptionPanel(QWidget *parent)
    : QFrame(parent), m_titleColor(palette().color(QPalette::Active, QPalette::Highlight))
{
    setFrameShape(QFrame::StyledPanel);
    // Hovering the sizing border shows the resize cursor.
    setMouseTracking(true);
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
        connect(button, &QToolButton::clicked, this, [this] { emit buttonClicked(capRestore); });
        button->show();
        m_restoreButton = button;
    } else {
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
    applySizedLength();
    updateLayoutOfTitle();
}

int CaptionPanel::sizedLength() const
{
    return m_sizedLength.value_or(m_sizingEdge == SizeRightBorder ? width() : height());
}

void CaptionPanel::setSizedLength(int length)
{
    m_sizedLength = std::max(0, length);
    applySizedLength();
}

int CaptionPanel::smallestLength() const
{
    return titleThickness() + 2 * sizingGrip;
}

// The asked length is the panel's largest and its preferred one; its smallest is far
// below, so that the parent's layout can give way to the window's size.
void CaptionPanel::applySizedLength()
{
    if (!m_sizedLength)
        return;
    const int length = *m_sizedLength;
    const int smallest = std::min(smallestLength(), length);
    if (m_sizingEdge == SizeTopBorder) {
        setMinimumHeight(smallest);
        setMaximumHeight(length);
    } else if (m_sizingEdge == SizeRightBorder) {
        setMinimumWidth(smallest);
        setMaximumWidth(length);
    }
    updateGeometry();
}

QSize CaptionPanel::sizeHint() const
{
    QSize hint = QFrame::sizeHint();
    if (m_sizedLength && m_sizingEdge == SizeTopBorder)
        hint.setHeight(*m_sizedLength);
    else if (m_sizedLength && m_sizingEdge == SizeRightBorder)
        hint.setWidth(*m_sizedLength);
    return hint;
}

int CaptionPanel::largestLength() const
{
    const bool across = m_sizingEdge == SizeRightBorder;
    const auto lengthOf = [across](QSize size) { return across ? size.width() : size.height(); };
    const QWidget *parent = parentWidget();
    if (!parent)
        return QWIDGETSIZE_MAX;
    const QLayout *layout = parent->layout();
    if (!layout)
        return lengthOf(parent->contentsRect().size());
    int length = lengthOf(parent->contentsRect().marginsRemoved(layout->contentsMargins()).size());
    int shown = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->isEmpty())
            continue;
        ++shown;
        if (item->widget() != this)
            length -= lengthOf(item->minimumSize());
    }
    return length - std::max(0, layout->spacing()) * std::max(0, shown - 1);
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
    return QFontMetrics(titleFont()).height() + 6;
}

// The sizing border lies over the title bar where both run along one edge, and crosses
// its end where they meet, so that the title keeps the panel's whole length.
QRect CaptionPanel::titleRect() const
{
    const int frame = frameWidth();
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int thickness = titleThickness();
    if (m_titleSide == TitleTop)
        return {inner.left(), inner.top(), inner.width(), thickness};
    return {inner.right() - thickness + 1, inner.top(), thickness, inner.height()};
}

// The title bar and the sizing border are kept out of the layout's area by the margins,
// so that the layout's controls never cover them.
void CaptionPanel::updateLayoutOfTitle()
{
    const int thickness = titleThickness();
    const int top = std::max(m_titleSide == TitleTop ? thickness : 0,
                             m_sizingEdge == SizeTopBorder ? sizingGrip : 0);
    const int right = std::max(m_titleSide == TitleRight ? thickness : 0,
                               m_sizingEdge == SizeRightBorder ? sizingGrip : 0);
    setContentsMargins(0, top, right, 0);
    if (m_restoreButton) {
        const QRect title = titleRect();
        const int side = thickness - 4;
        const int x = m_titleSide == TitleTop ? title.right() - 1 - side : title.left() + 2;
        m_restoreButton->setGeometry(x, title.top() + 2, side, side);
        m_restoreButton->setIconSize(QSize(side - 4, side - 4));
    }
    update();
}

// The button stands 2 pixels in from the title's start, 2 pixels shorter than the bar.
int CaptionPanel::buttonSpace() const
{
    return m_restoreButton ? titleThickness() - 2 : 0;
}

int CaptionPanel::captionRoom() const
{
    const QRect title = titleRect();
    const int length = m_titleSide == TitleTop ? title.width() : title.height();
    return length - buttonSpace() - 2 * textPadding;
}

QString CaptionPanel::shownCaption() const
{
    return fitCaption(titleFont(), m_caption, captionRoom()).text;
}

void CaptionPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect title = titleRect();
    painter.fillRect(title, m_titleColor);
    painter.setPen(Qt::white);
    const FittedCaption shown = fitCaption(titleFont(), m_caption, captionRoom());
    painter.setFont(shown.font);
    if (m_titleSide == TitleTop) {
        const QRect textArea(title.left() + textPadding, title.top(), captionRoom(),
                             title.height());
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown.text);
        return;
    }
    // Along the right edge the text runs from top to bottom, below the button.
    painter.translate(title.right() + 1, title.top() + buttonSpace() + textPadding);
    painter.rotate(90);
    painter.drawText(QRect(0, 0, captionRoom(), title.width()), Qt::AlignLeft | Qt::AlignVCenter,
                     shown.text);
}

void CaptionPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        applySizedLength();
        updateLayoutOfTitle();
    }
}

void CaptionPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateLayoutOfTitle();
}

bool CaptionPanel::onSizingBorder(const QPoint &pos) const
{
    switch (m_sizingEdge) {
    case SizeRightBorder:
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
    if (event->button() != Qt::LeftButton || !onSizingBorder(event->position().toPoint())) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_sizing = true;
    m_dragStart = event->globalPosition().toPoint();
    m_lengthAtDragStart = m_sizingEdge == SizeRightBorder ? width() : height();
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
    // The panel never takes its siblings' least room, nor shrinks below its title bar.
    const QPoint moved = event->globalPosition().toPoint() - m_dragStart;
    const int wanted =
        m_lengthAtDragStart + (m_sizingEdge == SizeRightBorder ? moved.x() : -moved.y());
    const int smallest = smallestLength();
    setSizedLength(std::clamp(wanted, smallest, std::max(smallest, largestLength())));
}

void CaptionPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_sizing && event->button() == Qt::LeftButton) {
        m_sizing = false;
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
