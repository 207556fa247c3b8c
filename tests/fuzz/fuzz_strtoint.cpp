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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The rule, written from its description. Every step checks for itself and
// the accumulator is signed 64-bit with an explicit bound before each step.
std::optional<std::int32_t> referenceParse(const std::u16string &s)
{
    std::size_t p = 0;
    while (p < s.size() && s[p] == 0x20)
        p++;

    std::int64_t sign = 1;
    if (p < s.size() && s[p] == u'-') {
        sign = -1;
        p++;
    } else if (p < s.size() && s[p] == u'+') {
        p++;
    }

    int base = 10;
    if (s.compare(p, 2, u"0x") == 0 || s.compare(p, 2, u"0X") == 0) {
        base = 16;
        p += 2;
    } else if (p < s.size() && (s[p] == u'$' || s[p] == u'x' || s[p] == u'X')) {
        base = 16;
        p += 1;
    }

    if (p == s.size())
        return std::nullopt; // nothing, a lone sign or a lone prefix

    std::int64_t acc = 0;
    bool overflow = false;
    for (; p < s.size(); p++) {
        const char16_t c = s[p];
        std::int64_t digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = 10 + (c - u'a');
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = 10 + (c - u'A');
        else
            return std::nullopt; // any other character anywhere
        // Once past every limit, further digits only have to be digits.
        if (acc > (std::int64_t(1) << 33))
            overflow = true;
        else
            acc = acc * base + digit;
    }
    if (overflow)
        return std::nullopt;

    if (base == 10) {
        const std::int64_t value = sign * acc;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return std::int32_t(value);
    }
    // Hexadecimal: below 2^32, read as a 32-bit two's-complement pattern,
    // a minus sign negates modulo 2^32.
    if (acc >= (std::int64_t(1) << 32))
        return std::nullopt;
    std::int64_t pattern = acc;
    if (sign < 0)
        pattern = ((std::int64_t(1) << 32) - pattern) % (std::int64_t(1) << 32);
    if (pattern >= (std::int64_t(1) << 31))
        pattern -= std::int64_t(1) << 32;
    return std::int32_t(pattern);
}

const char16_t Alphabet[] = {
    u' ', u' ', u'+', u'-', u'$', u'x', u'X', u'0', u'0', u'0', u'1', u'2', u'3', u'4',
    u'5', u'6', u'7', u'8', u'9', u'a', u'b', u'c', u'd', u'e', u'f', u'A', u'B', u'C',
    u'D', u'E', u'F', u'g', u'G', u'\t', u'.', u',', u'\0',
    u'\u00A0',  // no-break space
    u'\u0660',  // Arabic-Indic digit zero
    u'\uFF11',  // fullwidth digit one
    u'\uFF04',  // fullwidth dollar
    u'\u2212',  // minus sign
    u'\xD800',  // lone surrogate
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
    const std::optional<std::int32_t> want = referenceParse(units);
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
