#pragma once

#include <cstdint>

namespace plat::qt {

// One square picture of the program's icon: side x side premultiplied ARGB
// words, row by row.
struct IconPixels {
    int side;
    const std::uint32_t *argb;
};

// Made at build time from packaging/icons/, smallest first.
extern const IconPixels programIconPixels[];
extern const int programIconPictures;

} // namespace plat::qt
