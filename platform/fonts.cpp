#include "platform/fonts.h"

namespace plat {

Font windowFont()
{
    return Font{u"Tahoma", 11, Color{}, false};
}

} // namespace plat
