#pragma once

#include <QPushButton>

// A push button that draws its image at a set distance from its left edge and its
// caption, centred right of the image, on as many lines as its height holds: line breaks
// in the caption are kept, a line too long for the button wraps (between words where it
// can, else anywhere), and where the lines do not all fit, empty lines give way first,
// then the last line that fits is cut at its end.
class MultiLineButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int imageMargin READ imageMargin WRITE setImageMargin)

public:
    explicit MultiLineButton(QWidget *parent = nullptr);

    int imageMargin() const;
    void setImageMargin(int margin);

    // Where the image is drawn (empty without an image) and the caption's lines as drawn.
    QRect imageRect() const;
    QStringList shownLines() const;

    // The caption decides neither: a long one wraps instead of widening the button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionRect() const;

    int m_imageMargin = 0;
};
