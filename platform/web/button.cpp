/*
 * Keeps a button's caption on the C++ side and sends each change to its page element, so reading
 * the caption never asks the page.
 */
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/button.h"

namespace plat {

namespace {

struct ButtonImpl : Control::Impl {
    explicit ButtonImpl(Control *owner) : Impl(owner, ButtonKind) {}
    String caption;
};

} // namespace

Button::Button(Container *parent) : Control(parent)
{
    // The casts in caption and setCaption rely on this type.
    attach(std::make_unique<ButtonImpl>(this));
}

Button::~Button() = default;

String Button::caption() const
{
    return static_cast<ButtonImpl *>(impl())->caption;
}

void Button::setCaption(const String &caption)
{
    static_cast<ButtonImpl *>(impl())->caption = caption;
    web::page::setCaption(impl()->element, caption);
}

} // namespace plat
