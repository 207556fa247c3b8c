#pragma once

#include "platform/canvas.h"

#include <functional>

namespace drawing {

// The credit text typed along the bottom of the window: exactly 20 characters.
extern const plat::String CreditText;

struct BannerState {
    plat::String BannerText;
    int BannerPos = 0;
};

// Draws the next character of the credit text; every 20 ticks a new shade of
// red drawn with draw(256). outerHeight is the window's height with its frame.
void bannerTick(plat::Canvas &canvas, BannerState &state, int outerHeight,
                const std::function<int(int)> &draw);

} // namespace drawing
