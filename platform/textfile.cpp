#include "platform/textfile.h"

#include "platform/files.h"

namespace plat {

namespace {

enum class Encoding { SystemCodePage, Utf8, Utf16LE, Utf16BE };

struct Mark {
    std::string_view bytes;
    Encoding encoding;
};

constexpr Mark Marks[] = {
    {"\xEF\xBB\xBF", Encoding::Utf8},
    {"\xFF\xFE", Encoding::Utf16LE},
    {"\xFE\xFF", Encoding::Utf16BE},
};

constexpr char16_t Replacement = 0xFFFD;

// Units as they come, lone surrogates included; a lone last byte is one
// U+FFFD.
String decodeUtf16(std::string_view bytes, bool bigEndian)
{
    String text;
    text.reserve(bytes.size() / 2 + 1);
    std::size_t n = 0;
    for (; n + 1 < bytes.size(); n += 2) {
        const auto first = static_cast<unsigned char>(bytes[n]);
        const auto second = static_cast<unsigned char>(bytes[n + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8 | second)
                                                       : (second << 8 | first)));
    }
    if (n < bytes.size())
        text.push_back(Replacement);
    return text;
}

String decodeBody(std::string_view bytes, CodePageDecoder systemCodePage)
{
    Encoding encoding = Encoding::SystemCodePage;
    for (const Mark &mark : Marks) {
        if (bytes.starts_with(mark.bytes)) {
            encoding = mark.encoding;
            // Only this one mark is dropped; a second one right after it is text.
            bytes.remove_prefix(mark.bytes.size());
            break;
        }
    }
    String text;
    switch (encoding) {
    case Encoding::SystemCodePage:
        text = systemCodePage(bytes);
        break;
    case Encoding::Utf8:
        text = fromUtf8(bytes);
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        text = decodeUtf16(bytes, encoding == Encoding::Utf16BE);
        break;
    }
    const std::size_t nul = text.find(u'\0');
    if (nul != String::npos)
        text.resize(nul);
    return text;
}

StringList splitLines(const String &text)
{
    StringList lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t pos = 0; pos < n; ++pos) {
        const char16_t c = text[pos];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.push_back(text.substr(start, pos - start));
        if (c == u'\r' && pos + 1 < n && text[pos + 1] == u'\n')
            ++pos;
        start = pos + 1;
    }
    // A terminator at the very end closes the last line rather than opening
    // an empty one.
    if (start < n)
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace

StringList decodeTextLines(std::string_view bytes, CodePageDecoder systemCodePage)
{
    return splitLines(decodeBody(bytes, systemCodePage));
}

StringList decodeTextLines(std::string_view bytes)
{
    return decodeTextLines(bytes, &plat::systemCodePage);
}

StringList loadTextFileLines(const String &fileName)
{
    return decodeTextLines(readFile(fileName));
}

} // namespace plat
