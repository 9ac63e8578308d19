/*
 * These are table-driven Google Test checks of ExtractEmail, platform::Regex, the ASCII and locale
 * letter-case helpers and the list text commands. Each row pairs an input with its exact expected
 * output, and SCOPED_TRACE labels a failing row with its input text. Expected results follow the
 * address pattern [\w_\-\.]+@\w+\.\w{2,5} with ASCII-only \w.
 */
#include "app/extract_email.h"
#include "app/list_text_commands.h"
#include "platform/core/errors.h"
#include "platform/core/letter_case.h"
#include "platform/core/regex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TextCase
{
    QString text;
    QString expected;
};

TEST(ExtractEmail, addressLines_giveTheFirstAsciiAddressOrNothing)
{
    // The domain is one word, a dot, then 2 to 5 word characters. So "mail.example.org" yields
    // "mail.examp" and "invalid" is cut to "inval". '+' and 'é' are not name characters, which
    // leaves "news@…" and "quipe@…". "café@" has 'é' right before '@', so nothing matches. A
    // hyphen in the domain, a one-letter ending, or spaces around '@' also match nothing.
    const TextCase cases[] = {
        {u"Service Achats <sa@example.org>"_s, u"sa@example.org"_s},
        {u"AB@Example.ORG"_s, u"AB@Example.ORG"_s},
        {u"ab@example.org; cd@example.net"_s, u"ab@example.org"_s},
        {u"ab@example.org."_s, u"ab@example.org"_s},
        {u"ab@mail.example.org"_s, u"ab@mail.examp"_s},
        {u"ab@example.invalid"_s, u"ab@example.inval"_s},
        {u"ab+news@example.org"_s, u"news@example.org"_s},
        {u"-ab.@example.org"_s, u"-ab.@example.org"_s},
        {u"équipe@example.org"_s, u"quipe@example.org"_s},
        {u"café@example.org"_s, u""_s},
        {u"ab@ex-ample.test"_s, u""_s},
        {u"ab@example.x"_s, u""_s},
        {u"ab @ example.org"_s, u""_s},
        {u"Service Achats"_s, u""_s},
        {u""_s, u""_s},
        // Characters of several UTF-8 bytes before the address, and one outside the plane.
        {u"Zoë Ünal 😀 <zu@example.fr>"_s, u"zu@example.fr"_s},
        {u"Jean\r\nj@example.org"_s, u"j@example.org"_s},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ExtractEmail(c.text), c.expected);
    }
}

TEST(ExtractEmail, loneSurrogateInTheLine_isNoError)
{
    QString line = u"x"_s;
    // A high surrogate with no low one after it sits before the address, which must still be
    // found.
    line.append(QChar(0xD800));
    line.append(u" <ab@example.org>"_s);
    EXPECT_EQ(ExtractEmail(line), u"ab@example.org"_s);
}

// Long runs of name characters that no address ends: each shape once cost a time that grew
// with the square of the run.
TEST(ExtractEmail, longRunsBeforeTheAddress_giveTheSameAddress)
{
    const qsizetype run = 300'000;
    const TextCase cases[] = {
        {QString(run, u'a') + u" <long@example.org>"_s, u"long@example.org"_s},
        {u"a@"_s + QString(run, u'b') + u" c@d.ef"_s, u"c@d.ef"_s},
        {QString(run, u'.') + u" x@example.org"_s, u"x@example.org"_s},
        {u"a@b"_s.repeated(run / 3) + u".fr"_s, u"ba@b.fr"_s},
        {QString(run, u'a') + u"@example.org"_s, QString(run, u'a') + u"@example.org"_s},
        {QString(run, u'a') + u".example.org"_s, u""_s},
    };
    for (const TextCase &c : cases) {
        // Only the first 20 characters are traced, since the texts run to 300,000.
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(ExtractEmail(c.text), c.expected);
    }
}

