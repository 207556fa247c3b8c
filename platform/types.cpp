#include "platform/types.h"

#include <utf8.h>

namespace plat {

String toString(long long value)
{
    const std::string digits = std::to_string(value);
    return String(digits.begin(), digits.end());
}

StringList splitAt(std::u16string_view text, std::u16string_view separator)
{
    StringList pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos)
            return pieces;
        start = end + separator.size();
    }
}

String join(const StringList &pieces, std::u16string_view separator)
{
    String text;
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        if (n)
            text += separator;
        text += pieces[n];
    }
    return text;
}

String fromUtf8(std::string_view bytes, bool *valid)
{
    // Each byte that does not start a valid sequence (a stray continuation
    // byte, a sequence cut off at the end, an overlong form, a surrogate)
    // becomes one U+FFFD, and decoding goes on at the next byte. No sequence
    // gives more UTF-16 units than it has bytes.
    String text(bytes.size(), u'\0');
    char16_t *out = text.data();
    auto it = bytes.begin();
    const auto end = bytes.end();
    bool clean = true;
    while (it != end) {
        // Most text is ASCII: one unit each, without the sequence check.
        if (static_cast<unsigned char>(*it) < 0x80) {
            *out++ = static_cast<char16_t>(*it);
            ++it;
            continue;
        }
        std::uint32_t cp = 0;
        if (utf8::internal::validate_next(it, end, cp) != utf8::internal::UTF8_OK) {
            cp = 0xFFFD;
            ++it;
            clean = false;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *out++ = static_cast<char16_t>(cp);
        }
    }
    text.resize(std::size_t(out - text.data()));
    if (valid)
        *valid = clean;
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
