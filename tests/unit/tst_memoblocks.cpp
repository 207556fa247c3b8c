// How a memo cuts a text into blocks for showing, where it cuts an
// over-long line, how a shown position maps back to the text, and which
// lines a new listing shares with the one shown.
//
// The expected shown texts below are worked out by hand with small blocks;
// the properties at the end compare with plain rebuilds of the text, never
// with the code under test.
// GCC 12 at -O3 takes the joining of two short strings for a copy of
// exabytes onto itself (-Wrestrict, a known false alarm of that release)
// once this file holds enough string building to change what it inlines.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "platform/memoblocks.h"

#include "support/doctest_text.h"

#include <string>

namespace {

using plat::String;
using plat::memo::BlockStyle;

// A box that takes "|" for a cut and CR LF for a line end, as the Windows
// edit box does, with blocks of eight characters.
BlockStyle cutBar(std::size_t blockChars = 8)
{
    BlockStyle style;
    style.blockChars = blockChars;
    style.cut = u"|";
    style.lineEnd = u"\r\n";
    return style;
}

// The text shown without its cuts.
String uncut(const plat::memo::Blocks &blocks, std::size_t cutLength)
{
    String text;
    std::size_t from = 0;
    for (std::size_t cut : blocks.cuts) {
        text += blocks.shown.substr(from, cut - from);
        from = cut + cutLength;
    }
    return text + blocks.shown.substr(from);
}

// The text with each line feed written as `lineEnd`, built apart.
String withLineEnds(const String &text, const String &lineEnd)
{
    String out;
    for (char16_t c : text) {
        if (c == u'\n')
            out += lineEnd;
        else
            out += c;
    }
    return out;
}

// Words of growing length with a line break now and then: cuts fall at
// spaces, inside long runs of one letter and right after a break.
String wordsAndBreaks(char16_t letter)
{
    String text;
    for (int n = 0; n < 300; ++n)
        text += u"slovo " + String(std::size_t(n % 37), letter) + (n % 5 ? u" " : u"\n");
    return text;
}

// Characters outside the basic plane: a cut must never split a pair.
String surrogatePairs(int count)
{
    String text;
    for (int n = 0; n < count; ++n)
        text += u"\U0001F600";
    return text;
}

} // namespace

