// The window's caption, tab order, first focus and Tab, the same on every port;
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

namespace {

// Hidden or disabled, or inside a container that is, a tab stop takes no
// focus; the window itself is left out, so the first focus can be set as
// it is being shown.
bool takesFocus(const Control *control)
{
    for (const Control *c = control; c->parent(); c = c->parent())
        if (!c->visible() || !c->enabled())
            return false;
    return true;
}

void appendTabStops(Control *control, std::vector<Control *> &stops)
{
    if (control->tabStop())
        stops.push_back(control);
    for (Control *child : control->controls())
        appendTabStops(child, stops);
}

bool inside(const Control *control, const Control *listed)
{
    for (const Control *c = control; c; c = c->parent())
        if (c == listed)
            return true;
    return false;
}

} // namespace

std::vector<Control *> Form::tabChain() const
{
    std::vector<Control *> stops;
    for (Control *child : controls())
        appendTabStops(child, stops);
    std::vector<Control *> chain;
    const auto visit = [&chain](Control *c) {
        if (std::find(chain.begin(), chain.end(), c) == chain.end())
            chain.push_back(c);
    };
    // The list's pointers are only compared, never followed: a control
    // destroyed after the list was set is simply no longer found.
    for (const Control *listed : tabOrder_)
        for (Control *c : stops)
            if (inside(c, listed))
                visit(c);
    for (Control *c : stops)
        visit(c);
    return chain;
}

void Form::show()
{
    const bool first = !shown_;
    shown_ = true;
    showWindow(first);
    if (!first)
        return;
    const std::vector<Control *> chain = tabChain();
    const auto has = [](const Control *c) { return c->focused(); };
    if (std::none_of(chain.begin(), chain.end(), has)) {
        const auto found = std::find_if(chain.begin(), chain.end(), takesFocus);
        if (found != chain.end())
            (*found)->showKeyboardFocus();
    }
}

bool Form::userTabbed(bool forward)
{
    const std::vector<Control *> chain = tabChain();
    const std::size_t count = chain.size();
    const auto at =
        std::find_if(chain.begin(), chain.end(), [](const Control *c) { return c->focused(); });
    std::size_t n = static_cast<std::size_t>(at - chain.begin());
    if (at == chain.end())
        n = forward ? count - 1 : 0;
    for (std::size_t step = 1; step <= count; ++step) {
        n = forward ? (n + 1) % count : (n + count - 1) % count;
        if (takesFocus(chain[n])) {
            chain[n]->showKeyboardFocus();
            return true;
        }
    }
    return false;
}

void Form::close()
{
    closeWindow();
}

} // namespace plat
