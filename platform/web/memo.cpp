// A <textarea>: its text is one string with line feeds, so an empty text
// has no lines and a final line end leaves an empty last line.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/memo.h"
#include "platform/textfile.h"

namespace plat {

namespace {

struct MemoImpl : Control::Impl {
    explicit MemoImpl(Control *owner) : Impl(owner, MemoKind) {}
    Color color{255, 255, 255};
};

MemoImpl *memo(const Memo *control)
{
    return static_cast<MemoImpl *>(control->impl());
}

String joined(const StringList &lines)
{
    String text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n)
            text += u'\n';
        text += lines[n];
    }
    return text;
}

} // namespace

Memo::Memo(Container *parent) : Control(parent)
{
    attach(std::make_unique<MemoImpl>(this));
}

Memo::~Memo() = default;

StringList Memo::lines() const
{
    const String text = web::page::value(impl()->element);
    return text.empty() ? StringList() : splitAt(text, u"\n");
}

void Memo::setLines(const StringList &lines)
{
    web::page::setValue(impl()->element, joined(lines));
}

void Memo::addLine(const String &line)
{
    String text = web::page::value(impl()->element);
    if (!text.empty())
        text += u'\n';
    text += line;
    web::page::setValue(impl()->element, text);
}

// The page lays out the whole text anyway; a text that stays the same is
// left alone, so its scroll position stays too.
void Memo::showLines(const StringList &lines)
{
    const String text = joined(lines);
    if (text != web::page::value(impl()->element))
        web::page::setValue(impl()->element, text);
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
    web::page::setBackground(impl()->element, color);
}

void Memo::setVerticalScrollBar(bool on)
{
    web::page::setScrollBar(impl()->element, on);
}

} // namespace plat
