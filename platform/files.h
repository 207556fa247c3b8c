#pragma once

#include "platform/types.h"

#include <string>
#include <string_view>

// What the platform supplies for text files. Implemented once per platform
// (POSIX on Linux, the Win32 API on Windows).
namespace plat {

// Reads a whole regular file named relative to the working directory.
// Raises FileOpenError "Cannot open file "<full path>". <reason>" when it is
// missing, unreadable or not a regular file; the reason is the system's own
// wording, with trailing full stops, blanks and line breaks cut.
std::string readFile(const String &fileName);

// Decodes bytes without a byte-order mark in the system's code page; never
// fails (UTF-8 with U+FFFD on Linux, the ANSI code page on Windows).
String systemCodePage(std::string_view bytes);

} // namespace plat
