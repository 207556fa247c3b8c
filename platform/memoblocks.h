#pragma once

// How a memo shows a text of any length quickly. The system's text boxes lay
// a paragraph out whole, so a line of a megabyte would freeze the window.
// The memo therefore shows its text in blocks of bounded size: an over-long
// line is cut into several, and a port whose box pays per paragraph may let
// many short lines share one. The cuts are the memo's own: its lines and
// what Ctrl+C copies are the text as set, never the cut one.
#include "platform/types.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace plat::memo {

// What a port's box needs to show a text in blocks.
struct BlockStyle {
    // The most characters one block holds.
    std::size_t blockChars = 2048;
    // What stands in the shown text where a line was cut.
    std::u16string_view cut;
    // What a line feed of the text becomes where it ends a block.
    std::u16string_view lineEnd = u"\n";
    // What a line feed becomes inside a block that several lines share, in a
    // text of at least blockLines lines; empty where lines never share.
    std::u16string_view sharedLineEnd;
    std::size_t blockLines = 256;
    // The characters besides the line feed that end a block in the box
    // (kept as they are in the shown text).
    std::u16string_view otherBreaks;
};

// A text as the box shows it.
struct Blocks {
    String shown;
    // Where each cut stands in `shown`, ascending.
    std::vector<std::size_t> cuts;
    // Whether lines share blocks.
    bool grouped = false;
    // Where in the text the blocks end: the text's end, or where the next
    // part begins.
    std::size_t end = 0;
};

Blocks splitIntoBlocks(std::u16string_view text, const BlockStyle &style);

// The part of the blocks that starts at `from` (the text's start or the end
// of an earlier part) and ends at the first end of a block from which at
// least `atLeast` characters are shown; `cuts` counts from the part's start.
// The parts one after another show exactly what the whole text shows, so a
// box may take a long text a part at a time without cutting all of it first.
Blocks splitIntoBlocks(std::u16string_view text, const BlockStyle &style, std::size_t from,
                       std::size_t atLeast);

// Where an over-long line is cut, given the `limit` characters that may go
// before the cut and the one after them (line[limit] must exist): after the
// last white space in the final quarter of the limit, else at the limit,
// moved back so as to split no character (a surrogate pair, a letter and
// its combining marks).
std::size_t cutPoint(std::u16string_view line, std::size_t limit);

// A position in the shown text as a position in the text shown without its
// cuts (each `cutLength` long); a position inside a cut is the cut's start.
std::size_t uncutPosition(const std::vector<std::size_t> &cuts, std::size_t cutLength,
                          std::size_t shownPosition);

// The part [from, to) of the shown text without the cuts in it (each
// `cutLength` long): what copying that part gives. An end inside a cut
// stands at the cut's start.
String uncutText(std::u16string_view shown, const std::vector<std::size_t> &cuts,
                 std::size_t cutLength, std::size_t from, std::size_t to);

// How many lines, from the first, a memo showing `shown` already shows of
// `next`: the lines it keeps when it changes to `next`.
std::size_t sharedHead(const StringList &shown, const StringList &next);

// Whether every line from `from` on fits one block of its own in the box, so
// that a port may append them line by line.
bool eachLineFitsOneBlock(const StringList &lines, std::size_t from, const BlockStyle &style);

} // namespace plat::memo
