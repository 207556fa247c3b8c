#include "platform/textfile.h"

#include "platform/files.h"

#include <algorithm>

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
        text.push_back(
            static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
    }
    if (n < bytes.size())
        text.push_back(Replacement);
    return text;
}

// Today's Notepad saves UTF-8 without a mark. Text in a single-byte code
// page is valid UTF-8 only by chance (every accented capital followed by one
// of the few symbols UTF-8 takes as a continuation, never a lower-case
// accented letter), so valid UTF-8 with at least one byte above ASCII is read
// as UTF-8. Pure ASCII reads the same either way and goes to the code page.
String unmarked(std::string_view bytes, CodePageDecoder systemCodePage)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        bool valid = false;
        String text = fromUtf8(bytes, &valid);
        if (valid)
            return text;
    }
    return systemCodePage(bytes);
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
    // In UTF-8 and the code page a NUL byte is the NUL character: the text
    // ends there, and what follows plays no part in choosing the encoding.
    if (encoding == Encoding::SystemCodePage || encoding == Encoding::Utf8) {
        const std::size_t nul = bytes.find('\0');
        if (nul != std::string_view::npos)
            bytes = bytes.substr(0, nul);
    }
    String text;
    switch (encoding) {
    case Encoding::SystemCodePage:
        text = unmarked(bytes, systemCodePage);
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

// CR LF, LF and CR each become one LF, in place.
void unifyLineEnds(String &text)
{
    if (text.find(u'\r') == String::npos)
        return;
    std::size_t out = 0;
    const std::size_t n = text.size();
    for (std::size_t in = 0; in < n; ++in) {
        if (text[in] == u'\r') {
            text[out++] = u'\n';
            if (in + 1 < n && text[in + 1] == u'\n')
                ++in;
        } else {
            text[out++] = text[in];
        }
    }
    text.resize(out);
}

StringList splitLines(const String &text)
{
    // A line end at the very end leaves an empty last line.
    return text.empty() ? StringList() : splitAt(text, u"\n");
}

// Windows-1250 from 0x80 up; the five bytes the code page leaves unassigned
// become the control characters of the same value, as Windows maps them.
constexpr char16_t Windows1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

String decodeWindows1250(std::string_view bytes)
{
    String text(bytes.size(), u'\0');
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const auto code = static_cast<unsigned char>(bytes[n]);
        text[n] = code < 0x80 ? char16_t(code) : Windows1250High[code - 0x80];
    }
    return text;
}

String decodeText(std::string_view bytes, CodePageDecoder systemCodePage)
{
    String text = decodeBody(bytes, systemCodePage);
    unifyLineEnds(text);
    return text;
}

String decodeText(std::string_view bytes)
{
    return decodeText(bytes, &plat::systemCodePage);
}

StringList decodeTextLines(std::string_view bytes, CodePageDecoder systemCodePage)
{
    return splitLines(decodeText(bytes, systemCodePage));
}

StringList decodeTextLines(std::string_view bytes)
{
    return decodeTextLines(bytes, &plat::systemCodePage);
}

String loadTextFile(const String &fileName)
{
    return decodeText(readFile(fileName));
}

StringList loadTextFileLines(const String &fileName)
{
    return splitLines(loadTextFile(fileName));
}

} // namespace plat
