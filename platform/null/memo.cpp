// A memo's text is one string with line feeds: an empty text has no lines,
// and a final line end leaves an empty last line. What it shows is that
// text in the core's blocks, a line feed at each cut.
#include "platform/null/null.h"

#include "platform/memo.h"
#include "platform/memoblocks.h"
#include "platform/textfile.h"

namespace plat {

namespace {

constexpr std::u16string_view cut = u"\n";

struct MemoImpl : Control::Impl {
    using Impl::Impl;
    // The blocks are made when the memo is looked at, as a toolkit lays a
    // box out when it is painted.
    const memo::Blocks &blocks()
    {
        if (!blocksValid) {
            memo::BlockStyle style;
            style.cut = cut;
            shown = memo::splitIntoBlocks(text, style);
            blocksValid = true;
        }
        return shown;
    }

    String text;
    memo::Blocks shown;
    bool blocksValid = false;
    Color color{255, 255, 255};
    bool scrollBar = false;
};

MemoImpl *stateOf(const Memo *control)
{
    return static_cast<MemoImpl *>(control->impl());
}

} // namespace

Memo::Memo(Container *parent) : Control(parent)
{
    attach(std::make_unique<MemoImpl>(this));
}

Memo::~Memo() = default;

StringList Memo::lines() const
{
    const String &text = stateOf(this)->text;
    return text.empty() ? StringList() : splitAt(text, u"\n");
}

void Memo::setLines(const StringList &lines)
{
    String text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n)
            text += u'\n';
        text += lines[n];
    }
    stateOf(this)->text = text;
    stateOf(this)->blocksValid = false;
}

void Memo::addLine(const String &line)
{
    String &text = stateOf(this)->text;
    if (!text.empty())
        text += u'\n';
    text += line;
    stateOf(this)->blocksValid = false;
}

void Memo::showLines(const StringList &lines)
{
    setLines(lines);
}

void Memo::loadFromFile(const String &fileName)
{
    setLines(loadTextFileLines(fileName));
}

Color Memo::color() const
{
    return stateOf(this)->color;
}

void Memo::setColor(Color color)
{
    stateOf(this)->color = color;
}

void Memo::setVerticalScrollBar(bool on)
{
    stateOf(this)->scrollBar = on;
}

namespace null {

String shownText(const Memo &box)
{
    return stateOf(&box)->blocks().shown;
}

String copiedText(const Memo &box)
{
    const memo::Blocks &blocks = stateOf(&box)->blocks();
    return memo::uncutText(blocks.shown, blocks.cuts, cut.size(), 0, blocks.shown.size());
}

} // namespace null

} // namespace plat
