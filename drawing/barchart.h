#pragma once

#include "model/arraystate.h"
#include "platform/canvas.h"

namespace drawing {

// The chart of the cells L..U without its title: pale background in a black
// frame over the whole bitmap, index labels on the baseline, then the bars.
// Uses the shared cursor i as its loop variable.
void drawBarChart(plat::Canvas &canvas, plat::Size imageSize, int L, int U,
                  const model::Cells &cells, std::int32_t &i);

// The title in blue over the chart; the font is left black afterwards.
void drawChartTitle(plat::Canvas &canvas);

} // namespace drawing
