// The group box's caption, the same on every port.
#include "platform/groupbox.h"

namespace plat {

String GroupBox::caption() const
{
    return caption_;
}

void GroupBox::setCaption(const String &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    showCaption();
}

} // namespace plat
