// The button's rules, the same on every port.
#include "platform/button.h"

#include "platform/application.h"

namespace plat {

String Button::caption() const
{
    return caption_;
}

void Button::setCaption(const String &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    showCaption();
}

void Button::userClicked()
{
    if (onClick)
        Application::dispatch([this] { onClick(this); });
}

void Button::userEnter(bool down, bool repeated)
{
    if (down && !repeated)
        userClicked();
}

} // namespace plat
