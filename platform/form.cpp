// The window's caption, tab order and first focus, the same on every port;
// its frame, colour and surface are the port's.
#include "platform/form.h"

#include <algorithm>

namespace plat {

void Form::setCaption(const String &caption)
{
    caption_ = caption;
    showCaption();
}

void Form::setTabOrder(const std::vector<Control *> &order)
{
    tabOrder_ = order;
    showTabOrder();
}

void Form::show()
{
    const bool first = !shown_;
    shown_ = true;
    showWindow(first);
    if (!first)
        return;
    const auto taking = [](const Control *c) { return c->visible() && c->enabled(); };
    const auto has = [](const Control *c) { return c->focused(); };
    if (std::none_of(tabOrder_.begin(), tabOrder_.end(), has)) {
        const auto found = std::find_if(tabOrder_.begin(), tabOrder_.end(), taking);
        if (found != tabOrder_.end())
            (*found)->setFocus();
    }
}

void Form::close()
{
    closeWindow();
}

} // namespace plat
