// Text files in a browser: the page hands over the two data files it holds
// or fetched (bridge.js); there is no other file to open.
#include "platform/files.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// clang-format off
EM_JS(void *, st_file, (const char16_t *p, int n), { return StPole.file(StPole.str(p, n)); });
EM_JS(int, st_file_failure, (const char16_t *p, int n), { return StPole.fileFailure(StPole.str(p, n)); });
EM_JS(void *, st_folder, (), { return StPole.give(StPole.folder()); });
// clang-format on

// What bridge.js handed over: a length, then that many bytes (or UTF-16
// units); freed here.
std::uint32_t handedLength(const void *handed)
{
    std::uint32_t count = 0;
    std::memcpy(&count, handed, sizeof count);
    return count;
}

[[noreturn]] void failOpen(const plat::String &fileName, int code)
{
    void *handed = st_folder();
    plat::String folder(handedLength(handed), u'\0');
    std::memcpy(folder.data(), static_cast<char *>(handed) + 4, folder.size() * 2);
    std::free(handed);
    throw plat::fileOpenError(folder + fileName, plat::fromUtf8(std::strerror(code)));
}

// Why the page has no bytes of a file: the server refused it, could not
// hand it over, or it is not there.
int failureCode(const plat::String &fileName)
{
    switch (st_file_failure(fileName.data(), static_cast<int>(fileName.size()))) {
    case 1:
        return EACCES;
    case 2:
        return EIO;
    default:
        return ENOENT;
    }
}

} // namespace

namespace plat {

std::string readFile(const String &fileName)
{
    void *handed = st_file(fileName.data(), static_cast<int>(fileName.size()));
    if (!handed)
        failOpen(fileName, failureCode(fileName));
    std::string bytes(static_cast<char *>(handed) + 4, handedLength(handed));
    std::free(handed);
    if (bytes.size() > MaxTextFileSize)
        failOpen(fileName, EFBIG);
    return bytes;
}

String systemCodePage(std::string_view bytes)
{
    return decodeWindows1250(bytes);
}

} // namespace plat
