/*
 * Puts a QPushButton behind Button and feeds the user's actions back to it. Clicks arrive through
 * Qt's signal; key events go to reportEnter first and fall back to QPushButton when it returns
 * false. Captions travel the other way, from caption_ to the widget.
 */
#include "platform/qt/button.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QKeyEvent>

namespace plat::qt {

ButtonWidget::ButtonWidget(Button *owner, QWidget *parent) : QPushButton(parent), owner_(owner)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [owner] { owner->userClicked(); });
}

bool ButtonWidget::reportEnter(QKeyEvent *event, bool down)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric block carries KeypadModifier, so that bit is masked out; Ctrl+Enter
    // still fails the test and is left to QPushButton.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || mods != Qt::NoModifier)
        return false;
    owner_->userEnter(down, event->isAutoRepeat());
    event->accept();
    return true;
}

void ButtonWidget::keyPressEvent(QKeyEvent *event)
{
    if (!reportEnter(event, true))
        QPushButton::keyPressEvent(event);
}

void ButtonWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (!reportEnter(event, false))
        QPushButton::keyReleaseEvent(event);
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
