// Pixels in memory with the drawing rules Canvas states, kept simple: the
// lesson's tests on this port read what was drawn, not how it was smoothed.
#include "platform/null/null.h"

#include <algorithm>
#include <cstdlib>

namespace plat::null {

namespace {

std::uint32_t packed(Color c)
{
    return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

} // namespace

void MemoryCanvas::ensureSize(Size size)
{
    const Size grown{std::max(size.width, size_.width), std::max(size.height, size_.height)};
    drawn_ = true;
    if (grown == size_)
        return;
    std::vector<std::uint32_t> pixels(std::size_t(grown.width) * std::size_t(grown.height), 0xFFFFFF);
    for (int y = 0; y < size_.height; ++y)
        std::copy_n(pixels_.begin() + std::ptrdiff_t(y) * size_.width, size_.width,
                    pixels.begin() + std::ptrdiff_t(y) * grown.width);
    pixels_ = std::move(pixels);
    size_ = grown;
}

Color MemoryCanvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
        return rgb(255, 255, 255);
    const std::uint32_t p = pixels_[std::size_t(y) * std::size_t(size_.width) + std::size_t(x)];
    return rgb(int(p >> 16), int((p >> 8) & 0xFF), int(p & 0xFF));
}

void MemoryCanvas::plot(std::int64_t x, std::int64_t y, Color color)
{
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
        return;
    pixels_[std::size_t(y) * std::size_t(size_.width) + std::size_t(x)] = packed(color);
}

void MemoryCanvas::fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                        Color color)
{
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min<std::int64_t>(x2, size_.width);
    y2 = std::min<std::int64_t>(y2, size_.height);
    for (std::int64_t y = y1; y < y2; ++y)
        for (std::int64_t x = x1; x < x2; ++x)
            plot(x, y, color);
}

// A 1-pixel pen leaves out the end point; a wider one is a square brush
// centred on the line, both ends drawn.
void MemoryCanvas::lineTo(int x, int y)
{
    const Point from = penPos_;
    const std::int64_t dx = std::abs(std::int64_t(x) - from.x);
    const std::int64_t dy = std::abs(std::int64_t(y) - from.y);
    const int sx = from.x < x ? 1 : -1;
    const int sy = from.y < y ? 1 : -1;
    const int width = std::max(pen.width, 1);
    std::int64_t px = from.x;
    std::int64_t py = from.y;
    std::int64_t error = dx - dy;
    for (;;) {
        const bool end = px == x && py == y;
        if (end && width == 1)
            break;
        fill(px - (width - 1) / 2, py - (width - 1) / 2, px + width / 2 + 1, py + width / 2 + 1,
             pen.color);
        if (end)
            break;
        const std::int64_t twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            px += sx;
        }
        if (twice < dx) {
            error += dx;
            py += sy;
        }
    }
    penPos_ = Point{x, y};
}

void MemoryCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    fill(x1, y1, x2, y2, pen.color);
    fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brush.color);
}

void MemoryCanvas::textOut(int x, int y, const String &text)
{
    const Size box = textExtent(text);
    fill(x, y, std::int64_t(x) + box.width, std::int64_t(y) + box.height, brush.color);
    texts_.push_back(Text{x, y, text});
}

Size MemoryCanvas::textExtent(const String &text)
{
    return Size{TextMetric::width(text), TextMetric::LineHeight};
}

} // namespace plat::null
