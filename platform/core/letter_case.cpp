#include "platform/core/letter_case.h"

#include <QChar>

namespace platform {
namespace {

// One branch-free pass that the compiler vectorises: searches upper-case up to a million
// lines at every key typed.
// in and out may be the same characters.
template <char16_t First> void shiftAsciiLetters(const char16_t *in, qsizetype size, char16_t *out)
{
    constexpr char16_t caseDistance = u'a' - u'A';
    constexpr char16_t shift = First == u'a' ? char16_t(-caseDistance) : caseDistance;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        out[i] = char16_t(c + (char16_t(c - First) < 26 ? shift : 0));
    }
}

template <char16_t First> QString shiftedCopy(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    shiftAsciiLetters<First>(text.utf16(), text.size(),
                             reinterpret_cast<char16_t *>(result.data()));
    return result;
}

// A text held nowhere else is changed where it lies: a big list needs no second copy.
template <char16_t First> QString shiftedInPlace(QString &&text)
{
    char16_t *chars = reinterpret_cast<char16_t *>(text.data());
    shiftAsciiLetters<First>(chars, text.size(), chars);
    return std::move(text);
}

} // namespace

QString asciiUpper(QStringView text)
{
    return shiftedCopy<u'a'>(text);
}

QString asciiUpper(QString &&text)
{
    return shiftedInPlace<u'a'>(std::move(text));
}

QString asciiLower(QStringView text)
{
    return shiftedCopy<u'A'>(text);
}

QString asciiLower(QString &&text)
{
    return shiftedInPlace<u'A'>(std::move(text));
}

QString localeUpper(QStringView text)
{
    // The vectorised ASCII pass first; then only the rare other characters are looked up.
    QString result = asciiUpper(text);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t c = out[i];
        if (c < 0x80)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < result.size() &&
            QChar::isLowSurrogate(out[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, out[i + 1]);
            const char32_t upper = QChar::toUpper(code);
            const char32_t kept = QChar::requiresSurrogates(upper) ? upper : code;
            out[i] = QChar::highSurrogate(kept);
            out[++i] = QChar::lowSurrogate(kept);
        } else {
            // A lone surrogate, or a character whose upper case lies outside the plane, stays.
            out[i] = QChar(c).toUpper().unicode();
        }
    }
    return result;
}

} // namespace platform
