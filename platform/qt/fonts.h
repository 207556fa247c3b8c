#pragma once

#include <QFont>

namespace plat::qt {

// Makes the window font available: Tahoma, 11 pixels high. Where the system
// has no Tahoma, the metric-compatible face that Wine ships is registered, so
// captions measured for Tahoma (a 180-pixel button, say) still fit.
void installFonts();

// The window's font (plat::windowFont()) as Qt draws it: Tahoma at 11 pixels,
// Liberation Sans where Tahoma is missing.
QFont qWindowFont();

// The height of one line of text in a font, as the window's labels and memos
// lay it out: 13 pixels for the 11-pixel window font. Wine's Tahoma reports
// a line spacing smaller than its glyphs, which would make accented capitals
// touch the line above.
int lineHeight(const QFont &font);

} // namespace plat::qt
