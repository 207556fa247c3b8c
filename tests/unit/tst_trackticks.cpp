#include "platform/trackbar.h"

#include <doctest/doctest.h>

#include <climits>
#include <vector>

// Where a track bar's ticks go. The columns of the lesson's bars (150 x 33,
// range 0..10) were read off the Qt build's window (bench_screens, scale
// 1): ticks at client x 63, 77, ... on a bar whose left edge is x 56, rows
// 63-65 on a bar whose top is 35, the end ticks down to row 66. The other
// rows follow the same handle by hand: a 15-pixel handle whose middle
// column is 7 pixels in, travelling width - 15 pixels.

namespace {

std::vector<int> columns(const std::vector<plat::TickMark> &marks)
{
    std::vector<int> xs;
    for (const plat::TickMark &m : marks)
        xs.push_back(m.x);
    return xs;
}

} // namespace

TEST_CASE("a tick for each position, under the handle's middle column")
{
    struct Row {
        const char *what;
        int min, max;
        plat::Size size;
        std::vector<int> xs;
    };
    const Row rows[] = {
        {"the lesson's bars, as the Qt build draws them", 0, 10, {150, 33},
         {7, 21, 34, 48, 61, 75, 88, 102, 115, 129, 142}},
        {"the same range shifted", -5, 5, {150, 33}, {7, 21, 34, 48, 61, 75, 88, 102, 115, 129, 142}},
        // 135 pixels over 2 steps: 67.5 rounds up to 68.
        {"two steps", 0, 2, {150, 33}, {7, 75, 142}},
        // 100 - 15 = 85 pixels over 4 steps: 21.25, 42.5, 63.75.
        {"a narrower bar", 3, 7, {100, 20}, {7, 28, 50, 71, 92}},
        {"one position", 4, 4, {150, 33}, {7}},
        {"a bar no longer than its handle", 0, 1, {15, 33}, {7}},
        {"a bar narrower than its handle", 0, 3, {10, 33}, {7}},
        {"a bar with no width", 0, 3, {-40, 33}, {7}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        CHECK(columns(plat::trackBarTicks(row.min, row.max, row.size)) == row.xs);
    }
}

TEST_CASE("the ticks stand 5 pixels above the bottom edge; the ends are longer")
{
    const std::vector<plat::TickMark> marks = plat::trackBarTicks(0, 10, plat::Size{150, 33});
    REQUIRE(marks.size() == 11);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        CAPTURE(k);
        CHECK(marks[k].top == 28);
        CHECK(marks[k].length == (k == 0 || k == 10 ? 4 : 3));
    }
}

TEST_CASE("more positions than pixels: every pixel of the track marked once")
{
    struct Row {
        const char *what;
        int min, max;
    };
    const Row rows[] = {
        {"the whole int range", INT_MIN, INT_MAX},
        {"one position more than the track has pixels", 0, 136},
        {"a wide range below zero", INT_MIN, -1000},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        const std::vector<plat::TickMark> marks = plat::trackBarTicks(row.min, row.max, plat::Size{150, 33});
        REQUIRE(marks.size() == 136);
        for (int k = 0; k < 136; ++k)
            CHECK(marks[std::size_t(k)] == plat::TickMark{7 + k, 28, k == 0 || k == 135 ? 4 : 3});
    }
}

TEST_CASE("a range the setters never leave, turned round, has no ticks")
{
    CHECK(plat::trackBarTicks(5, 4, plat::Size{150, 33}).empty());
    CHECK(plat::trackBarTicks(INT_MAX, INT_MIN, plat::Size{150, 33}).empty());
}
