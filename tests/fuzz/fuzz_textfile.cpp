// libFuzzer target: plat::decodeTextLines on arbitrary bytes, with and
// without each byte-order mark. It must not crash or trip a sanitizer, and
// what it gives back must fit what the bytes allow:
// - no line holds a line end or a NUL (they end lines or the text);
// - the characters (UTF-16 units) plus one per line break never exceed what
//   the body can decode to: one unit per byte for UTF-8 and Windows-1250
//   (unmarked text that is not UTF-8), one per two bytes (rounded up) for
//   UTF-16;
// - every line but the last is followed by a terminator in the text, so
//   there is at most one line more than body bytes (a final line end leaves
//   an empty last line).
//
// The first input byte picks the mark put before the rest: % 4 == 0 none,
// 1 UTF-8, 2 UTF-16 LE, 3 UTF-16 BE. Seed files start with '0' (no mark).
#include "platform/textfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char *why, std::size_t detail)
{
    std::fprintf(stderr, "VIOLATION: %s (%lld)\n", why, static_cast<long long>(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::string marks[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    const int choice = data[0] % 4;
    const std::string body(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string bytes = marks[choice] + body;

    const plat::StringList lines = plat::decodeTextLines(bytes);

    // The body after the mark that was chosen. Without a chosen mark the body
    // may itself start with one, which the decoder then takes as the mark.
    std::size_t bodySize = body.size();
    bool utf16 = choice >= 2;
    if (choice == 0) {
        if (body.starts_with("\xEF\xBB\xBF")) {
            bodySize -= 3;
        } else if (body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF")) {
            bodySize -= 2;
            utf16 = true;
        }
    }
    const std::size_t maxUnits = utf16 ? (bodySize + 1) / 2 : bodySize;

    std::size_t units = 0;
    for (const std::u16string &line : lines) {
        for (char16_t c : line) {
            if (c == u'\r' || c == u'\n')
                fail("line end inside a line", line.size());
            if (c == u'\0')
                fail("NUL inside a line", line.size());
        }
        units += line.size();
    }
    if (!lines.empty())
        units += lines.size() - 1; // at least one terminator between two lines
    if (units > maxUnits)
        fail("more text than the bytes allow", units - maxUnits);
    if (lines.size() > bodySize + 1)
        fail("more lines than body bytes", lines.size());
    return 0;
}
