#pragma once

#include "platform/types.h"

#include <string_view>

namespace plat {

// Decodes a text file's bytes: the byte-order mark chooses UTF-8, UTF-16 LE
// or UTF-16 BE; without a mark, valid UTF-8 holding at least one byte above
// ASCII is UTF-8 and anything else is in the system code page
// (systemCodePage, from platform/files.h); invalid sequences after a mark
// become U+FFFD. CR LF, LF and CR each
// become one line feed; a line end at the very end stays part of the text.
// The text ends at a NUL character.
String decodeText(std::string_view bytes);

// The decoded text cut into lines: a final line end leaves an empty last
// line, as the memo shows it.
StringList decodeTextLines(std::string_view bytes);

// The same with the system code page given, for tests and other platforms.
using CodePageDecoder = String (*)(std::string_view bytes);
String decodeText(std::string_view bytes, CodePageDecoder systemCodePage);
StringList decodeTextLines(std::string_view bytes, CodePageDecoder systemCodePage);

// Windows-1250 by the program's own table.
String decodeWindows1250(std::string_view bytes);

// Reads a file named relative to the working directory (readFile) and
// decodes it.
String loadTextFile(const String &fileName);
StringList loadTextFileLines(const String &fileName);

} // namespace plat
