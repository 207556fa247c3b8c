// What every control shares is the core's (platform/control.cpp); with
// nothing to show it on, only the focus is kept here.
#include "platform/null/null.h"

namespace plat {

namespace {

Control *focusHolder = nullptr;

} // namespace

Control::Impl::~Impl()
{
    if (focusHolder == control)
        focusHolder = nullptr;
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

} // namespace plat::null
