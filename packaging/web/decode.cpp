// Reads a data file the way the program does (the core's decoding and size
// limit) and writes its text as UTF-8, for a page's text block. Run under
// node when a page is made: decode FILE > text.
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: decode FILE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int failure = !in.is_open() ? ENOENT : bytes.size() > plat::MaxTextFileSize ? EFBIG : 0;
    if (failure) {
        const plat::FileOpenError error =
            plat::fileOpenError(plat::fromUtf8(argv[1]), plat::fromUtf8(std::strerror(failure)));
        std::fprintf(stderr, "%s\n", plat::toUtf8(error.message()).c_str());
        return 1;
    }
    const std::string text = plat::toUtf8(plat::decodeText(bytes, plat::decodeWindows1250));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
