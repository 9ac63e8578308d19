#pragma once

#include <QColor>
#include <QFrame>

class QAbstractButton;

// A panel with a title bar (at the top or along the right edge), optional caption
// button and an optional sizing border that the user drags to resize it.
// Its content goes in its layout, inside the title bar's margin.
class CaptionPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(TitleSide titleSide READ titleSide WRITE setTitleSide)
    Q_PROPERTY(bool restoreButton READ hasRestoreButton WRITE setRestoreButton)
    Q_PROPERTY(SizingEdge sizingEdge READ sizingEdge WRITE setSizingEdge)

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
    bool onSizingBorder(const QPoint &pos) const;
    void updateLayoutOfTitle();

    QString m_caption;
    QColor m_titleColor;
    TitleSide m_titleSide = TitleTop;
    SizingEdge m_sizingEdge = NoSizing;
    QAbstractButton *m_restoreButton = nullptr;
    // While the user drags the sizing border: where the drag began and the size then.
    bool m_sizing = false;
    QPoint m_dragStart;
    QSize m_sizeAtDragStart;
};
