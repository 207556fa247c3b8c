#include "platform/null/null.h"

#include "platform/label.h"

namespace plat {

namespace {

struct LabelImpl : Control::Impl {
    using Impl::Impl;
    String caption;
    bool wordWrap = false;
    StringList lines{String()};
    Control *focusControl = nullptr;

    void adjustBounds()
    {
        CaptionLayout layout = layoutCaption(caption, wordWrap, bounds.width,
                                             null::TextMetric::width);
        lines = std::move(layout.lines);
        bounds.width = layout.width;
        bounds.height = null::TextMetric::LineHeight * static_cast<int>(lines.size());
    }
};

LabelImpl *label(const Label *control)
{
    return static_cast<LabelImpl *>(control->impl());
}

} // namespace

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<LabelImpl>(this));
    label(this)->adjustBounds();
}

Label::~Label() = default;

String Label::caption() const
{
    return label(this)->caption;
}

void Label::setCaption(const String &caption)
{
    LabelImpl *l = label(this);
    if (caption == l->caption)
        return;
    l->caption = caption;
    l->adjustBounds();
    if (l->focusControl)
        l->focusControl->setAccessibleName(caption);
}

bool Label::wordWrap() const
{
    return label(this)->wordWrap;
}

void Label::setWordWrap(bool on)
{
    LabelImpl *l = label(this);
    if (on == l->wordWrap)
        return;
    l->wordWrap = on;
    l->adjustBounds();
}

StringList Label::lines() const
{
    return label(this)->lines;
}

void Label::setFocusControl(Control *control)
{
    LabelImpl *l = label(this);
    l->focusControl = control;
    if (control)
        control->setAccessibleName(l->caption);
}

} // namespace plat
