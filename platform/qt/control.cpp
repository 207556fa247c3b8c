#include "platform/qt/control.h"

#include "platform/qt/access.h"
#include "platform/qt/convert.h"
#include "platform/qt/hints.h"

namespace plat {

Control::Control(Container *parent) : Component(parent), parent_(parent) {}

Control::~Control()
{
    // Children first, while the widget they sit in still exists.
    destroyOwned();
}

void Control::attach(std::unique_ptr<Impl> impl)
{
    impl_ = std::move(impl);
}

void Control::setName(const String &name)
{
    Component::setName(name);
    impl_->widget->setObjectName(qt::toQ(name));
}

Rect Control::bounds() const
{
    return qt::fromQ(impl_->widget->geometry());
}

void Control::setBounds(const Rect &bounds)
{
    impl_->widget->setGeometry(qt::toQ(bounds));
}

void Control::move(int left, int top)
{
    impl_->widget->move(left, top);
}

void Control::resize(int width, int height)
{
    impl_->widget->resize(width, height);
}

bool Control::visible() const
{
    return !impl_->widget->isHidden();
}

void Control::setVisible(bool on)
{
    impl_->widget->setVisible(on);
}

bool Control::enabled() const
{
    return impl_->widget->isEnabled();
}

void Control::setEnabled(bool on)
{
    impl_->widget->setEnabled(on);
}

bool Control::focused() const
{
    return impl_->widget->hasFocus();
}

void Control::setFocus()
{
    impl_->widget->setFocus();
}

void Control::setAccessibleName(const String &name)
{
    impl_->widget->setAccessibleName(qt::toQ(name));
}

String Control::hint() const
{
    return qt::fromQ(qt::hint(impl_->widget));
}

void Control::setHint(const String &text)
{
    qt::setHint(impl_->widget, qt::toQ(text));
}

bool Control::showHint() const
{
    return qt::showHint(impl_->widget);
}

void Control::setShowHint(bool on)
{
    qt::setShowHint(impl_->widget, on);
}

Container::~Container() = default;

} // namespace plat

namespace plat::qt {

QWidget *parentWidget(Container *parent)
{
    return parent ? widget(parent) : nullptr;
}

QWidget *widget(const Control *control)
{
    return control->impl()->widget;
}

} // namespace plat::qt
