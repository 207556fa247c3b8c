#include "referenceparse.h"

namespace reference {

// Every step checks for itself and the accumulator is signed 64-bit with an
// explicit bound before each step.
std::optional<std::int32_t> parseInteger(const std::u16string &s)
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

} // namespace reference
