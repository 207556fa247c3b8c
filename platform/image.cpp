// The picture box's description, the same on every port; its bitmap and
// canvas are the port's.
#include "platform/image.h"

namespace plat {

String Image::description() const
{
    return description_;
}

void Image::setDescription(const String &text)
{
    if (text == description_)
        return;
    description_ = text;
    showDescription();
}

} // namespace plat
