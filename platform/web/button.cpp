#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/button.h"

namespace plat {

namespace {

struct ButtonImpl : Control::Impl {
    explicit ButtonImpl(Control *owner) : Impl(owner, ButtonKind) {}
};

} // namespace

Button::Button(Container *parent) : Control(parent)
{
    attach(std::make_unique<ButtonImpl>(this));
}

Button::~Button() = default;

void Button::showCaption()
{
    web::page::setCaption(impl()->element, caption());
}

} // namespace plat
