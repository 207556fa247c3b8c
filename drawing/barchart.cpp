#include "drawing/barchart.h"

#include <QStringList>

namespace drawing {

namespace {

const QColor ChartBackground(255, 255, 225);
const QColor BarFill(155, 0, 0);
const QColor AfterBar(255, 255, 255);
const QColor TitleColour(0, 0, 255);
const QColor TextColour(0, 0, 0);

constexpr int Baseline = 140;

int labelX(int k) { return 14 * k + 12; }
int barLeft(int k) { return 14 * k + 14; }
int barRight(int k) { return 14 * k + 19; }

} // namespace

void drawBarChart(plat::Canvas &canvas, QSize imageSize, int L, int U,
                  const model::Cells &cells, std::int32_t &i)
{
    canvas.brushColor = ChartBackground;
    // Covers the whole bitmap, so the previous chart and its title vanish.
    canvas.rectangle(0, 0, imageSize.width(), imageSize.height());

    // All labels go down before the first bar, so a bar hanging below the
    // baseline covers the top of its own label.
    if (U >= L) {
        for (i = L; i <= U; ++i)
            canvas.textOut(labelX(i), Baseline, QString::number(i));
    }
    if (U >= L) {
        for (i = L; i <= U; ++i) {
            canvas.brushColor = BarFill;
            // 64 bits: 140 - value does not fit 32 bits for the most negative
            // cells; the canvas clips the far edge to the bitmap.
            const qint64 top = Baseline - static_cast<qint64>(cells[static_cast<std::size_t>(i)]);
            canvas.rectangle(barLeft(i), Baseline, barRight(i), top);
            canvas.brushColor = AfterBar;
        }
    }
}

QString describeBarChart(int L, int U, const model::Cells &cells)
{
    QStringList parts;
    for (int k = L; k <= U; ++k)
        parts << QStringLiteral("Pole[%1] = %2").arg(k).arg(cells[std::size_t(k)]);
    return parts.join(QStringLiteral(", "));
}

void drawChartTitle(plat::Canvas &canvas)
{
    canvas.fontColor = TitleColour;
    canvas.textOut(12, 3, QStringLiteral("Grafické znázornění obsahu pole"));
    canvas.fontColor = TextColour;
}

} // namespace drawing
