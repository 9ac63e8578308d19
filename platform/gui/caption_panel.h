#pragma once

#include <QColor>
#include <QFrame>

#include <optional>

class QAbstractButton;

// A panel with a title bar (at the top or along the right edge), optional caption
// button and an optional sizing border that the user drags to resize it.
// Its content goes in its layout, inside the title bar's margin.
//
// A panel with a sizing border asks for a length across it (its width when sized by its
// right border, its height by its top border). It gets as much of that length as its
// parent's layout holds, the sibling that fills the rest (given a stretch) keeping its
// minimum: the length never makes the window larger, nor keeps it from being made smaller.
class CaptionPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(TitleSide titleSide READ titleSide WRITE setTitleSide)
    Q_PROPERTY(bool restoreButton READ hasRestoreButton WRITE setRestoreButton)
    Q_PROPERTY(SizingEdge sizingEdge READ sizingEdge WRITE setSizingEdge)
    Q_PROPERTY(int sizedLength READ sizedLength WRITE setSizedLength)

public:
    enum TitleSide
    {
        TitleTop,
        TitleRight
    };
    Q_ENUM(TitleSide)
    // The border that the user drags: a panel on the left edge of its parent is sized by
    // its right border (its width changes), one at the bottom by its top border (its height).
    enum SizingEdge
    {
        NoSizing,
        SizeRightBorder,
        SizeTopBorder
    };
    Q_ENUM(SizingEdge)
    enum CaptionButton
    {
        capRestore
    };
    Q_ENUM(CaptionButton)

    explicit CaptionPanel(QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);
    QColor titleColor() const;
    void setTitleColor(const QColor &color);
    TitleSide titleSide() const;
    void setTitleSide(TitleSide side);
    bool hasRestoreButton() const;
    void setRestoreButton(bool shown);
    SizingEdge sizingEdge() const;
    void setSizingEdge(SizingEdge edge);
    // The length asked for across the sizing border (negative counts as 0); until one is
    // asked for, the panel's length. What the panel gets is its width() or height().
    int sizedLength() const;
    void setSizedLength(int length);
    // The longest length its parent can give it now, every sibling keeping its minimum:
    // the limit of a drag of the sizing border.
    int largestLength() const;

    QSize sizeHint() const override;

    // The caption as its title bar shows it: smaller, then cut at its end, where the bar is
    // too short for it.
    QString shownCaption() const;

    // The caption button (null when the panel shows none).
    QAbstractButton *restoreButtonWidget() const;

signals:
    void buttonClicked(CaptionPanel::CaptionButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFont titleFont() const;
    int titleThickness() const;
    QRect titleRect() const;
    int buttonSpace() const;
    int captionRoom() const;
    int smallestLength() const;
    void applySizedLength();
    bool onSizingBorder(const QPoint &pos) const;
    void updateLayoutOfTitle();

    QString m_caption;
    QColor m_titleColor;
    TitleSide m_titleSide = TitleTop;
    SizingEdge m_sizingEdge = NoSizing;
    // Until a length is asked for, the panel is sized as any other widget.
    std::optional<int> m_sizedLength;
    QAbstractButton *m_restoreButton = nullptr;
    // While the user drags the sizing border: where the drag began and the length then.
    bool m_sizing = false;
    QPoint m_dragStart;
    int m_lengthAtDragStart = 0;
};
