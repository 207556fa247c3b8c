#include "drawing/dataflow.h"

namespace drawing {

void drawDataFlowFigure(plat::Canvas &, const FigureGeometry &, std::int32_t &) {}

} // namespace drawing
