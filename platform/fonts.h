#pragma once

#include <QFont>

namespace plat {

// Makes the window font available: Tahoma, 11 pixels high. Where the system
// has no Tahoma, the metric-compatible face that Wine ships is registered, so
// captions measured for Tahoma (a 180-pixel button, say) still fit.
void installFonts();

// The window's font: Tahoma at 11 pixels (8 point at 96 dots per inch).
QFont windowFont();

} // namespace plat
