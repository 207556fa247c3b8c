#pragma once

#include "platform/types.h"

namespace listing {

// Each returns the lines of one Pascal fragment for the index range L..U
// (and cell k where an operation names one). Spaces are part of the text.
plat::StringList declaration(int L, int U);
plat::StringList writeCell(int L, int U, int k);
plat::StringList readCell(int L, int U, int k);
plat::StringList zeroFill(int L, int U);
plat::StringList randomFill(int L, int U);
plat::StringList reverse(int L, int U);

} // namespace listing
