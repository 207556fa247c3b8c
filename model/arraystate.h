#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace model {

constexpr int CellCount = 11;
constexpr int LowestIndex = 0;
constexpr int HighestIndex = 10;

using Cells = std::array<std::int32_t, CellCount>;

// The program-wide variables of the array lesson: the cells, the shared loop
// cursor and the swap temporary. They carry the names the listings show.
struct ArrayState {
    Cells Pole{};
    std::int32_t i = 0;
    std::int32_t pomocna = 0;
};

// The three range operations. L..U is the index range (0 <= L <= U <= 10);
// cells outside it are never touched. Each leaves i where its loop ends.
void zeroFill(ArrayState &state, int L, int U);
// Draws one value per cell in ascending order from cell L; draw(n) gives 0..n-1.
void randomFill(ArrayState &state, int L, int U, const std::function<int(int)> &draw);
// Swaps each cell with its mirror for h + 1 passes, h = (U - L) div 2.
void reverse(ArrayState &state, int L, int U);

} // namespace model
