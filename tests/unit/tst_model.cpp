/*
 * Runs the fills and the reversal on plain ArrayState values and checks two results: the cells and
 * the cursor i that the loop leaves behind. Most cases start from cells with distinct known
 * values, so a write outside L..U shows up. Random numbers come from a function passed in, which
 * makes the results predictable.
 */
#include "model/arraystate.h"

#include <doctest/doctest.h>

#include <vector>

// The range operations on the cells, independent of any window.

static model::Cells numbered()
{
    // Values start at 100, so no untouched cell can be mistaken for the 0 or 99 that the fills
    // write.
    model::Cells c{};
    for (int k = 0; k < model::CellCount; ++k)
        c[k] = 100 + k;
    return c;
}

TEST_CASE("fills touch only the range")
{
    struct Row {
        const char *name;
        int L, U;
    };
    const Row rows[] = {
        {"3..5", 3, 5},
        {"single cell 0", 0, 0},
        {"single cell 10", 10, 10},
        {"whole array", 0, 10},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        const int L = row.L;
        const int U = row.U;
        model::ArrayState zero;
        zero.Pole = numbered();
        model::zeroFill(zero, L, U);
        // The cursor ends one past the range, as after a counting loop: 6 for 3..5.
        CHECK(zero.i == U + 1);

        model::ArrayState rnd;
        rnd.Pole = numbered();
        // Returns the highest value below the limit it is given; the 99 expected below therefore
        // also shows that the limit was 100.
        model::randomFill(rnd, L, U, [](int n) { return n - 1; });
        CHECK(rnd.i == U + 1);

        for (int k = 0; k < model::CellCount; ++k) {
            CAPTURE(k);
            const bool inside = k >= L && k <= U;
            CHECK(zero.Pole[k] == (inside ? 0 : 100 + k));
            CHECK(rnd.Pole[k] == (inside ? 99 : 100 + k));
        }
    }
}

// The cursor ends at (U - L) / 2 + L + 1. For 3..6 that is 1 + 3 + 1 = 5, after swapping 3 with 6
// and 4 with 5.
TEST_CASE("reverse")
{
    struct Row {
        const char *name;
        int L, U, cursorAfter;
    };
    const Row rows[] = {
        // U - L even: the middle cell is swapped with itself on the last pass.
        {"2..6 (three passes)", 2, 6, 5},
        {"L = U (one pass)", 4, 4, 5},
        {"adjacent pair", 7, 8, 8},
        {"3..6 (odd span)", 3, 6, 5},
        {"whole array (six passes)", 0, 10, 6},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        model::ArrayState s;
        s.Pole = numbered();
        model::reverse(s, row.L, row.U);
        CHECK(s.i == row.cursorAfter);
        for (int k = 0; k < model::CellCount; ++k) {
            CAPTURE(k);
            // Cell k takes the value from its mirror U + L - k: in 2..6, cell 2 must hold 106.
            const int expected = (k >= row.L && k <= row.U) ? 100 + (row.U + row.L - k) : 100 + k;
            CHECK(s.Pole[k] == expected);
        }
    }
}

TEST_CASE("reverse twice restores")
{
    model::ArrayState s;
    // The largest and smallest int must survive the swaps unchanged.
    s.Pole = {5, -3, 7, 2147483647, -2147483647 - 1, 0, 1, 2, 3, 4, 9};
    const model::Cells before = s.Pole;
    model::reverse(s, 1, 9);
    // Without this check, a reversal that did nothing would pass.
    CHECK(s.Pole != before);
    model::reverse(s, 1, 9);
    CHECK(s.Pole == before);
}

TEST_CASE("random fill draws in ascending order")
{
    model::ArrayState s;
    int next = 0;
    std::vector<int> limits;
    model::randomFill(s, 2, 6, [&](int n) {
        limits.push_back(n);
        return next++;
    });
    CHECK(limits == std::vector<int>({100, 100, 100, 100, 100}));
    CHECK(s.Pole[2] == 0);
    // The fifth draw returns 4, so finding it in the last cell shows the ascending order.
    CHECK(s.Pole[6] == 4);
    CHECK(s.Pole[1] == 0);
}
