#include "drawing/barchart.h"

namespace drawing {

void drawBarChart(plat::Canvas &, QSize, int, int, const model::Cells &, std::int32_t &) {}
void drawChartTitle(plat::Canvas &) {}

} // namespace drawing
