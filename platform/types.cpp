#include "platform/types.h"

#include <utf8.h>

namespace plat {

String toString(long long value)
{
    const std::string digits = std::to_string(value);
    return String(digits.begin(), digits.end());
}

String fromUtf8(std::string_view bytes)
{
    // Each byte that does not start a valid sequence (a stray continuation
    // byte, a sequence cut off at the end, an overlong form, a surrogate)
    // becomes one U+FFFD, and decoding goes on at the next byte.
    String text;
    text.reserve(bytes.size());
    auto it = bytes.begin();
    const auto end = bytes.end();
    while (it != end) {
        std::uint32_t cp = 0;
        if (utf8::internal::validate_next(it, end, cp) != utf8::internal::UTF8_OK) {
            cp = 0xFFFD;
            ++it;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(cp));
        }
    }
    return text;
}

std::string toUtf8(std::u16string_view text)
{
    // A lone surrogate has no UTF-8 form; it goes out as U+FFFD.
    std::string out;
    out.reserve(text.size());
    for (std::size_t n = 0; n < text.size(); ++n) {
        char32_t c = text[n];
        if (c >= 0xD800 && c <= 0xDBFF && n + 1 < text.size() && text[n + 1] >= 0xDC00
            && text[n + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[n + 1] - 0xDC00);
            ++n;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        utf8::unchecked::append(c, std::back_inserter(out));
    }
    return out;
}

} // namespace plat
