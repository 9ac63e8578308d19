#include "platform/core/line_store.h"

#include "platform/core/large_pages.h"
#include "platform/core/letter_case.h"

#include <QCollator>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace platform {
namespace {

constexpr char16_t cr = u'\r';
constexpr char16_t lf = u'\n';

// One byte per character of an upper-cased text: ASCII and Latin-1 as themselves, any
// other character as its low byte with the high bit set. Equal texts give equal bytes, so
// a match in the image is a candidate that the text itself confirms.
void writeImage(QStringView upper, char *out)
{
    const char16_t *in = upper.utf16();
    for (qsizetype i = 0; i < upper.size(); ++i)
        out[i] = char(in[i] < 0x80 ? in[i] : (in[i] | 0x80));
}

// The image of an ASCII text without upper-casing it first; false, with out undefined, when
// the text is not all ASCII.
bool writeAsciiImage(QStringView text, char *out)
{
    const char16_t *in = text.utf16();
    char16_t all = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        all |= c;
        out[i] = char(c - (char16_t(c - u'a') < 26 ? u'a' - u'A' : 0));
    }
    return all < 0x80;
}

QByteArray imageOf(QStringView upper)
{
    QByteArray image(upper.size(), Qt::Uninitialized);
    writeImage(upper, image.data());
    return image;
}

} // namespace

QStringView LineStore::line(int index) const
{
    const Span &span = m_lines[size_t(index)];
    return QStringView(m_text).sliced(span.start, span.length);
}

qsizetype LineStore::end(int index) const
{
    const Span &span = m_lines[size_t(index)];
    return span.start + span.length;
}

void LineStore::assign(QString text)
{
    m_text = std::move(text);
    m_image.clear();
    m_imageReady = false;
    m_lines.clear();

    const char16_t *chars = QStringView(m_text).utf16();
    const qsizetype size = m_text.size();
    // Every line but the last ends at a CR or an LF: reserving for all of them spares the
    // table's regrowth, and pages never written cost nothing.
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < size; ++i)
        breaks += (chars[i] == lf) + (chars[i] == cr);
    m_lines.reserve(size_t(breaks) + 1);

    bool joined = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c > cr || (c != lf && c != cr))
            continue;
        m_lines.push_back({start, i - start});
        if (c == cr && i + 1 < size && chars[i + 1] == lf)
            ++i;
        else
            joined = false;
        start = i + 1;
    }
    if (start < size) {
        m_lines.push_back({start, size - start});
        joined = false;
    }
    m_joined = joined;
    m_ticks.assign(m_lines.size(), false);
}

QString LineStore::joined() const
{
    // Files written on Windows, and every list once sorted, are already in this form.
    if (m_joined)
        return m_text;
    qsizetype total = 0;
    for (const Span &span : m_lines)
        total += span.length + 2;
    QString result(total, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    const char16_t *chars = QStringView(m_text).utf16();
    for (const Span &span : m_lines) {
        out = std::copy_n(chars + span.start, span.length, out);
        *out++ = cr;
        *out++ = lf;
    }
    return result;
}

QString LineStore::take()
{
    QString text = m_joined ? std::move(m_text) : joined();
    assign(QString());
    return text;
}

void LineStore::forEachJoinedPiece(const std::function<void(QStringView)> &take) const
{
    if (m_joined) {
        take(m_text);
        return;
    }
    for (int i = 0; i < count(); ++i) {
        take(line(i));
        take(u"\r\n");
    }
}

void LineStore::replace(int index, QStringView text)
{
    // A copy first: the new text may be a piece of this one.
    const QString copy = text.toString();
    Span &span = m_lines[size_t(index)];
    if (m_imageReady)
        m_image.replace(span.start, span.length, imageOf(localeUpper(copy)));
    m_text.replace(span.start, span.length, copy);
    const qsizetype shift = copy.size() - span.length;
    span.length = copy.size();
    for (auto next = m_lines.begin() + index + 1; next != m_lines.end(); ++next)
        next->start += shift;
}

void LineStore::remove(int index)
{
    // The line's characters stay in the text, outside every line: removing many lines one by
    // one from a big list then costs no copy of the text.
    m_lines.erase(m_lines.begin() + index);
    m_ticks.erase(m_ticks.begin() + index);
    if (m_lines.empty())
        assign(QString());
    else
        m_joined = false;
}

void LineStore::removeChecked()
{
    size_t kept = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (!m_ticks[i])
            m_lines[kept++] = m_lines[i];
    }
    if (kept == m_lines.size())
        return;
    m_lines.resize(kept);
    m_ticks.assign(kept, false);
    if (m_lines.empty())
        assign(QString());
    else
        m_joined = false;
}

