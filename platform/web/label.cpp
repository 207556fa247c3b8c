// A <label> over its parent's surface. The caption, its layout and the
// labelled control's name are the core's (platform/label.cpp); the page
// measures the text and shows the lines.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/fonts.h"
#include "platform/label.h"

namespace plat {

namespace {

struct LabelImpl : Control::Impl {
    explicit LabelImpl(Control *owner) : Impl(owner, LabelKind) {}
};

} // namespace

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<LabelImpl>(this));
    relayout();
}

Label::~Label() = default;

int Label::textWidth(const String &text) const
{
    return web::pageText().advance(windowFont(), text);
}

int Label::shownLineHeight() const
{
    return web::pageText().metrics(windowFont()).height;
}

void Label::showLines()
{
    web::page::setCaption(impl()->element, join(lines(), u"\n"));
}

// The page reads the label's own text, so a screen reader hears the new
// caption without being told.
void Label::captionChanged() {}

void Label::showFocusControl()
{
    Control *control = focusControl();
    web::page::labelFor(impl()->element, control ? control->impl()->element : 0);
}

} // namespace plat
