#include "platform/qt/control.h"

#include "platform/qt/access.h"
#include "platform/qt/convert.h"
#include "platform/qt/hints.h"

namespace plat {

void Control::ImplDeleter::operator()(Impl *impl) const
{
    delete impl;
}

// A widget made inside a window already on screen stays hidden until it
// is shown itself; one made before, the window shows with it.
void Control::attached()
{
    const QWidget *parent = impl_->widget->parentWidget();
    if (visible_ && parent && parent->isVisible())
        impl_->widget->show();
}

void Control::showName()
{
    impl_->widget->setObjectName(qt::toQ(name()));
}

void Control::showBounds(const Rect &)
{
    impl_->widget->setGeometry(qt::toQ(bounds_));
}

void Control::showVisible()
{
    impl_->widget->setVisible(visible_);
}

void Control::showEnabled()
{
    impl_->widget->setEnabled(enabled_);
}

bool Control::focused() const
{
    return impl_->widget->hasFocus();
}

void Control::setFocus()
{
    impl_->widget->setFocus();
}

// As Qt's own Tab does: a line edit selects its whole text.
void Control::showKeyboardFocus()
{
    impl_->widget->setFocus(Qt::TabFocusReason);
}

void Control::showAccessibleName()
{
    impl_->widget->setAccessibleName(qt::toQ(accessibleName_));
}

void Control::showHintState()
{
    qt::showHint(impl_->widget, qt::toQ(hint_), showHint_);
}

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
