#pragma once

#include <QStringList>

namespace reference {

// The Pascal fragments as the memo must show them, spelled out line by line
// from their patterns, apart from the program's listing code.
enum class Fragment { Declaration, Write, Read, ZeroFill, RandomFill, Reverse };

QStringList listing(Fragment fragment, int L, int U, int k = 0);

} // namespace reference
