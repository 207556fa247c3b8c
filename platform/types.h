#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The plain values the component interface and the drawings exchange. Text is
// UTF-16 throughout (std::u16string), the native string of every toolkit the
// program runs on, so nothing is converted at the boundary but the type.
namespace plat {

using String = std::u16string;
using StringList = std::vector<std::u16string>;

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(int r, int g, int b)
{
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b)};
}

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// A control's place in its parent's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

// A font as the canvas and the window use it: a face (empty for the
// toolkit's default), a height in pixels (11 for the 8-point window font at
// 96 dots per inch), a text colour and the weight.
struct Font {
    String name = u"Tahoma";
    int pixelSize = 11;
    Color color{};
    bool bold = false;
    friend bool operator==(const Font &, const Font &) = default;
};

// Decimal digits of a number, as the value boxes and listings write it.
String toString(long long value);
// The pieces of a text between its separators: n separators give n + 1
// pieces, so an empty text is one empty piece and a separator at the end
// leaves an empty last piece.
StringList splitAt(std::u16string_view text, std::u16string_view separator);
// The pieces with the separator between each two: splitAt undone, and a
// memo's lines as one text.
String join(const StringList &pieces, std::u16string_view separator);
// UTF-8 <-> UTF-16: each byte that starts no valid UTF-8 sequence becomes
// U+FFFD, and so does a lone surrogate on the way to UTF-8.
// `valid`, when given, tells whether the bytes were UTF-8 throughout.
String fromUtf8(std::string_view text, bool *valid = nullptr);
std::string toUtf8(std::u16string_view text);

} // namespace plat
