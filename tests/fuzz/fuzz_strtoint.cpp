// libFuzzer target: plat::tryStrToInt against a reference written apart from
// it (plain 64-bit accumulation with explicit checks) on arbitrary text. Both
// must give the same value or both reject; strToInt must agree with
// tryStrToInt and word its failure as the error box shows it.
//
// The first input byte picks how the rest becomes text:
//   % 3 == 0: UTF-8 (invalid sequences become U+FFFD, as in a paste);
//   % 3 == 1: UTF-16 code units, little-endian, lone surrogates included;
//   % 3 == 2: each byte picks a character from the alphabet the rule cares
//             about (spaces, signs, prefixes, digits, near misses), so long
//             valid and almost-valid numbers come up often.
// Seed files start with '0' (UTF-8 mode) so they read as plain text.
#include "platform/errors.h"
#include "platform/strtoint.h"
#include "support/referenceparse.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

const char16_t Alphabet[] = {
    u' ',      u' ', u'+', u'-', u'$', u'x', u'X', u'0',  u'0', u'0', u'1',  u'2', u'3',
    u'4',      u'5', u'6', u'7', u'8', u'9', u'a', u'b',  u'c', u'd', u'e',  u'f', u'A',
    u'B',      u'C', u'D', u'E', u'F', u'g', u'G', u'\t', u'.', u',', u'\0',
    u'\u00A0', // no-break space
    u'\u0660', // Arabic-Indic digit zero
    u'\uFF11', // fullwidth digit one
    u'\uFF04', // fullwidth dollar
    u'\u2212', // minus sign
    u'\xD800', // lone surrogate
};

std::u16string textOf(const std::uint8_t *data, std::size_t size)
{
    const int mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0)
        return plat::fromUtf8(std::string_view(reinterpret_cast<const char *>(data), size));
    std::u16string text;
    if (mode == 1) {
        for (std::size_t n = 0; n + 1 < size; n += 2)
            text.push_back(char16_t(data[n] | (data[n + 1] << 8)));
        return text;
    }
    for (std::size_t n = 0; n < size; ++n)
        text.push_back(Alphabet[data[n] % (sizeof Alphabet / sizeof Alphabet[0])]);
    return text;
}

void printOptional(const char *what, const std::optional<std::int32_t> &v)
{
    if (v)
        std::fprintf(stderr, "%s: %d\n", what, int(*v));
    else
        std::fprintf(stderr, "%s: rejected\n", what);
}

[[noreturn]] void mismatch(const std::u16string &text, const char *why,
                           const std::optional<std::int32_t> &got,
                           const std::optional<std::int32_t> &want)
{
    std::fprintf(stderr, "MISMATCH (%s) for text of %lld UTF-16 units:", why,
                 static_cast<long long>(text.size()));
    for (char16_t c : text)
        std::fprintf(stderr, " %04X", unsigned(c));
    std::fprintf(stderr, "\n");
    printOptional("tryStrToInt", got);
    printOptional("reference", want);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::u16string text = textOf(data, size);
    const std::u16string &units = text;

    const std::optional<std::int32_t> got = plat::tryStrToInt(text);
    const std::optional<std::int32_t> want = reference::parseInteger(units);
    if (got != want)
        mismatch(text, "value", got, want);

    try {
        const std::int32_t value = plat::strToInt(text);
        if (!got || value != *got)
            mismatch(text, "strToInt accepts", std::optional<std::int32_t>(value), got);
    } catch (const plat::ConvertError &e) {
        if (got)
            mismatch(text, "strToInt rejects", std::nullopt, got);
        if (e.message() != u"''" + text + u"'' is not a valid integer value")
            mismatch(text, "message", std::nullopt, got);
    }

    // Whatever is accepted prints back to the same value.
    if (got && plat::tryStrToInt(plat::toString(*got)) != got)
        mismatch(text, "round trip", plat::tryStrToInt(plat::toString(*got)), got);
    return 0;
}
