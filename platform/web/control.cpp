// What every control shares is the core's (platform/control.cpp); here its
// element shows the place, visibility, enabling, hint and accessible name,
// and holds the focus.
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

void Control::ImplDeleter::operator()(Impl *impl) const
{
    delete impl;
}

void Control::attached() {}

void Control::showName()
{
    web::page::setName(impl_->element, name());
}

void Control::showBounds(const Rect &)
{
    web::page::setBounds(impl_->element, bounds_);
    impl_->boundsChanged();
}

void Control::showVisible()
{
    web::page::setVisible(impl_->element, visible_);
}

void Control::showEnabled()
{
    web::page::setEnabled(impl_->element, enabled_);
}

bool Control::focused() const
{
    return web::page::focused(impl_->element);
}

void Control::setFocus()
{
    web::page::focus(impl_->element);
}

void Control::showKeyboardFocus()
{
    web::page::keyboardFocus(impl_->element);
}

void Control::showAccessibleName()
{
    web::page::setLabel(impl_->element, accessibleName_);
}

void Control::showHintState()
{
    web::page::setHint(impl_->element, hint_, showHint_);
}

} // namespace plat

namespace plat::web {

int containerElement(const Container *parent)
{
    return parent ? parent->impl()->element : 0;
}

} // namespace plat::web
