#include "drawing/barchart.h"

namespace drawing {

namespace {

constexpr plat::Color ChartBackground = plat::rgb(255, 255, 225);
constexpr plat::Color BarFill = plat::rgb(155, 0, 0);
constexpr plat::Color AfterBar = plat::rgb(255, 255, 255);
constexpr plat::Color TitleColour = plat::rgb(0, 0, 255);
constexpr plat::Color TextColour = plat::rgb(0, 0, 0);

constexpr int Baseline = 140;

int labelX(int k)
{
    return 14 * k + 12;
}
int barLeft(int k)
{
    return 14 * k + 14;
}
int barRight(int k)
{
    return 14 * k + 19;
}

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
        std::vector<plat::Canvas::Text> labels;
        for (i = L; i <= U; ++i)
            labels.push_back({labelX(i), Baseline, plat::toString(i)});
        canvas.textOuts(labels);
    }
    if (U >= L) {
        for (i = L; i <= U; ++i) {
            canvas.brush.color = BarFill;
            // 64 bits: 140 - value does not fit 32 bits for the most negative
            // cells; the canvas clips the far edge to the bitmap.
            const std::int64_t top = Baseline
                                     - static_cast<std::int64_t>(
                                         cells[static_cast<std::size_t>(i)]);
            canvas.rectangle(barLeft(i), Baseline, barRight(i), top);
            canvas.brush.color = AfterBar;
        }
    }
}

plat::String describeBarChart(int L, int U, const model::Cells &cells)
{
    plat::String text;
    for (int k = L; k <= U; ++k) {
        if (k > L)
            text += u", ";
        text += u"Pole[" + plat::toString(k) + u"] = " + plat::toString(cells[std::size_t(k)]);
    }
    return text;
}

void drawChartTitle(plat::Canvas &canvas)
{
    canvas.font.color = TitleColour;
    canvas.textOut(12, 3, u"Grafické znázornění obsahu pole");
    canvas.font.color = TextColour;
}

void ChartMemory::show(plat::Canvas &canvas, plat::Size imageSize, int L, int U,
                       const model::Cells &cells, std::int32_t &i, bool titled,
                       const std::function<void()> &draw)
{
    Picture picture{imageSize, L, U, {}, titled, canvas.font, canvas.pen.color, canvas.pen.width};
    for (int k = L; k <= U; ++k)
        picture.values.push_back(cells[static_cast<std::size_t>(k)]);
    if (shown_ == picture) {
        // The loops of a drawing leave the cursor one past the range.
        if (U >= L)
            i = U + 1;
        canvas.moveTo(after_.penPos.x, after_.penPos.y);
        canvas.brush = after_.brush;
        canvas.font.color = after_.fontColour;
        return;
    }
    draw();
    shown_ = std::move(picture);
    after_ = After{canvas.penPos(), canvas.brush, canvas.font.color};
}

} // namespace drawing
