#pragma once

#include "platform/types.h"

#include <cstdint>

namespace plat {

struct Pen {
    Color color{};
    int width = 1;
};

struct Brush {
    Color color{255, 255, 255};
};

// A drawing surface with a pen, a solid brush and a font, drawing the way
// the lesson's figures expect:
// - a pen 1 pixel wide leaves out a line's end point, whichever way the line
//   runs; a wider one is centred on the line and has round ends;
// - rectangle corners come in any order; the pen covers the border of
//   x1..x2-1 by y1..y2-1 and the brush its inside; wide coordinates are
//   clipped to the surface, so any 64-bit corner draws the visible part;
// - text has its top-left corner at (x, y), on a box of the brush colour.
// Each port implements it on its own drawing API (a window's surface or a
// bitmap); a surface that cannot be drawn on now discards the drawing.
class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    Point penPos() const { return penPos_; }
    void moveTo(int x, int y) { penPos_ = Point{x, y}; }
    // Draws from the pen position and moves the pen to (x, y).
    virtual void lineTo(int x, int y) = 0;
    virtual void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    virtual void textOut(int x, int y, const String &text) = 0;
    // The size of the box textOut would draw for the text in the current font.
    virtual Size textExtent(const String &text) = 0;

protected:
    Point penPos_;
};

} // namespace plat
