/*
 * Fixes which texts count as a 32-bit integer and what value they have. An accepted text is made
 * of optional leading spaces, at most one sign, an optional hex prefix and then digits up to the
 * very end. The accepted and rejected tables run each text through both tryStrToInt, which reports
 * failure as an empty optional, and strToInt, which throws ConvertError, so the two must agree.
 * The last case fixes the wording of the error.
 */
#include "platform/errors.h"
#include "platform/strtoint.h"

#include "support/doctest_text.h"

#include <cstdint>
#include <limits>

// The text-to-integer rule that a write applies to the input box.

static constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
// The range is lopsided: -Max is -2147483647, one above Min, so the tables test both.
static constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The decimal limit depends on the sign: 2147483648 is valid only after a minus. Hex digits
// instead fill a 32-bit pattern that a minus negates modulo 2^32: 80000001 becomes 7FFFFFFF, which
// is Max, while 80000000 turns into itself and stays Min. Doing that negation in signed arithmetic
// would overflow.
TEST_CASE("accepted")
{
    struct Row {
        const char *name;
        std::u16string text;
        std::int32_t expected;
    };
    // Length alone never rules a text out, since leading zeros do not count towards the limit in
    // decimal or in hex.
    const Row rows[] = {
        {"plain", u"17", 17},
        {"zero", u"0", 0},
        {"two leading spaces", u"  17", 17},
        {"spaces before sign", u"   -17", -17},
        {"plus sign", u"+17", 17},
        {"leading zeros", u"007", 7},
        {"only zeros", u"0000", 0},
        {"minus zero", u"-0", 0},
        {"plus zero", u"+0", 0},

        // Decimal limits, reached exactly and through long runs of leading zeros
        // that would overflow a naive accumulator if zeros were not free.
        {"dec max", u"2147483647", Max},
        {"dec min", u"-2147483648", Min},
        {"dec -max", u"-2147483647", -Max},
        {"dec max, many zeros", u"000000000000000000000000000002147483647", Max},
        {"dec min, many zeros", u"-000000000000000000000000000002147483648", Min},
        {"minus, many zeros", u"-000000000000000000000000000000", 0},

        // Every hex prefix, with either letter case in the digits.
        {"$1F", u"$1F", 31},
        {"0x1F", u"0x1F", 31},
        {"0X1f", u"0X1f", 31},
        {"x1F", u"x1F", 31},
        {"X1F", u"X1F", 31},
        {"$abcdef lower case", u"$abcdef", 0xABCDEF},
        {"$0", u"$0", 0},
        {"x0", u"x0", 0},
        {"0x0", u"0x0", 0},
        {"0x00 (zero after prefix)", u"0x00", 0},
        {"-$10", u"-$10", -16},
        {"+$10", u"+$10", 16},
        {"spaces, sign, x prefix", u"  -x10", -16},

        // Hex is a 32-bit pattern: top bit set means negative, "-" wraps.
        {"$7FFFFFFF", u"$7FFFFFFF", Max},
        {"$80000000", u"$80000000", Min},
        {"0x80000000", u"0x80000000", Min},
        {"$FFFFFFFF", u"$FFFFFFFF", -1},
        {"+$FFFFFFFF", u"+$FFFFFFFF", -1},
        {"-$FFFFFFFF", u"-$FFFFFFFF", 1},
        {"-$80000000", u"-$80000000", Min},
        {"-$7FFFFFFF", u"-$7FFFFFFF", -Max},
        {"-$80000001", u"-$80000001", Max},
        {"hex, many leading zeros", u"$0000000000000000000000FFFFFFFF", -1},
        {"0x, many leading zeros", u"0x000000000000000000000000000001", 1},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        const auto value = plat::tryStrToInt(row.text);
        // Must come before the value is read, because dereferencing an empty optional is
        // undefined. REQUIRE ends the whole case here, so the rows after a failing one are not
        // run.
        REQUIRE(value.has_value());
        CHECK(*value == row.expected);
        // An error raised for a valid text is turned into a failure that shows its message.
        try {
            CHECK(plat::strToInt(row.text) == row.expected);
        } catch (const plat::Error &e) {
            FAIL("unexpected error: " << plat::toUtf8(e.message()));
        }
    }
}

