// The chart's memory of what Image1 shows: a chart that would come out the
// same is skipped, any other is drawn, whichever cell of the range changed,
// the last one included. Drawn on a canvas that only records, so the rule
// is checked apart from any toolkit.
#include "drawing/barchart.h"

#include "support/doctest_text.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

// Writes down every rectangle and text drawn on it.
class RecordingCanvas : public plat::Canvas {
public:
    std::vector<std::string> drawn;

    void lineTo(int x, int y) override
    {
        drawn.push_back("line " + std::to_string(x) + "," + std::to_string(y));
        penPos_ = plat::Point{x, y};
    }
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override
    {
        drawn.push_back("rectangle " + std::to_string(x1) + "," + std::to_string(y1) + " "
                        + std::to_string(x2) + "," + std::to_string(y2));
    }
    void textOut(int x, int y, const plat::String &text) override
    {
        drawn.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " "
                        + plat::toUtf8(text));
    }
    plat::Size textExtent(const plat::String &text) override
    {
        return plat::Size{6 * int(text.size()), 13};
    }
};

} // namespace

TEST_CASE("the chart's memory: a changed cell of the range is drawn, the last one too")
{
    const plat::Size size{178, 156};
    struct Row {
        const char *what;
        int L, U;
        int cell;
        bool drawn;
        // The chart's words afterwards, as a screen reader hears them.
        const char16_t *words;
    };
    const Row rows[] = {
        {"0..10, the last cell", 0, 10, 10, true,
         u"Pole[0] = 10, Pole[1] = 11, Pole[2] = 12, Pole[3] = 13, Pole[4] = 14, "
         u"Pole[5] = 15, Pole[6] = 16, Pole[7] = 17, Pole[8] = 18, Pole[9] = 19, Pole[10] = 90"},
        {"3..5, the last cell", 3, 5, 5, true, u"Pole[3] = 13, Pole[4] = 14, Pole[5] = 90"},
        {"3..5, the first cell", 3, 5, 3, true, u"Pole[3] = 90, Pole[4] = 14, Pole[5] = 15"},
        {"3..5, a middle cell", 3, 5, 4, true, u"Pole[3] = 13, Pole[4] = 90, Pole[5] = 15"},
        {"0..10, the first cell", 0, 10, 0, true,
         u"Pole[0] = 90, Pole[1] = 11, Pole[2] = 12, Pole[3] = 13, Pole[4] = 14, "
         u"Pole[5] = 15, Pole[6] = 16, Pole[7] = 17, Pole[8] = 18, Pole[9] = 19, Pole[10] = 20"},
        {"3..5, a cell above the range: nothing to draw", 3, 5, 6, false,
         u"Pole[3] = 13, Pole[4] = 14, Pole[5] = 15"},
        {"3..5, a cell below the range: nothing to draw", 3, 5, 2, false,
         u"Pole[3] = 13, Pole[4] = 14, Pole[5] = 15"},
        {"4..4, its one cell", 4, 4, 4, true, u"Pole[4] = 90"},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        RecordingCanvas canvas;
        drawing::ChartMemory memory;
        model::Cells cells{};
        for (int k = 0; k < model::CellCount; ++k)
            cells[std::size_t(k)] = 10 + k;
        std::int32_t i = 0;
        int draws = 0;
        plat::String description;
        const auto show = [&] {
            memory.show(canvas, size, row.L, row.U, cells, i, false, [&] {
                ++draws;
                drawing::drawBarChart(canvas, size, row.L, row.U, cells, i);
                description = drawing::describeBarChart(row.L, row.U, cells);
            });
        };
        show();
        REQUIRE(draws == 1);
        // The same chart again is skipped.
        show();
        CHECK(draws == 1);

        const std::vector<std::string> before = canvas.drawn;
        canvas.drawn.clear();
        cells[std::size_t(row.cell)] = 90;
        show();
        CHECK(draws == (row.drawn ? 2 : 1));
        CHECK(description == row.words);
        if (row.drawn)
            CHECK(canvas.drawn != before);
        CHECK(i == row.U + 1);
    }
}
