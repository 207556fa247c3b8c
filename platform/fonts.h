#pragma once

#include "platform/types.h"

namespace plat {

// The window's font: Tahoma at 11 pixels (8 point at 96 dots per inch). The
// Qt port registers Wine's metric-compatible face where the system has no
// Tahoma, so captions measured for Tahoma still fit.
Font windowFont();

// The height of a line of text in a font of pixelSize pixels whose own
// metrics give measuredHeight: at least the classic 13 pixels of the 8-point
// window font, in proportion for other sizes. Some Tahoma substitutes report
// 12, which would make accented capitals touch the line above.
int lineHeight(int pixelSize, int measuredHeight);

// The face the credit banner types in.
inline const String MonospaceFace = u"Courier New";

} // namespace plat
