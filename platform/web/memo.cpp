// A <textarea>. It lays a paragraph out whole, so it shows the text in the
// core's blocks (platform/memoblocks.h): an over-long line is cut with a
// line feed of the box's own. The text as set is kept beside it for lines()
// and Ctrl+C, until the user edits the box.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/memo.h"
#include "platform/memoblocks.h"
#include "platform/textfile.h"

namespace plat {

namespace {

constexpr std::u16string_view Cut = u"\n";

memo::BlockStyle blockStyle()
{
    memo::BlockStyle style;
    style.cut = Cut;
    style.lineEnd = u"\n";
    // The box reads a carriage return as a line end of its own.
    style.otherBreaks = u"\r";
    return style;
}

struct MemoImpl : Control::Impl {
    explicit MemoImpl(Control *owner) : Impl(owner, MemoKind) {}
    Color color{255, 255, 255};
    // The text as set, while the box shows it (exact).
    String text;
    std::vector<std::size_t> cuts;
    bool exact = true;

    String current() const { return exact ? text : web::page::value(element); }

    void replaceText(const String &wanted)
    {
        if (exact && wanted == text)
            return;
        memo::Blocks blocks = memo::splitIntoBlocks(wanted, blockStyle());
        web::page::setValue(element, blocks.shown);
        text = wanted;
        cuts = std::move(blocks.cuts);
        exact = true;
    }
};

MemoImpl *memoOf(const Memo *control)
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
    const String text = memoOf(this)->current();
    return text.empty() ? StringList() : splitAt(text, u"\n");
}

void Memo::setLines(const StringList &lines)
{
    memoOf(this)->replaceText(join(lines, u"\n"));
}

void Memo::addLine(const String &line)
{
    MemoImpl *m = memoOf(this);
    const String text = m->current();
    m->replaceText(text.empty() ? line : text + u'\n' + line);
}

// The box lays out the whole text anyway; a text that stays the same is
// left alone, so its scroll position stays too.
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
    return memoOf(this)->color;
}

void Memo::setColor(Color color)
{
    memoOf(this)->color = color;
    web::page::setBackground(impl()->element, color);
}

void Memo::setVerticalScrollBar(bool on)
{
    web::page::setScrollBar(impl()->element, on);
}

} // namespace plat

namespace plat::web {

void memoEdited(Memo *memo)
{
    memoOf(memo)->exact = false;
}

String memoCopy(Memo *memo, std::size_t from, std::size_t to, bool *exact)
{
    MemoImpl *m = memoOf(memo);
    *exact = m->exact;
    if (!m->exact)
        return String();
    const String shown = page::value(m->element);
    return memo::uncutText(shown, m->cuts, Cut.size(), std::min(from, shown.size()),
                           std::min(to, shown.size()));
}

} // namespace plat::web
