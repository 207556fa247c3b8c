// The window's surface and the picture boxes on the core's raster.
#include "platform/null/null.h"

#include <algorithm>

namespace plat::null {

// Grows the raster to cover the size and never shrinks it, each side on its own: 100 by 50 asked
// for 80 by 60 becomes 100 by 60. What was drawn keeps its place.
void MemoryCanvas::ensureSize(Size size)
{
    drawn_ = true;
    const int width = std::max(size.width, raster_.width());
    const int height = std::max(size.height, raster_.height());
    if (width == raster_.width() && height == raster_.height())
        return;
    Raster grown(width, height);
    for (int y = 0; y < raster_.height(); ++y)
        for (int x = 0; x < raster_.width(); ++x)
            grown.fill(Rect{x, y, 1, 1}, raster_.pixel(x, y));
    raster_ = std::move(grown);
}

Color MemoryCanvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= raster_.width() || y >= raster_.height())
        return rgb(255, 255, 255);
    return raster_.pixel(x, y);
}

void MemoryCanvas::lineTo(int x, int y)
{
    raster_.line(penPos_, Point{x, y}, pen.width, pen.color);
    penPos_ = Point{x, y};
}

void MemoryCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    raster_.rectangle(x1, y1, x2, y2, pen, brush);
}

// Fills the text's box with the brush colour, then draws a bar one pixel wide in the middle of
// each character's cell, none for a space: four letters in a box 24 wide get cells of 6 and bars
// at x + 3, 9, 15 and 21.
void MemoryCanvas::textOut(int x, int y, const String &text)
{
    const Size box = textExtent(text);
    raster_.fill(Rect{x, y, box.width, box.height}, brush.color);
    // The bars stop 2 short of the box at top and bottom, so a height of 4 leaves nothing to draw.
    if (!text.empty() && box.height > 4) {
        const int unit = box.width / static_cast<int>(text.size());
        for (std::size_t n = 0; n < text.size(); ++n)
            if (text[n] != u' ')
                raster_.fill(Rect{x + static_cast<int>(n) * unit + unit / 2, y + 2, 1, box.height - 4},
                             font.color);
    }
    texts_.push_back(Text{x, y, text});
}

Size MemoryCanvas::textExtent(const String &text)
{
    return TextMetric::extent(font, text);
}

} // namespace plat::null
