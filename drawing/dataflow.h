#pragma once

#include "platform/canvas.h"

#include <cstdint>

namespace drawing {

// What the data-flow figure is laid out from, read off the controls at the
// moment of drawing.
struct FigureGeometry {
    int groupBox1Top = 0;
    int button2Height = 0;
    int groupBox2Left = 0;
    int groupBox4Left = 0;
    int groupBox5Left = 0;
};

// The base line and the eleven row loops, with the canvas's current pen.
// Uses the shared cursor i as the row index.
void drawDataFlowFigure(plat::Canvas &canvas, const FigureGeometry &g, std::int32_t &i);

} // namespace drawing
