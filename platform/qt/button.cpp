#include "platform/qt/button.h"

#include "platform/application.h"
#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QKeyEvent>

namespace plat::qt {

ButtonWidget::ButtonWidget(Button *owner, QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [owner] {
        if (owner->onClick)
            Application::dispatch([owner] { owner->onClick(owner); });
    });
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

String Button::caption() const
{
    return qt::fromQ(qt::widget(this)->text());
}

void Button::setCaption(const String &caption)
{
    qt::widget(this)->setText(qt::toQ(caption));
}

} // namespace plat
