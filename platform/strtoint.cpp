#include "platform/strtoint.h"

#include "platform/errors.h"

namespace plat {

namespace {

// Only ASCII digits count: a Unicode digit test would also let Arabic-Indic or
// fullwidth digits through, which the learner must see rejected.
int decimalDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') ? int(c - u'0') : -1;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return int(c - u'0');
    if (c >= u'a' && c <= u'f')
        return int(c - u'a') + 10;
    if (c >= u'A' && c <= u'F')
        return int(c - u'A') + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> tryStrToInt(std::u16string_view text)
{
    const std::size_t n = text.size();
    std::size_t pos = 0;

    // Only U+0020 is skipped, and only in front; a tab is an ordinary bad char.
    while (pos < n && text[pos] == u' ')
        ++pos;

    bool negative = false;
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos >= n)
        return std::nullopt;

    const char16_t first = text[pos];
    bool hex = false;
    if (first == u'$' || first == u'x' || first == u'X') {
        hex = true;
        pos += 1;
    } else if (first == u'0' && pos + 1 < n && (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        hex = true;
        pos += 2;
    }
    // A prefix or sign with nothing after it is not a number.
    if (pos >= n)
        return std::nullopt;

    // The magnitude is kept in 64 bits and stops growing once it is known to be
    // out of range, so an arbitrarily long digit string cannot overflow; leading
    // zeros keep it at 0 and so cost nothing.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : 2147483648ull;
    const std::uint64_t base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; pos < n; ++pos) {
        const char16_t c = text[pos];
        const int d = hex ? hexDigit(c) : decimalDigit(c);
        if (d < 0)
            return std::nullopt;
        if (!tooLarge) {
            magnitude = magnitude * base + std::uint64_t(d);
            if (magnitude > limit)
                tooLarge = true;
        }
    }
    if (tooLarge)
        return std::nullopt;

    if (hex) {
        // The digits are a 32-bit two's-complement pattern; "-" wraps modulo
        // 2^32, so -$FFFFFFFF is 1 and -$80000000 stays the minimum.
        std::uint32_t bits = std::uint32_t(magnitude);
        if (negative)
            bits = 0u - bits;
        return std::int32_t(bits);
    }

    if (negative)
        return std::int32_t(-std::int64_t(magnitude));
    if (magnitude > 2147483647ull)
        return std::nullopt;
    return std::int32_t(magnitude);
}

std::int32_t strToInt(std::u16string_view text)
{
    if (auto value = tryStrToInt(text))
        return *value;
    const String before = u"''";
    throw ConvertError(before + String(text) + u"'' is not a valid integer value", before.size(),
                       text.size());
}

} // namespace plat
