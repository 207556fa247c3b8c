// What every control shares: its place, visibility, enabling, focus and hint,
// kept in memory.
#include "platform/null/null.h"

namespace plat {

namespace {

Control *focusHolder = nullptr;

} // namespace

Control::Impl::~Impl()
{
    if (focusHolder == control)
        focusHolder = nullptr;
}

Control::Control(Container *parent) : Component(parent), parent_(parent) {}

Control::~Control()
{
    destroyOwned();
}

void Control::attach(std::unique_ptr<Impl> impl)
{
    impl_ = std::move(impl);
}

void Control::setName(const String &name)
{
    Component::setName(name);
}

Rect Control::bounds() const
{
    return impl_->bounds;
}

void Control::setBounds(const Rect &bounds)
{
    impl_->bounds = bounds;
}

void Control::move(int left, int top)
{
    setBounds(Rect{left, top, impl_->bounds.width, impl_->bounds.height});
}

void Control::resize(int width, int height)
{
    setBounds(Rect{impl_->bounds.left, impl_->bounds.top, width, height});
}

bool Control::visible() const
{
    return impl_->visible;
}

void Control::setVisible(bool on)
{
    impl_->visible = on;
}

bool Control::enabled() const
{
    return impl_->enabled;
}

void Control::setEnabled(bool on)
{
    impl_->enabled = on;
}

bool Control::focused() const
{
    return focusHolder == this;
}

void Control::setFocus()
{
    focusHolder = this;
}

void Control::setAccessibleName(const String &name)
{
    impl_->accessibleName = name;
}

String Control::hint() const
{
    return impl_->hint;
}

void Control::setHint(const String &text)
{
    impl_->hint = text;
}

bool Control::showHint() const
{
    return impl_->showHint;
}

void Control::setShowHint(bool on)
{
    impl_->showHint = on;
}

Container::~Container() = default;

} // namespace plat

namespace plat::null {

Control *focusedControl()
{
    return focusHolder;
}

} // namespace plat::null