TEST(Regex, firstMatch_isNonEmptyAsciiWordAwareAndStopsAtAnyLineBreak)
{
    // Each row shows one property of firstMatch. 'é' folds to 'É' without case. \w is ASCII only,
    // so "été" gives "t". "a*" on "bbaa" skips the empty match at the start. '.' matches neither
    // CR nor U+2028, so the first hit is "a-b". '$' matches before a final CR.
    const struct
    {
        QString pattern;
        Qt::CaseSensitivity cs;
        QString subject;
        QString expected;
    } cases[] = {
        {u"abc"_s, Qt::CaseInsensitive, u"xABCx"_s, u"ABC"_s},
        {u"abc"_s, Qt::CaseSensitive, u"xABCx"_s, u""_s},
        {u"é"_s, Qt::CaseInsensitive, u"CAFÉ"_s, u"É"_s},
        {u"a*"_s, Qt::CaseSensitive, u"bbaa"_s, u"aa"_s},
        {u"\\w+"_s, Qt::CaseSensitive, u"été"_s, u"t"_s},
        {u"a.b"_s, Qt::CaseSensitive, u"a\rb a\u2028b a-b"_s, u"a-b"_s},
        {u"b$"_s, Qt::CaseSensitive, u"ab\r"_s, u"b"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " in " + c.subject.toStdString());
        EXPECT_EQ(platform::Regex(c.pattern, c.cs).firstMatch(c.subject), c.expected);
    }
}

TEST(Regex, refusedPattern_raisesPlatformError)
{
    // Construction itself throws for a pattern that does not compile, here an unclosed group and
    // class.
    EXPECT_THROW(platform::Regex(u"([a"_s), PlatformError);
}

TEST(LetterCase, asciiCase_changesOnlyAsciiLetters)
{
    // '@', '[', '`' and '{' sit just outside the ASCII letter ranges. Together with the non-ASCII
    // letters and the emoji, they must pass through both conversions unchanged.
    const QString edges = u"@[`{ßéÉÿ😀"_s;
    EXPECT_EQ(platform::asciiUpper(u"azAZ09"_s + edges), u"AZAZ09"_s + edges);
    EXPECT_EQ(platform::asciiLower(u"azAZ09"_s + edges), u"azaz09"_s + edges);
}

TEST(LetterCase, localeUpper_givesEachCharacterItsSimpleUpperCaseAndKeepsTheLength)
{
    QString loneSurrogate = u"a"_s;
    loneSurrogate.append(QChar(0xDC00));
    QString loneSurrogateUpper = u"A"_s;
    loneSurrogateUpper.append(QChar(0xDC00));
    // The length must be kept. 'ß' stays, since its full upper case is two letters. 'ǆ' becomes
    // 'Ǆ'. The 'ﬁ' ligature, which has no single upper case, stays. U+10428 becomes U+10400 as a
    // surrogate pair, and a lone surrogate is left as it is.
    const TextCase cases[] = {
        {u"école du parc"_s, u"ÉCOLE DU PARC"_s},
        {u"az@[`{"_s, u"AZ@[`{"_s},
        {u"straße"_s, u"STRAßE"_s},
        {u"ÿǆﬁ"_s, u"ŸǄﬁ"_s},
        {u"\U00010428"_s, u"\U00010400"_s},
        {loneSurrogate, loneSurrogateUpper},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::localeUpper(c.text), c.expected);
    }
}

TEST(ListTextCommands, caseCommands_mapAsciiLettersOnly)
{
    // Only ASCII letters change. "Café" keeps its 'é' and "CAFÉ" keeps its 'É', while the address
    // and the CR LF line ends go through like any other text.
    EXPECT_EQ(listTextInCapitals(u"Café des amis\r\nÉcole <e@x.fr>\r\n"_s),
              u"CAFé DES AMIS\r\nÉCOLE <E@X.FR>\r\n"_s);
    EXPECT_EQ(listTextInSmallLetters(u"ÉCOLE MATERNELLE\r\nCAFÉ\r\n"_s),
              u"École maternelle\r\ncafÉ\r\n"_s);
}

TEST(ListTextCommands, withoutAngleBrackets_removesOnlyTheBrackets)
{
    // Every '<' and '>' goes wherever it stands, even in the order ">a<". A line of only "<>"
    // becomes empty but remains a line.
    EXPECT_EQ(listTextWithoutAngleBrackets(u"Zoë <zoe@x.fr>\r\n<>\r\n>a<\r\n"_s),
              u"Zoë zoe@x.fr\r\n\r\na\r\n"_s);
    EXPECT_EQ(listTextWithoutAngleBrackets(u"sans crochets\r\n"_s), u"sans crochets\r\n"_s);
    EXPECT_EQ(listTextWithoutAngleBrackets(u""_s), u""_s);
    // Nothing else changes, not even a lone surrogate that UTF-8 cannot carry.
    const QString lone = u"<a"_s + QChar(0xD800) + u">\r\n"_s;
    EXPECT_EQ(listTextWithoutAngleBrackets(lone), u"a"_s + QChar(0xD800) + u"\r\n"_s);
}

} // namespace
