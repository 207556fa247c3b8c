// A memo's text is one string with line feeds: an empty text has no lines,
// and a final line end leaves an empty last line.
#include "platform/null/null.h"

#include "platform/memo.h"
#include "platform/textfile.h"

namespace plat {

namespace {

struct MemoImpl : Control::Impl {
    using Impl::Impl;
    String text;
    Color color{255, 255, 255};
    bool scrollBar = false;
};

MemoImpl *memo(const Memo *control)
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
    const String &text = memo(this)->text;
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
    memo(this)->text = text;
}

void Memo::addLine(const String &line)
{
    String &text = memo(this)->text;
    if (!text.empty())
        text += u'\n';
    text += line;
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
    return memo(this)->color;
}

void Memo::setColor(Color color)
{
    memo(this)->color = color;
}

void Memo::setVerticalScrollBar(bool on)
{
    memo(this)->scrollBar = on;
}

} // namespace plat
