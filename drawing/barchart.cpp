#include "drawing/barchart.h"

namespace drawing {

namespace {

constexpr plat::Color ChartBackground = plat::rgb(255, 255, 225);
constexpr plat::Color BarFill = plat::rgb(155, 0, 0);
constexpr plat::Color AfterBar = plat::rgb(255, 255, 255);
constexpr plat::Color TitleColour = plat::rgb(0, 0, 255);
constexpr plat::Color TextColour = plat::rgb(0, 0, 0);

constexpr int Baseline = 140;

int labelX(int k) { return 14 * k + 12; }
int barLeft(int k) { return 14 * k + 14; }
int barRight(int k) { return 14 * k + 19; }

} // namespace

void drawBarChart(plat::Canvas &canvas, plat::Size imageSize, int L, int U,
                  const model::Cells &cells, std::int32_t &i)
{
    canvas.brush.color = ChartBackground;
    // Covers the whole bitmap, so the previous chart and its title vanish.
    canvas.rectangle(0, 0, imageSize.width, imageSize.height);

    // All labels go down before the first bar, so a bar hanging below the
    // baseline covers the top of its own label.
    if (U >= L) {
        for (i = L; i <= U; ++i)
            canvas.textOut(labelX(i), Baseline, plat::toString(i));
    }
    if (U >= L) {
        for (i = L; i <= U; ++i) {
            canvas.brush.color = BarFill;
            // 64 bits: 140 - value does not fit 32 bits for the most negative
            // cells; the canvas clips the far edge to the bitmap.
            const std::int64_t top = Baseline - static_cast<std::int64_t>(cells[static_cast<std::size_t>(i)]);
            canvas.rectangle(barLeft(i), Baseline, barRight(i), top);
            canvas.brush.color = AfterBar;
        }
    }
}

void drawChartTitle(plat::Canvas &canvas)
{
    canvas.font.color = TitleColour;
    canvas.textOut(12, 3, u"Grafické znázornění obsahu pole");
    canvas.font.color = TextColour;
}

} // namespace drawing
