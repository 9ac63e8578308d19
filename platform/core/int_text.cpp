/*
 * Parses and formats the platform's integer text. parseInteger skips leading blanks, reads a sign
 * and a base prefix, then folds each digit from digitValue into a 64-bit magnitude that is checked
 * against a limit after every digit. strToInt throws when parsing fails, and readIntegerText
 * returns the caller's default instead.
 */
#include "platform/core/int_text.h"

#include "platform/core/errors.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace platform {
namespace {

std::optional<int> digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    // Starting at base makes any character that is not a digit of this base fail the check below:
    // for example, 'g' in base 16 leaves 16.
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (base == 16 && u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (base == 16 && u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    if (value < base)
        return value;
    return std::nullopt;
}

std::optional<int> parseInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, or a sign or prefix with no digits after it, does not convert.
    if (i == text.size())
        return std::nullopt;

    // Decimal: up to 2^31 so that "-2147483648" converts; hexadecimal: all 32 bits.
    const std::uint64_t limit = base == 10 ? (negative ? 0x80000000u : 0x7FFFFFFFu) : 0xFFFFFFFFu;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const std::optional<int> digit = digitValue(text[i], base);
        if (!digit)
            return std::nullopt;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(*digit);
        // Checking after every digit keeps the 64-bit magnitude far from overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negating in unsigned 32 bits gives the two's-complement pattern: "-2147483648" becomes
    // INT_MIN, and "$FFFFFFFF" becomes -1.
    const auto bits = std::uint32_t(negative ? 0u - std::uint32_t(magnitude) : magnitude);
    return std::int32_t(bits);
}

} // namespace

int strToInt(const QString &text)
{
    if (const std::optional<int> value = parseInteger(text))
        return *value;
    throw EConvertError(QStringLiteral("''%1'' n'est pas une valeur entière valide").arg(text));
}

int readIntegerText(const QString &text, int defaultValue)
{
    return parseInteger(text).value_or(defaultValue);
}

QString intToStr(int value)
{
    return QString::number(value);
}

} // namespace platform
