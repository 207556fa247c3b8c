#include "drawing/dataflow.h"

namespace drawing {

void drawDataFlowFigure(plat::Canvas &canvas, const FigureGeometry &g, std::int32_t &i)
{
    // The base line sits level with row 5 of the cell columns.
    const int baseY = g.groupBox1Top + 6 * g.button2Height + 40;
    const int leftRiserX = g.groupBox2Left - 40;
    const int rightRiserX = g.groupBox5Left - 30;

    canvas.moveTo(g.groupBox4Left, baseY);
    canvas.lineTo(g.groupBox5Left, baseY);
    for (i = 0; i <= 10; ++i) {
        // The middle pixel row of cell row i.
        const int rowY = g.groupBox1Top + 24 * (i + 1) + 10;
        canvas.moveTo(leftRiserX, baseY);
        canvas.lineTo(leftRiserX, rowY);
        canvas.lineTo(rightRiserX, rowY);
        canvas.lineTo(rightRiserX, baseY);
    }
}

} // namespace drawing
