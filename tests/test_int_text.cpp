/*
 * Checks the platform's text-to-integer conversions against one table. strToInt must return the
 * value or throw EConvertError, and readIntegerText must return the same value or the fallback it
 * is given. The table covers leading blanks, a sign, hex written with $, x or 0x, the edges of the
 * int range, and refused forms such as trailing blanks, inner blanks or overflow. Two further
 * tests pin the exact error message and intToStr's decimal output.
 */
#include "platform/core/errors.h"
#include "platform/core/int_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

struct Conversion
{
    const char *text;
    std::optional<int> value;
};

// $FFFFFFFF gives -1 while $100000000 fails, so hex is taken up to 32 bits and read as two's
// complement. Decimal 2147483648, one past INT_MAX, fails instead.
const Conversion conversions[] = {
    {"42", 42},
    {"   42", 42},
    {"\t42", 42},
    {"+7", 7},
    {"-5", -5},
    {"0", 0},
    {"007", 7},
    {"$1F", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"0x1F", 31},
    {"0X1F", 31},
    {"-$1F", -31},
    {" +x10", 16},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"$7FFFFFFF", INT_MAX},
    {"$FFFFFFFF", -1},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"12abc", std::nullopt},
    {"abc", std::nullopt},
    {"42 ", std::nullopt},
    {"4 2", std::nullopt},
    {"- 5", std::nullopt},
    {"+-5", std::nullopt},
    {"1.5", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$G", std::nullopt},
    {"$100000000", std::nullopt},
    {"\xEF\xBC\x94\xEF\xBC\x92", std::nullopt}, // full-width digits
};

TEST(IntText, convertsPlatformIntegerText_orRaisesConvertError)
{
    for (const Conversion &c : conversions) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(platform::strToInt(text), *c.value);
            // No valid entry in the table yields -99, so getting -99 back can only mean the text
            // was refused.
            EXPECT_EQ(platform::readIntegerText(text, -99), *c.value);
        } else {
            EXPECT_THROW(platform::strToInt(text), EConvertError);
            EXPECT_EQ(platform::readIntegerText(text, -99), -99);
        }
    }
}

TEST(IntText, convertErrorQuotesTheTextTwiceOnEachSide)
{
    try {
        platform::strToInt(QStringLiteral("12abc"));
        FAIL() << "no error raised";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("''12abc'' n'est pas une valeur entière valide"));
    }
}

TEST(IntText, decimalTextHasMinusOnlyAndNoLeadingZeros)
{
    EXPECT_EQ(platform::intToStr(-5), QStringLiteral("-5"));
    EXPECT_EQ(platform::intToStr(0), QStringLiteral("0"));
    EXPECT_EQ(platform::intToStr(120), QStringLiteral("120"));
    EXPECT_EQ(platform::intToStr(INT_MIN), QStringLiteral("-2147483648"));
}

} // namespace
