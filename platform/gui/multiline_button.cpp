/*
 * Draws a push button whose caption wraps onto several lines. wrappedLines breaks the caption at
 * the caption area's width, fittedLines trims the lines to what its height holds, and paintEvent
 * draws the style's bevel, the focus frame, the image and then those lines. imageRect and
 * captionRect share the image margin and the gap, so the caption starts just right of the image.
 */
#include "platform/gui/multiline_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

namespace {

// Between the image and the caption, and between the caption and the right edge.
constexpr int captionGap = 4;

struct CaptionLine
{
    QString text;
    // The line and what follows it in its paragraph: what is cut when no later line fits.
    QString rest;
};

std::vector<CaptionLine> wrappedLines(const QString &caption, const QFont &font, int width)
{
    QString text = caption;
    // CR LF is replaced first, so that the pair makes one break and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    std::vector<CaptionLine> lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(u'\n')) {
        // An empty paragraph keeps its place as an empty line, which fittedLines may drop.
        if (paragraph.isEmpty()) {
            lines.push_back({});
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Trimming removes the spaces at which the line was broken.
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(),
                             paragraph.mid(line.textStart()).trimmed()});
        }
        layout.endLayout();
    }
    return lines;
}

QStringList fittedLines(const QString &caption, const QFont &font, QSize room)
{
    const QFontMetrics metrics(font);
    std::vector<CaptionLine> lines = wrappedLines(caption, font, room.width());
    // Whole lines only: a room 40 high with a line spacing of 16 holds 2; a negative height holds
    // 0.
    const std::size_t fitting = std::max(0, room.height() / metrics.lineSpacing());
    // Walks back from the last line, erasing empty lines only while there are still too many.
    for (auto line = lines.end(); lines.size() > fitting && line != lines.begin();) {
        --line;
        if (line->text.isEmpty())
            line = lines.erase(line);
    }
    if (lines.size() > fitting) {
        // Example: with 4 lines and room for 2, the second line shows itself and the rest of its
        // paragraph, elided to the width.
        lines.resize(fitting);
        if (!lines.empty())
            lines.back().text = metrics.elidedText(lines.back().rest, Qt::ElideRight, room.width());
    }
    QStringList shown;
    for (const CaptionLine &line : lines)
        shown << line.text;
    return shown;
}

} // namespace

MultiLineButton::MultiLineButton(QWidget *parent) : QPushButton(parent) {}

int MultiLineButton::imageMargin() const
{
    return m_imageMargin;
}

void MultiLineButton::setImageMargin(int margin)
{
    m_imageMargin = margin;
    update();
}

QRect MultiLineButton::imageRect() const
{
    if (icon().isNull())
        return {};
    const QSize size = iconSize();
    // A 16-pixel image in a 30-pixel button sits at y = 7.
    return {QPoint(m_imageMargin, (height() - size.height()) / 2), size};
}

QRect MultiLineButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (!icon().isNull())
        area.setLeft(imageRect().right() + 1 + captionGap);
    return area.adjusted(0, 0, -captionGap, 0);
}

QStringList MultiLineButton::shownLines() const
{
    return fittedLines(text(), font(), captionRect().size());
}

QSize MultiLineButton::sizeHint() const
{
    return {2 * m_imageMargin + iconSize().width(), QPushButton::sizeHint().height()};
}

QSize MultiLineButton::minimumSizeHint() const
{
    return {m_imageMargin + iconSize().width(), fontMetrics().height()};
}

void MultiLineButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        painter.drawPixmap(imageRect(), icon().pixmap(iconSize(), devicePixelRatio(), mode));
    }
    const QRect area = captionRect();
    const QStringList lines = shownLines();
    const int lineHeight = fontMetrics().lineSpacing();
    // Centres the block of lines: three 15-pixel lines in a 55-pixel area start 5 pixels below its
    // top.
    int y = area.top() + (area.height() - lineHeight * int(lines.size())) / 2;
    painter.setPen(option.palette.color(QPalette::ButtonText));
    for (const QString &line : lines) {
        painter.drawText(QRect(area.left(), y, area.width(), lineHeight), Qt::AlignCenter, line);
        y += lineHeight;
    }
}
