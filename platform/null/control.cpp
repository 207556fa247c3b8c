// What every control shares is the core's (platform/control.cpp); with
// nothing to show it on, only the focus is kept here.
#include "platform/null/null.h"

namespace plat {

namespace {

Control *focusHolder = nullptr;
Control *restingOn = nullptr;
std::int64_t restingSince = 0;

} // namespace

Control::Impl::~Impl()
{
    if (focusHolder == control)
        focusHolder = nullptr;
    if (restingOn == control)
        restingOn = nullptr;
}

void Control::ImplDeleter::operator()(Impl *impl) const
{
    delete impl;
}

void Control::attached() {}

void Control::showName() {}
void Control::showBounds(const Rect &) {}
void Control::showVisible() {}
void Control::showEnabled() {}
void Control::showAccessibleName() {}
void Control::showHintState() {}

bool Control::focused() const
{
    return focusHolder == this;
}

void Control::setFocus()
{
    focusHolder = this;
}

// An edit box here has a caret and no selection to show.
void Control::showKeyboardFocus()
{
    setFocus();
}

} // namespace plat

namespace plat::null {

Control *focusedControl()
{
    return focusHolder;
}

void rest(Control *control)
{
    restingOn = control;
    restingSince = now();
}

String shownHint()
{
    if (!restingOn || !restingOn->showHint())
        return {};
    for (const Control *c = restingOn; c; c = c->parent())
        if (!c->visible())
            return {};
    const std::int64_t rested = now() - restingSince;
    if (rested < Control::HintDelayMs || rested >= Control::HintDelayMs + Control::HintShownMs)
        return {};
    return restingOn->hint();
}

} // namespace plat::null
