// The label's state and rules are the core's (platform/label.cpp); text is
// measured by the fixed metric.
#include "platform/null/null.h"

#include "platform/label.h"

namespace plat {

Label::Label(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(this));
    relayout();
}

Label::~Label() = default;

int Label::textWidth(const String &text) const
{
    return null::TextMetric::width(text);
}

int Label::shownLineHeight() const
{
    return null::TextMetric::lineHeight();
}

void Label::showLines() {}

void Label::captionChanged() {}

void Label::showFocusControl() {}

} // namespace plat
