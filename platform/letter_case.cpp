#include "platform/letter_case.h"

#include <QChar>

namespace platform {
namespace {

// One branch-free pass that the compiler vectorises: searches upper-case up to a million
// lines at every key typed.
template <char16_t First> QString shiftAsciiLetters(QStringView text)
{
    constexpr char16_t caseDistance = u'a' - u'A';
    constexpr char16_t shift = First == u'a' ? char16_t(-caseDistance) : caseDistance;
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = text.utf16();
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        out[i] = char16_t(c + (char16_t(c - First) < 26 ? shift : 0));
    }
    return result;
}

} // namespace

QString asciiUpper(QStringView text)
{
    return shiftAsciiLetters<u'a'>(text);
}

QString asciiLower(QStringView text)
{
    return shiftAsciiLetters<u'A'>(text);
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
