#include "platform/null/null.h"

#include "platform/button.h"

namespace plat {

namespace {

struct ButtonImpl : Control::Impl {
    using Impl::Impl;
    String caption;
};

} // namespace

Button::Button(Container *parent) : Control(parent)
{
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
}

} // namespace plat