void LineStore::sort(const QCollator &collator)
{
    std::vector<int> order(m_lines.size());
    std::iota(order.begin(), order.end(), 0);
    {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(m_lines.size());
        for (int i = 0; i < count(); ++i)
            keys.push_back(collator.sortKey(QString::fromRawData(line(i).data(), line(i).size())));
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    }
    rebuild(order);
}

// The lines in the given order, packed one after another in joined() form; ticks and the
// search image follow their lines.
void LineStore::rebuild(const std::vector<int> &order)
{
    qsizetype total = 0;
    for (const Span &span : m_lines)
        total += span.length + 2;
    QString text(total, Qt::Uninitialized);
    QByteArray image(m_imageReady ? total : 0, Qt::Uninitialized);
    std::vector<Span> lines;
    lines.reserve(order.size());
    std::vector<bool> ticks(order.size());

    const char16_t *chars = QStringView(m_text).utf16();
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype at = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const Span &span = m_lines[size_t(order[i])];
        std::copy_n(chars + span.start, span.length, out + at);
        out[at + span.length] = cr;
        out[at + span.length + 1] = lf;
        if (m_imageReady) {
            std::memcpy(image.data() + at, m_image.constData() + span.start, size_t(span.length));
            image[at + span.length] = char(cr);
            image[at + span.length + 1] = char(lf);
        }
        lines.push_back({at, span.length});
        ticks[i] = m_ticks[size_t(order[i])];
        at += span.length + 2;
    }
    m_text = std::move(text);
    m_image = std::move(image);
    m_lines = std::move(lines);
    m_ticks = std::move(ticks);
    m_joined = true;
}

const QByteArray &LineStore::searchImage() const
{
    if (m_imageReady)
        return m_image;
    m_image = QByteArray(m_text.size(), Qt::Uninitialized);
    preferLargePages(m_image.data(), m_image.size());
    // Upper-cased block by block, so that no second copy of a big text is ever made: a block
    // of ASCII in one vectorised pass, any other through the full rule. A block never ends
    // inside a surrogate pair.
    constexpr qsizetype block = 256;
    const QStringView text(m_text);
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = std::min(text.size(), from + block);
        if (to < text.size() && text[to - 1].isHighSurrogate())
            ++to;
        const QStringView piece = text.sliced(from, to - from);
        if (!writeAsciiImage(piece, m_image.data() + from))
            writeImage(localeUpper(piece), m_image.data() + from);
        from = to;
    }
    m_imageReady = true;
    return m_image;
}

int LineStore::lineAt(qsizetype offset) const
{
    const auto after =
        std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                         [](qsizetype o, const Span &span) { return o < span.start; });
    return int(after - m_lines.begin()) - 1;
}

bool LineStore::upperLineHas(int index, qsizetype offset, QStringView upperText) const
{
    // Only the stretch that the candidate covers is upper-cased, widened by a character's
    // other half where it cuts a surrogate pair, which is upper-cased as one character.
    const QStringView whole = line(index);
    const qsizetype from = offset - m_lines[size_t(index)].start;
    const qsizetype to = from + upperText.size();
    const qsizetype before = from > 0 && whole[from].isLowSurrogate() ? 1 : 0;
    const qsizetype after =
        to > from && to < whole.size() && whole[to - 1].isHighSurrogate() ? 1 : 0;
    const QString upper =
        localeUpper(whole.sliced(from - before, upperText.size() + before + after));
    return QStringView(upper).sliced(before, upperText.size()) == upperText;
}

int LineStore::findContaining(QStringView text, int startIndex) const
{
    startIndex = std::max(startIndex, 0);
    if (text.isEmpty() || startIndex >= count())
        return count();
    const QString upper = localeUpper(text);
    const QByteArray needle = imageOf(upper);
    const QByteArray &image = searchImage();
    qsizetype from = m_lines[size_t(startIndex)].start;
    for (;;) {
        const void *hit = memmem(image.constData() + from, size_t(image.size() - from),
                                 needle.constData(), size_t(needle.size()));
        if (!hit)
            return count();
        const qsizetype offset = static_cast<const char *>(hit) - image.constData();
        const int index = lineAt(offset);
        if (offset + needle.size() > end(index)) {
            // It runs past its line, into a line break or a removed line's characters.
            if (index + 1 == count())
                return count();
            from = m_lines[size_t(index) + 1].start;
        } else if (upperLineHas(index, offset, upper)) {
            return index;
        } else {
            from = offset + 1;
        }
    }
}

int LineStore::findPrefix(QStringView prefix) const
{
    const QString upper = localeUpper(prefix);
    const QByteArray needle = imageOf(upper);
    const QByteArray &image = searchImage();
    for (int i = 0; i < count(); ++i) {
        const Span &span = m_lines[size_t(i)];
        if (span.length >= needle.size() &&
            std::memcmp(image.constData() + span.start, needle.constData(),
                        size_t(needle.size())) == 0 &&
            upperLineHas(i, span.start, upper))
            return i;
    }
    return -1;
}

} // namespace platform
