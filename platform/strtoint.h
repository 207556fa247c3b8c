#pragma once

#include "platform/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

// The integer parsing rule of a write: leading spaces only, one optional sign,
// decimal or hexadecimal ("$", "0x", "0X", "x", "X"), 32-bit limits.
// Returns nothing when the rule rejects the text.
std::optional<std::int32_t> tryStrToInt(std::u16string_view text);

// As tryStrToInt, but a rejection raises ConvertError with the message
// "''<text>'' is not a valid integer value" (the whole text, unchanged).
std::int32_t strToInt(std::u16string_view text);

} // namespace plat
