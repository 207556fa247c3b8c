#include "drawing/banner.h"

#include "platform/fonts.h"

namespace drawing {

const plat::String CreditText = u"Statické pole (2026)";

namespace {

constexpr int PassLength = 20;
constexpr int CharacterPitch = 8;
// From the window's outer height to the top of the banner's line.
constexpr int DistanceFromBottom = 51;

} // namespace

void bannerTick(plat::Canvas &canvas, BannerState &state, int outerHeight,
                const std::function<int(int)> &draw)
{
    state.BannerText = CreditText;
    // Only the face changes; size, style and colour stay the window's.
    canvas.font.name = plat::MonospaceFace;
    ++state.BannerPos;
    if (state.BannerPos > PassLength) {
        state.BannerPos = 1;
        const int r = draw(256);
        canvas.font.color = plat::rgb(r, 0, 0);
    }
    canvas.textOut(state.BannerPos * CharacterPitch, outerHeight - DistanceFromBottom,
                   plat::String(1, state.BannerText.at(state.BannerPos - 1)));
}

} // namespace drawing
