// The button's caption and click are the core's (platform/button.cpp); a
// click comes from the port's hands (input.cpp).
#include "platform/null/null.h"

#include "platform/button.h"

namespace plat {

Button::Button(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(this));
}

Button::~Button() = default;

void Button::showCaption() {}

} // namespace plat
