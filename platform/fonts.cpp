/*
 * Supplies the window font and a proportional minimum line height.
 */
#include "platform/fonts.h"

#include <algorithm>

namespace plat {

Font windowFont()
{
    return Font{u"Tahoma", 11, Color{}, false};
}

int lineHeight(int pixelSize, int measuredHeight)
{
    constexpr int ClassicLineHeight = 13;
    constexpr int ClassicPixelSize = 11;
    // Adding half the divisor rounds to nearest: 16 pixels give 213 / 11 = 19.
    const int classic = (pixelSize * ClassicLineHeight + ClassicPixelSize / 2) / ClassicPixelSize;
    return std::max(measuredHeight, classic);
}

} // namespace plat
