// What every control keeps, the same on every port: its place, visibility,
// enabling, hint and accessible name. The port shows each change on the
// native element; the focus is the native element's own.
#include "platform/control.h"

namespace plat {

Control::Control(Container *parent) : Component(parent), parent_(parent)
{
    if (parent_)
        parent_->controls_.push_back(this);
}

Control::~Control()
{
    // Children first, while the native element they sit in still exists.
    destroyOwned();
    if (parent_)
        std::erase(parent_->controls_, this);
}

void Control::setName(const String &name)
{
    Component::setName(name);
    showName();
}

void Control::setBounds(const Rect &bounds)
{
    if (bounds == bounds_)
        return;
    const Rect previous = bounds_;
    bounds_ = bounds;
    showBounds(previous);
}

void Control::move(int left, int top)
{
    setBounds(Rect{left, top, bounds_.width, bounds_.height});
}

void Control::resize(int width, int height)
{
    setBounds(Rect{bounds_.left, bounds_.top, width, height});
}

void Control::setVisible(bool on)
{
    if (on == visible_)
        return;
    visible_ = on;
    showVisible();
}

void Control::setEnabled(bool on)
{
    enabled_ = on;
    showEnabled();
}

void Control::setAccessibleName(const String &name)
{
    accessibleName_ = name;
    showAccessibleName();
}

void Control::setHint(const String &text)
{
    hint_ = text;
    showHintState();
}

void Control::setShowHint(bool on)
{
    showHint_ = on;
    showHintState();
}

Container::~Container() = default;

} // namespace plat
