// Where a track bar's ticks go: apart from the bar's rules, so that a
// program that only draws ticks needs no port.
#include "platform/trackbar.h"

#include <algorithm>
#include <cstdint>

namespace plat {

namespace {

// The desktop handle is 15 pixels long: it travels the width less that, and
// its middle column is 7 pixels in from its left edge.
constexpr int HandleLength = 15;
constexpr int HandleMiddle = 7;
// The ticks stand 5 pixels above the bar's bottom edge, 3 pixels long.
constexpr int TickBottomGap = 5;
constexpr int TickLength = 3;

} // namespace

std::vector<TickMark> trackBarTicks(int min, int max, Size size)
{
    std::vector<TickMark> marks;
    if (min > max)
        return marks;
    const std::int64_t span = std::max(0, size.width - HandleLength);
    const std::int64_t range = std::int64_t(max) - min;
    const int top = size.height - TickBottomGap;
    auto mark = [&](std::int64_t offset, bool end) {
        marks.push_back(TickMark{HandleMiddle + int(offset), top, TickLength + (end ? 1 : 0)});
    };
    if (range > span) {
        for (std::int64_t x = 0; x <= span; ++x)
            mark(x, x == 0 || x == span);
        return marks;
    }
    // The handle's offset for a position, rounded half up: the desktop
    // bar's own integer rule.
    for (std::int64_t p = 0; p <= range; ++p)
        mark(range == 0 ? 0 : (2 * p * span + range) / (2 * range), p == 0 || p == range);
    return marks;
}

} // namespace plat