TEST_CASE("over-long lines are cut, at a space near the limit or between characters")
{
    struct Row {
        const char *what;
        String text;
        String shown;
        std::vector<std::size_t> cuts;
    };
    const Row rows[] = {
        {"a short line", u"abc", u"abc", {}},
        {"exactly the limit", u"abcdefgh", u"abcdefgh", {}},
        {"one over the limit", u"abcdefghi", u"abcdefgh|i", {8}},
        {"no space in the last quarter", u"abc defghijk", u"abc defg|hijk", {8}},
        {"after a space in the last quarter", u"abcdef ghijk", u"abcdef |ghijk", {7}},
        {"after the last of two spaces", u"abcde f ghij", u"abcde f |ghij", {8}},
        {"a tab is a space", u"abcdef\tghijk", u"abcdef\t|ghijk", {7}},
        {"a no-break space is a space", u"abcdef\u00A0ghijk", u"abcdef\u00A0|ghijk", {7}},
        {"a surrogate pair stays whole", u"abcdefg\U0001F600x", u"abcdefg|\U0001F600x", {7}},
        {"a letter keeps its accent", u"abcdefge\u0301x", u"abcdefg|e\u0301x", {7}},
        {"twice", u"abcdefghijklmnopq", u"abcdefgh|ijklmnop|q", {8, 17}},
        {"each line on its own",
         u"abcdefghij\nabcdefghij",
         u"abcdefgh|ij\r\nabcdefgh|ij",
         {8, 21}},
        {"a line exactly the limit before a line end", u"abcdefgh\nx", u"abcdefgh\r\nx", {}},
        {"empty lines", u"\n\n", u"\r\n\r\n", {}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        const plat::memo::Blocks blocks = plat::memo::splitIntoBlocks(row.text, cutBar());
        CHECK(blocks.shown == row.shown);
        CHECK(blocks.cuts == row.cuts);
        CHECK_FALSE(blocks.grouped);
    }
}

TEST_CASE("a cut never backs up past three quarters of the limit")
{
    // Marks all along, or spaces only at the start: every cut still moves
    // the line on by at least three quarters of a block.
    struct Row {
        const char *what;
        String line;
        std::size_t limit;
        std::size_t cut;
    };
    const Row rows[] = {
        {"combining marks only", String(1, u'a') + String(40, u'\u0301'), 8, 7},
        {"combining marks, a long block", String(1, u'a') + String(5000, u'\u0301'), 2048, 1537},
        {"a space too early", u"a bcdefghijk", 8, 8},
        {"a space just in the last quarter", u"abcdef ghijk", 8, 7},
        {"a space just before the last quarter", u"abcde fghijk", 8, 8},
        {"a lone low surrogate", u"abcdefgh\xDC00z", 8, 7},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        CHECK(plat::memo::cutPoint(row.line, row.limit) == row.cut);
    }
}

TEST_CASE("lines share blocks in a long text, where the box allows it")
{
    BlockStyle style = cutBar();
    style.lineEnd = u"\n";
    style.sharedLineEnd = u"\u2028";
    style.otherBreaks = u"\r\u2029";
    struct Row {
        const char *what;
        std::size_t blockLines;
        String text;
        String shown;
        bool grouped;
    };
    const Row rows[] = {
        {"too few lines to share", 3, u"a\nb", u"a\nb", false},
        {"at most three lines a block", 3, u"a\nb\nc\nd\ne", u"a\u2028b\u2028c\nd\u2028e", true},
        {"a full block ends at the next line", 2, u"abcdefgh\nx\ny", u"abcdefgh\nx\u2028y", true},
        {"a carriage return ends a block", 2, u"a\rb\nc\nd", u"a\rb\u2028c\nd", true},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        style.blockLines = row.blockLines;
        const plat::memo::Blocks blocks = plat::memo::splitIntoBlocks(row.text, style);
        CHECK(blocks.shown == row.shown);
        CHECK(blocks.grouped == row.grouped);
        CHECK(blocks.cuts.empty());
    }
}

TEST_CASE("the shown text without its cuts is the text, line ends as the box writes them")
{
    const String mix = wordsAndBreaks(u'ž');
    const String pairs = surrogatePairs(3000);
    const String texts[] = {
        String(10000, u'x'),
        String(5000, u' '),
        mix,
        pairs,
        u"e" + pairs,
        u"a" + String(20000, u'\u0301'),
        String(4097, u'\n'),
    };
    for (std::size_t limit : {std::size_t(8), std::size_t(64), std::size_t(2048)}) {
        for (const String &text : texts) {
            CAPTURE(limit);
            const plat::memo::Blocks blocks = plat::memo::splitIntoBlocks(text, cutBar(limit));
            CHECK(uncut(blocks, 1) == withLineEnds(text, u"\r\n"));
            // No block longer than the limit.
            std::size_t run = 0;
            std::size_t longest = 0;
            for (char16_t c : blocks.shown) {
                run = (c == u'|' || c == u'\r' || c == u'\n') ? 0 : run + 1;
                longest = std::max(longest, run);
            }
            CHECK(longest <= limit);
            // No surrogate pair split by a cut.
            for (std::size_t cut : blocks.cuts)
                CHECK_FALSE((cut > 0 && blocks.shown[cut - 1] >= 0xD800 && blocks.shown[cut - 1] <= 0xDBFF));
        }
    }
}

TEST_CASE("a text taken a part at a time shows what it shows whole")
{
    // Worked out by hand: "abcdefgh" cut, "ijkl" and its line end, "xy".
    const String text = u"abcdefghijkl\nxy";
    struct Row {
        std::size_t atLeast;
        std::vector<String> parts;
        std::vector<std::size_t> ends;
    };
    const Row rows[] = {
        {1, {u"abcdefgh|", u"ijkl\r\n", u"xy"}, {8, 13, 15}},
        {10, {u"abcdefgh|ijkl\r\n", u"xy"}, {13, 15}},
        {100, {u"abcdefgh|ijkl\r\nxy"}, {15}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.atLeast);
        std::vector<String> parts;
        std::vector<std::size_t> ends;
        std::size_t from = 0;
        while (from < text.size()) {
            const plat::memo::Blocks part = plat::memo::splitIntoBlocks(text, cutBar(), from, row.atLeast);
            REQUIRE(part.end > from);
            parts.push_back(part.shown);
            ends.push_back(part.end);
            from = part.end;
        }
        CHECK(parts == row.parts);
        CHECK(ends == row.ends);
    }
}

TEST_CASE("parts one after another are the blocks of the whole text")
{
    const String mix = wordsAndBreaks(u'ř');
    const String pairs = surrogatePairs(2000);
    const String texts[] = {String(5000, u'x'), mix, u"e" + pairs, u"a" + String(3000, u'\u0301'),
                            String(700, u'\n'), u"", u"jen krátký řádek"};
    for (std::size_t limit : {std::size_t(8), std::size_t(64), std::size_t(512)}) {
        for (std::size_t atLeast : {std::size_t(1), std::size_t(100), std::size_t(2048)}) {
            for (const String &text : texts) {
                CAPTURE(limit);
                CAPTURE(atLeast);
                // The whole text's shown form, rebuilt from the parts.
                String shown;
                std::vector<std::size_t> cuts;
                std::size_t from = 0;
                while (from < text.size()) {
                    const plat::memo::Blocks part =
                        plat::memo::splitIntoBlocks(text, cutBar(limit), from, atLeast);
                    REQUIRE(part.end > from);
                    for (std::size_t cut : part.cuts)
                        cuts.push_back(shown.size() + cut);
                    shown += part.shown;
                    // A part that is not the last one ends a block and
                    // shows at least what was asked.
                    if (part.end < text.size()) {
                        CHECK(part.shown.size() >= atLeast);
                        CHECK((part.shown.ends_with(u"\r\n") || part.shown.ends_with(u"|")));
                    }
                    from = part.end;
                }
                plat::memo::Blocks rebuilt;
                rebuilt.shown = shown;
                rebuilt.cuts = cuts;
                CHECK(uncut(rebuilt, 1) == withLineEnds(text, u"\r\n"));
                const plat::memo::Blocks whole = plat::memo::splitIntoBlocks(text, cutBar(limit));
                CHECK(shown == whole.shown);
                CHECK(cuts == whole.cuts);
            }
        }
    }
}

TEST_CASE("a shown position maps to the text without cuts")
{
    // Cuts two characters long at 4 and 10: "abcd" cut "efgh" cut "ij".
    const std::vector<std::size_t> cuts{4, 10};
    struct Row {
        std::size_t shown;
        std::size_t uncut;
    };
    const Row rows[] = {
        {0, 0}, {3, 3}, {4, 4}, {5, 4}, {6, 4}, {9, 7}, {10, 8}, {11, 8}, {12, 8}, {14, 10},
    };
    for (const Row &row : rows) {
        CAPTURE(row.shown);
        CHECK(plat::memo::uncutPosition(cuts, 2, row.shown) == row.uncut);
    }
    CHECK(plat::memo::uncutPosition({}, 2, 7) == 7);
}

TEST_CASE("a part of the shown text copies without its cuts")
{
    // "abcd" cut "efgh" cut "ij", the cuts written "##".
    const String shown = u"abcd##efgh##ij";
    const std::vector<std::size_t> cuts{4, 10};
    struct Row {
        std::size_t from;
        std::size_t to;
        String copied;
    };
    const Row rows[] = {
        {0, 14, u"abcdefghij"}, {0, 4, u"abcd"},   {0, 5, u"abcd"},  {2, 8, u"cdef"},
        {4, 6, u""},            {5, 7, u"e"},      {6, 10, u"efgh"}, {11, 14, u"ij"},
        {3, 13, u"defghi"},     {9, 9, u""},       {7, 3, u""},      {12, 99, u"ij"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.from);
        CAPTURE(row.to);
        CHECK(plat::memo::uncutText(shown, cuts, 2, row.from, row.to) == row.copied);
    }
}

TEST_CASE("a new listing keeps the lines it shares from the start")
{
    using plat::StringList;
    struct Row {
        const char *what;
        StringList shown;
        StringList next;
        std::size_t same;
    };
    const Row rows[] = {
        {"nothing shown", {}, {u"a"}, 0},
        {"the same", {u"a", u"b"}, {u"a", u"b"}, 2},
        {"a new tail", {u"a", u"b", u"c"}, {u"a", u"b", u"x"}, 2},
        {"shorter", {u"a", u"b", u"c"}, {u"a"}, 1},
        {"longer", {u"a"}, {u"a", u"b"}, 1},
        {"the first differs", {u"a", u"b"}, {u"z", u"b"}, 0},
        {"a line grown", {u"ab"}, {u"abc"}, 0},
        {"an empty last line", {u"a", u""}, {u"a"}, 1},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        CHECK(plat::memo::sharedHead(row.shown, row.next) == row.same);
    }
}

TEST_CASE("lines that fit a block of their own")
{
    using plat::StringList;
    BlockStyle style = cutBar();
    style.otherBreaks = u"\r";
    struct Row {
        const char *what;
        StringList lines;
        std::size_t from;
        bool fits;
    };
    const Row rows[] = {
        {"short lines", {u"a", u"bcdefgh"}, 0, true},
        {"a line at the limit", {u"abcdefgh"}, 0, false},
        {"a long line before the start", {u"abcdefghijk", u"a"}, 1, true},
        {"a line feed inside", {u"a\nb"}, 0, false},
        {"another break inside", {u"a\rb"}, 0, false},
        {"from past the end", {u"a"}, 5, true},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        CHECK(plat::memo::eachLineFitsOneBlock(row.lines, row.from, style) == row.fits);
    }
}
