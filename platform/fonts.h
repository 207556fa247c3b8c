#pragma once

#include "platform/types.h"

namespace plat {

// The window's font: Tahoma at 11 pixels (8 point at 96 dots per inch). The
// Qt port registers Wine's metric-compatible face where the system has no
// Tahoma, so captions measured for Tahoma still fit.
Font windowFont();

// The face the credit banner types in.
inline const String MonospaceFace = u"Courier New";

} // namespace plat
