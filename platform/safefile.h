#pragma once

#include <cstddef>
#include <string>

namespace plat {

// The largest data file the program reads: 8 MiB.
inline constexpr std::size_t MaxTextFileSize = std::size_t(8) * 1024 * 1024;

// Reads a regular file named relative to the process's working folder (the
// folder itself, whatever its name has become), without ever blocking on a
// FIFO or a device and without reading more than `limit` bytes. Returns 0
// and fills `bytes`, or returns the errno value that describes the failure:
// EISDIR for a folder, ENXIO for a FIFO or socket, ENODEV for a device,
// EFBIG for a file larger than `limit`, or what open() or read() reported.
int readRegularFile(const char *name, std::size_t limit, std::string &bytes);

// The working folder's name as the system has it, for messages only: it may
// not be valid in any encoding, and it carries " (deleted)" when the folder
// was removed while in use. Empty if the system cannot tell.
std::string workingFolderName();

} // namespace plat