TEST_CASE("rejected")
{
    struct Row {
        const char *name;
        std::u16string text;
    };
    // The overflow rows include values that would look valid after wrapping: 4294967296 would
    // become 0 in 32 bits, and 18446744073709551617 would become 1 in 64 bits. The limit therefore
    // has to be checked while digits are being added, not on the finished number. Digits from
    // other scripts are refused as well, so a general Unicode digit test would accept too much.
    const Row rows[] = {
        {"empty", u""},
        {"one space", u" "},
        {"spaces only", u"    "},

        {"lone plus", u"+"},
        {"lone minus", u"-"},
        {"spaces and sign", u"  -"},
        {"lone $", u"$"},
        {"lone 0x", u"0x"},
        {"lone 0X", u"0X"},
        {"lone x", u"x"},
        {"lone X", u"X"},
        {"sign and $", u"-$"},
        {"sign and 0x", u"+0x"},

        {"blank between sign and number", u"- 5"},
        {"blank between plus and number", u"+ 5"},
        {"blank after prefix", u"$ 1"},
        {"blank inside 0x", u"0 x1"},
        {"blank inside digits", u"1 2"},
        {"trailing space", u"17 "},
        {"hex, trailing space", u"$1F "},
        {"leading tab", u"\t5"},
        {"trailing tab", u"5\t"},
        {"leading newline", u"\n5"},
        {"leading no-break space", u"\u00A05"},

        {"double minus", u"--5"},
        {"plus minus", u"+-5"},
        {"minus plus", u"-+5"},
        {"sign after prefix", u"$-1"},
        {"sign at the end", u"5-"},

        {"decimal point", u"1.5"},
        {"comma", u"1,5"},
        {"exponent", u"1e3"},
        {"letters after digits", u"12abc"},
        {"hex digit in decimal", u"1F"},
        {"letter beyond F", u"$1G"},
        {"letter beyond f after 0x", u"0x1g"},
        {"x after digits", u"1x"},
        {"prefix not right after sign", u"00x1"},
        {"$ after zero", u"0$1"},
        {"two prefixes", u"$$1"},
        {"0xx", u"0xx1"},
        {"x then $", u"x$1"},
        {"Arabic-Indic five", u"\u0665"},
        {"fullwidth five", u"\uFF15"},
        {"ASCII then Arabic-Indic", u"1\u0665"},
        {"fullwidth digit after $", u"$\uFF11"},
        {"superscript two", u"\u00B2"},

        {"dec max + 1", u"2147483648"},
        {"dec min - 1", u"-2147483649"},
        {"plus dec max + 1", u"+2147483648"},
        {"2^32", u"4294967296"},
        {"dec far too large", u"99999999999999999999999999"},
        {"dec beyond 64 bits", u"18446744073709551617"},
        {"dec too large after zeros", u"000000000002147483648"},
        {"$100000000", u"$100000000"},
        {"-$100000000", u"-$100000000"},
        {"hex too large after zeros", u"0x000100000000"},
        {"hex beyond 64 bits", u"$10000000000000001"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(!plat::tryStrToInt(row.text).has_value());

        // The checks in the handler run only if something is thrown. Without this flag, a call
        // that quietly returned a number would pass.
        bool thrown = false;
        try {
            plat::strToInt(row.text);
        } catch (const plat::ConvertError &e) {
            thrown = true;
            // The message quotes the text as typed, never trimmed.
            CHECK(e.message() == u"''" + row.text + u"'' is not a valid integer value");
        }
        CHECK(thrown);
    }
}

// The messages are written out in full here, whereas the rejected table builds them from the
// input. Two single quotes stand on each side, so an empty text shows four in a row. A text of %1
// must appear as typed and not be taken for a placeholder.
TEST_CASE("error message")
{
    struct Row {
        const char *name;
        std::u16string text;
        std::u16string message;
    };
    const Row rows[] = {
        {"empty", u"", u"'''' is not a valid integer value"},
        {"trailing space", u"17 ", u"''17 '' is not a valid integer value"},
        {"leading spaces kept", u"  1.5", u"''  1.5'' is not a valid integer value"},
        {"non-ASCII text", u"\u0665", u"''\u0665'' is not a valid integer value"},
        {"text with %1 in it", u"%1", u"''%1'' is not a valid integer value"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        try {
            plat::strToInt(row.text);
            // FAIL leaves by an exception of doctest's own, which the ConvertError handler does
            // not catch, so a missing error cannot be mistaken for the expected one.
            FAIL("no error raised");
        } catch (const plat::ConvertError &e) {
            CHECK(e.message() == row.message);
            // The error box appends the full stop, so the message has none.
            CHECK(!e.message().ends_with(u'.'));
        }
    }
}
