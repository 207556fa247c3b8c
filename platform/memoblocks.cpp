#include "platform/memoblocks.h"

#include <algorithm>

namespace plat::memo {

namespace {

// White space as the desktop's text boxes break lines at it: the ASCII
// blanks and the Unicode space, line and paragraph separators.
bool isSpace(char16_t c)
{
    return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
           || c == 0x205F || c == 0x3000;
}

// What joins the character before it: the blocks of combining marks, the
// variation selectors and the zero-width joiner. A cut before one would
// show the mark alone at the start of a line.
bool joinsPrevious(char16_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489)
           || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
           || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F)
           || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::size_t cutPoint(std::u16string_view line, std::size_t limit)
{
    // Backing up stops at three quarters of the limit, so every cut moves on
    // by at least that much, whatever the line holds.
    const std::size_t floor = limit * 3 / 4;
    for (std::size_t k = limit; k > floor; --k) {
        if (isSpace(line[k - 1]))
            return k;
    }
    std::size_t k = limit;
    while (k > floor + 1 && joinsPrevious(line[k]))
        --k;
    if (k > 1 && isLowSurrogate(line[k]))
        --k;
    return k;
}

Blocks splitIntoBlocks(std::u16string_view text, const BlockStyle &style)
{
    return splitIntoBlocks(text, style, 0, std::u16string_view::npos);
}

Blocks splitIntoBlocks(std::u16string_view text, const BlockStyle &style, std::size_t from,
                       std::size_t atLeast)
{
    Blocks blocks;
    from = std::min(from, text.size());
    const std::size_t limit = std::max<std::size_t>(style.blockChars, 2);
    blocks.grouped = !style.sharedLineEnd.empty()
                     && std::size_t(std::count(text.begin(), text.end(), u'\n')) >= style.blockLines;
    String &shown = blocks.shown;
    const std::size_t rest = text.size() - from;
    const std::size_t size = atLeast < rest ? std::min(rest, atLeast + limit) : rest;
    shown.reserve(size + size / (limit * 3 / 4) * style.cut.size() + 1);
    std::size_t blockChars = 0;
    std::size_t blockLines = 0;
    std::size_t lineStart = from;
    const auto endsBlock = [&style](char16_t c) {
        return c == u'\n' || style.otherBreaks.find(c) != std::u16string_view::npos;
    };
    std::size_t p = from;
    // A part ends only where a block does, so the next one starts afresh.
    while (p < text.size() && (blockChars != 0 || blockLines != 0 || shown.size() < atLeast)) {
        // A line exactly at the limit ends where it is, with no cut before
        // its line end (which would show an empty line that is not there).
        if (p - lineStart >= limit && !endsBlock(text[p])) {
            const std::size_t cut = cutPoint(text.substr(lineStart), p - lineStart);
            shown.resize(shown.size() - (p - lineStart - cut));
            p = lineStart + cut;
            blocks.cuts.push_back(shown.size());
            shown += style.cut;
            blockChars = blockLines = 0;
            lineStart = p;
            continue;
        }
        const char16_t c = text[p++];
        const bool lineFeed = c == u'\n';
        if (!endsBlock(c)) {
            shown += c;
            ++blockChars;
            continue;
        }
        lineStart = p;
        ++blockLines;
        if (lineFeed && blocks.grouped && blockLines < style.blockLines
            && blockChars < style.blockChars) {
            shown += style.sharedLineEnd;
            ++blockChars;
        } else {
            if (lineFeed)
                shown += style.lineEnd;
            else
                shown += c;
            blockChars = blockLines = 0;
        }
    }
    blocks.end = p;
    return blocks;
}

std::size_t uncutPosition(const std::vector<std::size_t> &cuts, std::size_t cutLength,
                          std::size_t shownPosition)
{
    auto before = std::size_t(std::lower_bound(cuts.begin(), cuts.end(), shownPosition) - cuts.begin());
    if (before > 0 && shownPosition < cuts[before - 1] + cutLength) {
        shownPosition = cuts[before - 1];
        --before;
    }
    return shownPosition - before * cutLength;
}

String uncutText(std::u16string_view shown, const std::vector<std::size_t> &cuts,
                 std::size_t cutLength, std::size_t from, std::size_t to)
{
    to = std::min(to, shown.size());
    String text;
    if (from >= to)
        return text;
    text.reserve(to - from);
    auto cut = std::lower_bound(cuts.begin(), cuts.end(), from);
    // A start inside a cut moves on to the cut's end.
    if (cut != cuts.begin() && from < *(cut - 1) + cutLength)
        from = *(cut - 1) + cutLength;
    for (; cut != cuts.end() && *cut < to; ++cut) {
        if (*cut > from)
            text.append(shown.substr(from, *cut - from));
        from = std::max(from, *cut + cutLength);
    }
    if (from < to)
        text.append(shown.substr(from, to - from));
    return text;
}

std::size_t sharedHead(const StringList &shown, const StringList &next)
{
    std::size_t same = 0;
    while (same < shown.size() && same < next.size() && shown[same] == next[same])
        ++same;
    return same;
}

bool eachLineFitsOneBlock(const StringList &lines, std::size_t from, const BlockStyle &style)
{
    return std::all_of(lines.begin() + std::ptrdiff_t(std::min(from, lines.size())), lines.end(),
                       [&style](const String &line) {
                           return line.size() < style.blockChars
                                  && std::none_of(line.begin(), line.end(), [&style](char16_t c) {
                                         return c == u'\n'
                                                || style.otherBreaks.find(c)
                                                       != std::u16string_view::npos;
                                     });
                       });
}

} // namespace plat::memo
