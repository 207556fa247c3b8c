#include "platform/qt/trackbar.h"

#include "platform/application.h"
#include "platform/qt/access.h"
#include "platform/qt/control.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plat::qt {

TrackBarWidget::TrackBarWidget(TrackBar *owner, QWidget *parent)
    : QSlider(Qt::Horizontal, parent), owner_(owner)
{
    setRange(0, 10);
    setValue(0);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setFocusPolicy(Qt::StrongFocus);

    // Qt reports a user action before it applies it; the change event must
    // see the new position, so it fires on valueChanged, or after the event
    // when the action left the position as it was.
    connect(this, &QSlider::actionTriggered, this, [this] {
        actionPending_ = true;
        actionSeen_ = true;
    });
    connect(this, &QSlider::valueChanged, this, [this] {
        actionPending_ = false;
        fireChange();
    });
}

void TrackBarWidget::setMin(int v)
{
    if (v > maximum())
        return;
    setMinimum(v);
}

void TrackBarWidget::setMax(int v)
{
    if (v < minimum())
        return;
    setMaximum(v);
}

void TrackBarWidget::setPosition(int v)
{
    setValue(v);
}

void TrackBarWidget::fireChange()
{
    emit changeFired();
    if (owner_->onChange)
        Application::dispatch([this] { owner_->onChange(owner_); });
}

void TrackBarWidget::flushUserNotification()
{
    if (actionPending_) {
        actionPending_ = false;
        fireChange();
    }
}

void TrackBarWidget::keyPressEvent(QKeyEvent *event)
{
    actionPending_ = false;
    actionSeen_ = false;
    QSlider::keyPressEvent(event);
    if (actionSeen_)
        keyScrolling_ = true;
    flushUserNotification();
}

void TrackBarWidget::keyReleaseEvent(QKeyEvent *event)
{
    QSlider::keyReleaseEvent(event);
    if (keyScrolling_ && !event->isAutoRepeat()) {
        keyScrolling_ = false;
        fireChange();
    }
}

void TrackBarWidget::mousePressEvent(QMouseEvent *event)
{
    actionPending_ = false;
    QSlider::mousePressEvent(event);
    mouseScrolling_ = event->button() == Qt::LeftButton;
    flushUserNotification();
}

void TrackBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    actionPending_ = false;
    QSlider::mouseMoveEvent(event);
    flushUserNotification();
}

void TrackBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    actionPending_ = false;
    QSlider::mouseReleaseEvent(event);
    flushUserNotification();
    if (mouseScrolling_ && event->button() == Qt::LeftButton) {
        mouseScrolling_ = false;
        fireChange();
    }
}

void TrackBarWidget::wheelEvent(QWheelEvent *event)
{
    actionPending_ = false;
    QSlider::wheelEvent(event);
    flushUserNotification();
}

} // namespace plat::qt

namespace plat {

TrackBar::TrackBar(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::TrackBarWidget(this, qt::parentWidget(parent))));
}

TrackBar::~TrackBar() = default;

int TrackBar::Min() const
{
    return qt::widget(this)->minimum();
}

int TrackBar::Max() const
{
    return qt::widget(this)->maximum();
}

int TrackBar::Position() const
{
    return qt::widget(this)->value();
}

void TrackBar::setMin(int value)
{
    qt::widget(this)->setMin(value);
}

void TrackBar::setMax(int value)
{
    qt::widget(this)->setMax(value);
}

void TrackBar::setPosition(int value)
{
    qt::widget(this)->setPosition(value);
}

} // namespace plat
