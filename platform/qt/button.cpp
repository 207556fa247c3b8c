#include "platform/qt/button.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QKeyEvent>

namespace plat::qt {

ButtonWidget::ButtonWidget(Button *owner, QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [owner] { owner->userClicked(); });
}

void ButtonWidget::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier) {
        // A held key would repeat the operation many times a second.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace plat::qt

namespace plat {

Button::Button(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::ButtonWidget(this, qt::parentWidget(parent))));
}

Button::~Button() = default;

void Button::showCaption()
{
    qt::widget(this)->setText(qt::toQ(caption_));
}

} // namespace plat
