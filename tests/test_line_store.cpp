/*
 * Tests LineStore, a list of lines with a tick on each line and searches that ignore case. assign
 * splits text at CR, LF or CRLF, and joined writes each line back ending in CRLF. The edits
 * replace, remove and sort must carry ticks along with their lines and keep findContaining and
 * findPrefix in step. findContaining returns count() when nothing matches, while findPrefix
 * returns -1.
 */
#include "platform/core/line_store.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList linesOf(const platform::LineStore &store)
{
    QStringList lines;
    for (int i = 0; i < store.count(); ++i)
        lines << store.line(i).toString();
    return lines;
}

QList<int> ticksOf(const platform::LineStore &store)
{
    QList<int> ticked;
    for (int i = 0; i < store.count(); ++i) {
        if (store.isChecked(i))
            ticked << i;
    }
    return ticked;
}

// Joining with LF leaves the last line without a line end, and an empty list joins to empty text,
// which gives an empty store.
platform::LineStore storeOf(const QStringList &lines)
{
    platform::LineStore store;
    store.assign(lines.join(u'\n'));
    return store;
}

struct SplitCase
{
    const char16_t *text;
    QStringList lines;
};

class LineStoreSplit : public ::testing::TestWithParam<SplitCase>
{
};

// Splitting must undo joining, so each case is also fed back through joined and assign. Tracing
// a\r\r\nb\n\r: the first CR ends a, the CRLF ends an empty line, LF ends b, and the last CR ends
// another empty line, because LF followed by CR counts as two line ends rather than one pair.
TEST_P(LineStoreSplit, assign_splitsAtEveryLineEndAndJoinsWithCrLf)
{
    platform::LineStore store;
    store.assign(QString::fromUtf16(GetParam().text));

    EXPECT_EQ(linesOf(store), GetParam().lines);
    QString joined;
    for (const QString &line : GetParam().lines)
        joined += line + QStringLiteral("\r\n");
    EXPECT_EQ(store.joined(), joined);

    platform::LineStore again;
    again.assign(store.joined());
    EXPECT_EQ(linesOf(again), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineStoreSplit,
                         ::testing::Values(SplitCase{u"", {}}, SplitCase{u"a\r\nb\r\n", {"a", "b"}},
                                           SplitCase{u"a\nb", {"a", "b"}},
                                           SplitCase{u"a\rb\r", {"a", "b"}},
                                           SplitCase{u"\r\n", {""}},
                                           SplitCase{u"a\r\n\r\nb", {"a", "", "b"}},
                                           SplitCase{u"a\r\r\nb\n\r", {"a", "", "b", ""}},
                                           SplitCase{u"  a \t\r\n", {"  a \t"}}));

TEST(LineStore, assign_dropsEveryTick)
{
    platform::LineStore store = storeOf({"a", "b"});
    store.setChecked(1, true);

    store.assign(QStringLiteral("a\r\nb\r\n"));

    EXPECT_EQ(ticksOf(store), QList<int>());
}

// Each edit runs once before the first search and once after it, since the searches keep
// their own upper-cased image of the text in step from then on.
class LineStoreEdit : public ::testing::TestWithParam<bool>
{
protected:
    // The search for x matches no line and is run only for its effect on the store.
    void SetUp() override
    {
        store = storeOf({"Achats Nord", "Paie Sud", "Achats Sud", "Zoé"});
        store.setChecked(1, true);
        store.setChecked(3, true);
        if (GetParam())
            store.findContaining(u"x", 0);
    }

    platform::LineStore store;
};

TEST_P(LineStoreEdit, replace_keepsPlaceAndTickAndIsFoundThere)
{
    store.replace(1, u"Paie Sud-Ouest <paie@example.org>");
    store.replace(2, u"Ré");

    EXPECT_EQ(linesOf(store),
              QStringList({"Achats Nord", "Paie Sud-Ouest <paie@example.org>", "Ré", "Zoé"}));
    EXPECT_EQ(ticksOf(store), QList<int>({1, 3}));
    EXPECT_EQ(store.findContaining(u"ouest", 0), 1);
    EXPECT_EQ(store.findContaining(u"RÉ", 0), 2);
    EXPECT_EQ(store.findContaining(u"achats sud", 0), 4);
    EXPECT_EQ(store.findContaining(u"ZOÉ", 0), 3);
    EXPECT_EQ(store.joined(),
              QStringLiteral("Achats Nord\r\nPaie Sud-Ouest <paie@example.org>\r\nRé\r\nZoé\r\n"));
}

TEST_P(LineStoreEdit, remove_leavesNoTraceOfTheLineForTheSearches)
{
    store.remove(2);
    store.remove(0);

    EXPECT_EQ(linesOf(store), QStringList({"Paie Sud", "Zoé"}));
    EXPECT_EQ(ticksOf(store), QList<int>({0, 1}));
    EXPECT_EQ(store.findContaining(u"achats", 0), 2);
    EXPECT_EQ(store.findPrefix(u"achats"), -1);
    EXPECT_EQ(store.findContaining(u"zo", 0), 1);
    EXPECT_EQ(store.joined(), QStringLiteral("Paie Sud\r\nZoé\r\n"));
}

// Removing from the end keeps every remaining index valid. An empty store gives 0, its count, from
// findContaining and -1 from findPrefix, even for an empty prefix.
TEST_P(LineStoreEdit, removeLastLine_leavesAnEmptyStore)
{
    for (int i = store.count() - 1; i >= 0; --i)
        store.remove(i);

    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(store.joined(), QString());
    EXPECT_EQ(store.findContaining(u"a", 0), 0);
    EXPECT_EQ(store.findPrefix(u""), -1);
}

// assign clears the ticks set in SetUp, so they are set again here. After the sort, ABD moves from
// 4 to 1 and Élan from 1 to 4, which shows ticks follow their lines and not their indices.
TEST_P(LineStoreEdit, sort_ordersIgnoringCaseWithAccentsBesideTheirLetters)
{
    store.assign(QStringLiteral("zèbre\nÉlan\nabc\nécole\nABD\neclair\n"));
    store.setChecked(1, true); // Élan
    store.setChecked(4, true); // ABD
    if (GetParam())
        store.findContaining(u"x", 0);
    QCollator collator{QLocale(QLocale::French)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    store.sort(collator);

    EXPECT_EQ(linesOf(store), QStringList({"abc", "ABD", "eclair", "école", "Élan", "zèbre"}));
    EXPECT_EQ(ticksOf(store), QList<int>({1, 4}));
    EXPECT_EQ(store.findContaining(u"ÉL", 0), 4);
    EXPECT_EQ(store.findPrefix(u"Z"), 5);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterASearch, LineStoreEdit, ::testing::Bool());

struct FindCase
{
    QStringList lines;
    const char16_t *text;
    int start;
    int expected;
};

class LineStoreFindContaining : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(LineStoreFindContaining, returnsFirstLineFromStartHoldingTheText)
{
    const FindCase &c = GetParam();
    const platform::LineStore store = storeOf(c.lines);

    EXPECT_EQ(store.findContaining(QStringView(c.text), c.start), c.expected);
}

const QStringList addresses = {"Achats Nord", "Paie Sud", "Achats Sud"};

// An empty text matches nothing and gives 3, the count. A start of 3 or 7 also gives 3, and a
// start of -1 searches from 0. Straße with STRASSE gives 1, not found, so ß is not expanded to SS
// when comparing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineStoreFindContaining,
    ::testing::Values(
        FindCase{addresses, u"ach", 0, 0}, FindCase{addresses, u"ACH", 1, 2},
        FindCase{addresses, u"s s", 0, 2}, FindCase{addresses, u"sud", 2, 2},
        FindCase{addresses, u"", 0, 3}, FindCase{addresses, u"Nord", 3, 3},
        FindCase{addresses, u"Nord", 7, 3}, FindCase{addresses, u"Nord", -1, 0},
        FindCase{{}, u"a", 0, 0},
        // Never across a line end.
        FindCase{addresses, u"nordpaie", 0, 3}, FindCase{addresses, u"nord\r\npaie", 0, 3},
        FindCase{{"Café des amis", "CAFÉ"}, u"café", 0, 0},
        FindCase{{"école", "ÉCOLE"}, u"ÉCOLE", 0, 0}, FindCase{{"ecole", "École"}, u"éc", 0, 1},
        // Œ and Ò share their byte in the search image; only the text decides.
        FindCase{{"Òuvre", "Œuvre"}, u"œu", 0, 1}, FindCase{{"Straße"}, u"STRASSE", 0, 1},
        // A character outside the plane is upper-cased whole, even where the text holds
        // only one of its halves (𐐨 gives 𐐀).
        FindCase{{"a", "x𐐨y"}, u"𐐀", 0, 1}, FindCase{{"a", "x𐐨y"}, u"\xDC00", 0, 1},
        FindCase{{"a", "x𐐨y"}, u"x\xD801", 0, 1}, FindCase{{"a", "x𐐨y"}, u"\xDC28", 0, 2}));

// Lines where nearly every character is a candidate in the search image (Б and α share
// their byte, as do Ȁ and ā): each candidate is confirmed on its own stretch of the line.
TEST(LineStore, findContaining_onLongLinesOfLookAlikes_findsTheSameLines)
{
    const qsizetype length = 200'000;
    const platform::LineStore store =
        storeOf({QString(length, u'б'), QString(length, u'\u0200'), QString(length, u'б') + u'α'});

    EXPECT_EQ(store.findContaining(u"α", 0), 2);
    EXPECT_EQ(store.findContaining(u"ā", 0), 3);
    EXPECT_EQ(store.findContaining(u"ББ", 0), 0);
    EXPECT_EQ(store.findPrefix(u"Ā"), -1);
}

TEST(LineStore, findPrefix_matchesLineStartsIgnoringCase)
{
    const platform::LineStore store = storeOf({"Achats Nord", "Paie Sud", "paie nord", "École"});

    EXPECT_EQ(store.findPrefix(u"pai"), 1);
    EXPECT_EQ(store.findPrefix(u"PAIE N"), 2);
    EXPECT_EQ(store.findPrefix(u"nord"), -1);
    EXPECT_EQ(store.findPrefix(u"é"), 3);
    EXPECT_EQ(store.findPrefix(u"Achats Nord and more"), -1);
    EXPECT_EQ(store.findPrefix(u""), 0);
    EXPECT_EQ(platform::LineStore().findPrefix(u""), -1);
}

} // namespace
