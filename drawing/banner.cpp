#include "drawing/banner.h"

namespace drawing {

const QString CreditText = QStringLiteral("Statické pole (2026)");

void bannerTick(plat::Canvas &, BannerState &, int, const std::function<int(int)> &) {}

} // namespace drawing
