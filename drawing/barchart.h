#pragma once

#include "model/arraystate.h"
#include "platform/canvas.h"

#include <functional>
#include <optional>
#include <vector>

namespace drawing {

// The chart of the cells L..U without its title: pale background in a black
// frame over the whole bitmap, index labels on the baseline, then the bars.
// Uses the shared cursor i as its loop variable.
void drawBarChart(plat::Canvas &canvas, plat::Size imageSize, int L, int U,
                  const model::Cells &cells, std::int32_t &i);

// The chart in words for a screen reader: "Pole[L] = v, …, Pole[U] = v".
plat::String describeBarChart(int L, int U, const model::Cells &cells);

// The title in blue over the chart; the font is left black afterwards.
void drawChartTitle(plat::Canvas &canvas);

// Remembers the last chart drawn on one canvas, so that a chart that would
// come out the same is not drawn again: its pixels would not change. Only
// the chart routines may draw on that canvas.
class ChartMemory {
public:
    // Runs draw(), which draws the chart of cells L..U (with its title when
    // titled) on the canvas, unless the canvas shows that very picture
    // already. Either way the cursor i and the canvas's pen position, brush
    // and font colour end as draw() leaves them.
    void show(plat::Canvas &canvas, plat::Size imageSize, int L, int U, const model::Cells &cells,
              std::int32_t &i, bool titled, const std::function<void()> &draw);

private:
    // Everything the picture depends on: the font includes its colour.
    struct Picture {
        plat::Size size;
        int L = 0;
        int U = -1;
        std::vector<std::int32_t> values;
        bool titled = false;
        plat::Font font;
        plat::Color penColour;
        int penWidth = 0;
        bool operator==(const Picture &) const = default;
    };
    // What the drawing leaves on the canvas besides pixels.
    struct After {
        plat::Point penPos;
        plat::Brush brush;
        plat::Color fontColour;
    };
    std::optional<Picture> shown_;
    After after_;
};

} // namespace drawing
