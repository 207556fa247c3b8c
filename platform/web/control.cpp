// What every control shares: its element's place, visibility, enabling,
// focus, hint and accessible name.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

namespace plat {

Control::Impl::Impl(Control *owner, Kind kind)
    : control(owner),
      element(web::page::create(kind, owner, web::containerElement(owner->parent())))
{
}

Control::Impl::~Impl()
{
    web::page::destroy(element);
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
    web::page::setName(impl_->element, name);
}

Rect Control::bounds() const
{
    return impl_->bounds;
}

void Control::setBounds(const Rect &bounds)
{
    impl_->bounds = bounds;
    web::page::setBounds(impl_->element, bounds);
    impl_->boundsChanged();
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
    web::page::setVisible(impl_->element, on);
}

bool Control::enabled() const
{
    return impl_->enabled;
}

void Control::setEnabled(bool on)
{
    impl_->enabled = on;
    web::page::setEnabled(impl_->element, on);
}

bool Control::focused() const
{
    return web::page::focused(impl_->element);
}

void Control::setFocus()
{
    web::page::focus(impl_->element);
}

void Control::setAccessibleName(const String &name)
{
    web::page::setLabel(impl_->element, name);
}

String Control::hint() const
{
    return impl_->hint;
}

void Control::setHint(const String &text)
{
    impl_->hint = text;
    web::page::setHint(impl_->element, impl_->hint, impl_->showHint);
}

bool Control::showHint() const
{
    return impl_->showHint;
}

void Control::setShowHint(bool on)
{
    impl_->showHint = on;
    web::page::setHint(impl_->element, impl_->hint, impl_->showHint);
}

Container::~Container() = default;

} // namespace plat

namespace plat::web {

int containerElement(const Container *parent)
{
    return parent ? parent->impl()->element : 0;
}

} // namespace plat::web
