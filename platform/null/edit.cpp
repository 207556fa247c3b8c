// The box's text, colour and read-only state are the core's
// (platform/edit.cpp); here are the caret and the scrolling a person sees.
#include "platform/null/null.h"

#include "platform/edit.h"

#include <algorithm>

namespace plat {

namespace {

struct EditImpl : Control::Impl {
    using Impl::Impl;
    String shown;
    std::size_t caret = 0;
    std::size_t firstShown = 0;

    // The characters that fit the box by the fixed metric (at least one).
    std::size_t room() const
    {
        return static_cast<std::size_t>(
            std::max(1, control->width() / null::TextMetric::CharWidth));
    }
    // Scrolls the least that brings the caret into sight.
    void moveCaret(std::size_t to)
    {
        caret = std::min(to, shown.size());
        if (caret < firstShown)
            firstShown = caret;
        else if (caret > firstShown + room())
            firstShown = caret - room();
    }
};

EditImpl *edit(const Edit *control)
{
    return static_cast<EditImpl *>(control->impl());
}

} // namespace

Edit::Edit(Container *parent) : Control(parent)
{
    attach(std::make_unique<EditImpl>(this));
}

Edit::~Edit() = default;

void Edit::showText(std::size_t caret)
{
    EditImpl *box = edit(this);
    box->shown = text_;
    box->firstShown = 0;
    box->moveCaret(caret);
}

void Edit::showColor() {}

void Edit::showReadOnly() {}

} // namespace plat

namespace plat::null {

std::size_t caret(const Edit &box)
{
    return edit(&box)->caret;
}

std::size_t firstShownChar(const Edit &box)
{
    return edit(&box)->firstShown;
}

void moveCaret(Edit &box, std::size_t to)
{
    edit(&box)->moveCaret(to);
}

void insertText(Edit &box, const String &text)
{
    EditImpl *e = edit(&box);
    if (box.readOnly() || !box.enabled())
        return;
    e->shown.insert(e->caret, text);
    e->moveCaret(e->caret + text.size());
    box.userEdited(e->shown, e->caret);
}

} // namespace plat::null
