/*
 * Tests keepOneLine, which takes a field's text before and after an edit, plus the caret, and
 * returns the text to keep while moving the caret in place. Of the run the edit put in, only the
 * part before its first line break (LF, CR, U+2028 or U+2029) is kept. Breaks the field already
 * held stay.
 */
#include "platform/gui/one_line_field.h"
#include "test_support.h"

#include <gtest/gtest.h>

TEST(OneLineField, keepsOfTheRunPutInOnlyWhatPrecedesItsFirstLineBreak)
{
    const struct
    {
        const char *why;
        QString before;
        QString edited;
        int caret;
        QString kept;
        int keptCaret;
    } cases[] = {
        {"paste into an empty field", "", "ligne1\nligne2", 13, "ligne1", 6},
        {"paste between two parts", "abcdef", "abcX\r\nYdef", 7, "abcXdef", 4},
        {"lone CR", "", "a\rb", 3, "a", 1},
        {"line separator", "", QStringLiteral("a\u2028b"), 3, "a", 1},
        {"paragraph separator", "", QStringLiteral("a\u2029b"), 3, "a", 1},
        {"a break first keeps nothing of the run", "ab", "a\nxb", 3, "ab", 1},
        {"run beginning like the text after it", "x", "x\nyx", 3, "xx", 1},
        {"replacing the selected whole", "abc", "x\ny", 3, "x", 1},
        {"a break the field held stays", QStringLiteral("a\u2028b"), QStringLiteral("a\u2028bc"), 4,
         QStringLiteral("a\u2028bc"), 4},
        {"deleting", QStringLiteral("a\u2028bc"), QStringLiteral("a\u2028c"), 2,
         QStringLiteral("a\u2028c"), 2},
        {"typing one character", "ab", "aXb", 2, "aXb", 2},
    };
    // In the paste case, abcX\r\nYdef keeps abcX followed by def, and the caret lands after X at
    // 4.
    for (const auto &c : cases) {
        int caret = c.caret;
        EXPECT_EQ(platform::keepOneLine(c.before, c.edited, caret), c.kept) << c.why;
        EXPECT_EQ(caret, c.keptCaret) << c.why;
    }
}
