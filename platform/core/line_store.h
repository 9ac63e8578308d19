#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QCollator;

namespace platform {

// The lines of a list, built for a million of them: one text holding every line, a table
// of where each line lies in it, and a tick per line. No string is made per line.
//
// The searches scan an image of the upper-cased text, one byte per character at the same
// offsets (ASCII and Latin-1 exactly, other characters folded onto bytes 0x80-0xFF), so
// a search is one pass of memmem and each hit is confirmed on the line itself. The image
// is made by the first search after the text is assigned, then kept in step with every
// change, so that loading a big list does not pay for it.
class LineStore
{
public:
    int count() const { return int(m_lines.size()); }
    // The line at 0 <= index < count().
    QStringView line(int index) const;

    bool isChecked(int index) const { return m_ticks[size_t(index)]; }
    void setChecked(int index, bool checked) { m_ticks[size_t(index)] = checked; }

    // Every line and tick is replaced by the pieces of the text between line ends (CR LF,
    // lone CR, lone LF; a break at the very end adds no empty line), none ticked.
    void assign(QString text);
    // Every line followed by CR LF, the last one included; no line, no text.
    QString joined() const;
    // joined() handed over, leaving the store empty: the text is then held nowhere else.
    QString take();
    // The same text handed over in pieces, in order, without making it whole.
    void forEachJoinedPiece(const std::function<void(QStringView)> &take) const;

    // The line keeps its place and its tick.
    void replace(int index, QStringView text);
    void remove(int index);
    // Every ticked line goes, in one pass whatever their number.
    void removeChecked();
    // Stable sort by the collator's order; ticks follow their lines.
    void sort(const QCollator &collator);

    // The first line from startIndex on that contains text, both sides upper-cased with
    // each character's simple upper case; count() when none does, for an empty text, and
    // when startIndex is count() or more.
    int findContaining(QStringView text, int startIndex) const;
    // The first line that begins with prefix, ignoring case as above; -1 when none.
    int findPrefix(QStringView prefix) const;

private:
    struct Span
    {
        qsizetype start;
        qsizetype length;
    };

    qsizetype end(int index) const;
    int lineAt(qsizetype offset) const;
    bool upperLineHas(int index, qsizetype offset, QStringView upperText) const;
    const QByteArray &searchImage() const;
    void rebuild(const std::vector<int> &order);

    QString m_text;
    std::vector<Span> m_lines;
    std::vector<bool> m_ticks;
    // The text is exactly joined(): contiguous lines, each followed by CR LF.
    bool m_joined = true;
    // Made by the first search that needs it.
    mutable QByteArray m_image;
    mutable bool m_imageReady = false;
};

} // namespace platform
