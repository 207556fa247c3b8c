#pragma once

#include "platform/canvas.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

// The canvas's drawing rules as the whole pixels they cover, for any surface
// that can fill a rectangle of pixels: the pixel (x, y) is the square whose
// centre lies at (x, y). A shape is handed over as rectangles of pixels, each
// within the given clip, in no particular order; they may overlap.
using PixelRects = std::function<void(const Rect &)>;

// A line from `from` to `to` with a pen `width` pixels wide (below 1 counts
// as 1), as plat::Canvas states it:
// - a thin line steps from pixel to pixel and leaves out its end point,
//   whichever way it runs; a line of no length draws nothing;
// - a wide one covers every pixel whose centre lies on the band `width`
//   wide centred on the line between its end points, and the round end
//   around each end point: the pixels whose centre lies within width / 2.
void lineRects(Point from, Point to, int width, const Rect &clip, const PixelRects &out);
// The wide line's band alone and its two round ends alone, for a surface
// that paints the band at a finer resolution than whole pixels.
void lineBandRects(Point from, Point to, int width, const Rect &clip, const PixelRects &out);
void lineEndRects(Point from, Point to, int width, const Rect &clip, const PixelRects &out);
// A box holding every pixel the line covers (empty when it covers none).
Rect lineBounds(Point from, Point to, int width);

// A rectangle given by two corners in any order: the pen covers the border
// of x1..x2-1 by y1..y2-1 one pixel wide, for a pen of any width (one 0
// wide draws it too, as Windows does), and the brush its inside. Corners
// far outside `clip` are brought to just beyond it first, so any 64-bit
// corner draws the visible part.
struct RectangleParts {
    Rect outline; // filled with the pen's colour, then
    Rect inside;  // the brush's over it
    Rect area;    // both together
    bool empty() const { return area.width <= 0 || area.height <= 0; }
};
RectangleParts rectangleParts(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              const Rect &clip);

// Where text-out puts a text: its box (the advance by the font's height) at
// the top-left corner (x, y), and its glyphs' baseline `ascent` below it.
struct TextPlace {
    Rect box;
    Point baseline; // the left end of the baseline
};
TextPlace placeText(int x, int y, int advance, int ascent, int height);

// A plain picture in memory: width × height pixels, each four bytes in the
// order red, green, blue, alpha, rows from the top.
class Raster {
public:
    Raster() = default;
    // Sizes below 0 count as 0; a size too large to hold is refused with
    // std::bad_alloc, never a wrapped-around smaller picture.
    Raster(int width, int height, Color fill = rgb(255, 255, 255));

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return Rect{0, 0, width_, height_}; }
    const std::vector<std::uint8_t> &pixels() const { return pixels_; }
    // Outside the picture: transparent black.
    Color pixel(int x, int y) const;
    std::uint8_t alpha(int x, int y) const;

    // Opaque colour over the part of `area` inside the picture.
    void fill(const Rect &area, Color color);
    void line(Point from, Point to, int width, Color color);
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   const Pen &pen, const Brush &brush);
    // A glyph picture: `coverage` holds w × h values (row after row, `stride`
    // apart) of how much of each pixel the colour covers, 0 to 255, blended
    // onto the picture with its top-left corner at (x, y).
    void blend(int x, int y, int w, int h, const std::uint8_t *coverage, int stride, Color color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// What a port supplies for text on a raster: the font's measures and its
// glyphs. A port whose own drawing smooths lines (a browser's, or none at
// all) draws everything else with the core's rules.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    struct Metrics {
        int ascent = 0;
        int height = 0;
    };
    virtual Metrics metrics(const Font &font) = 0;
    // How far the text moves the pen: the width of its box.
    virtual int advance(const Font &font, const String &text) = 0;
    // Draws the glyphs alone in the font's colour, the left end of their
    // baseline at `baseline`.
    virtual void drawGlyphs(Raster &raster, Point baseline, const Font &font,
                            const String &text) = 0;
};

// plat::Canvas on a Raster, text through a port's renderer.
class RasterCanvas : public Canvas {
public:
    explicit RasterCanvas(TextRenderer &text, Raster raster = Raster());

    Raster &raster() { return raster_; }
    const Raster &raster() const { return raster_; }

    void lineTo(int x, int y) override;
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(int x, int y, const String &text) override;
    Size textExtent(const String &text) override;

private:
    TextRenderer &text_;
    Raster raster_;
};

} // namespace plat
