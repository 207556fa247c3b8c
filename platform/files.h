#pragma once

#include "platform/types.h"

#include <cstddef>
#include <string>
#include <string_view>

// What the platform supplies for text files. Implemented once per platform
// (POSIX on Linux, the Win32 API on Windows).
namespace plat {

// The largest data file the program reads: 8 MiB.
inline constexpr std::size_t MaxTextFileSize = std::size_t(8) * 1024 * 1024;

// Reads a whole regular file named relative to the working folder (the
// folder itself, whatever its name has become), without ever blocking on a
// FIFO or a device and without reading more than MaxTextFileSize bytes.
// Raises FileOpenError "Cannot open file "<full path>". <reason>" when it is
// missing, unreadable, not a regular file or too large; the reason is the
// system's own wording, with trailing full stops, blanks and line breaks cut.
// The full path is built for the message only.
std::string readFile(const String &fileName);

// Decodes bytes in the system's code page; never fails. On Linux
// Windows-1250, the code page Czech Windows editors save in (what the ANSI
// code page is on a school PC set up for Czech); on Windows the ANSI code
// page. The text-file rules (textfile.h) call it only for unmarked bytes that
// are not UTF-8 holding a byte above ASCII.
String systemCodePage(std::string_view bytes);

} // namespace plat
