#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace reference {

// The integer rule of a write, written from its description apart from the
// program's parser, for the tests to compare against: leading spaces, one
// sign, decimal or hexadecimal ("$", "0x", "0X", "x", "X"), 32-bit limits.
std::optional<std::int32_t> parseInteger(const std::u16string &text);

} // namespace reference
