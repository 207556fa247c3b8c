#pragma once

#include "platform/types.h"

#include <string_view>

namespace plat {

// Decodes a text file's bytes into lines: the byte-order mark chooses UTF-8,
// UTF-16 LE or UTF-16 BE, otherwise the system code page (systemCodePage,
// from platform/files.h); invalid sequences become U+FFFD; CR LF, LF and CR
// end lines; the text ends at a NUL character.
StringList decodeTextLines(std::string_view bytes);

// The same with the system code page given, for tests and other platforms.
using CodePageDecoder = String (*)(std::string_view bytes);
StringList decodeTextLines(std::string_view bytes, CodePageDecoder systemCodePage);

// Reads a file named relative to the working directory (readFile) and
// decodes it.
StringList loadTextFileLines(const String &fileName);

} // namespace plat
