#include "platform/trackbar.h"

#include "platform/application.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plat {

TrackBar::TrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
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

void TrackBar::setMin(int v)
{
    if (v > maximum())
        return;
    setMinimum(v);
}

void TrackBar::setMax(int v)
{
    if (v < minimum())
        return;
    setMaximum(v);
}

void TrackBar::setPosition(int v)
{
    setValue(v);
}

void TrackBar::fireChange()
{
    emit changeFired();
    if (onChange)
        Application::dispatch([this] { onChange(this); });
}

void TrackBar::flushUserNotification()
{
    if (actionPending_) {
        actionPending_ = false;
        fireChange();
    }
}

void TrackBar::keyPressEvent(QKeyEvent *event)
{
    actionPending_ = false;
    actionSeen_ = false;
    QSlider::keyPressEvent(event);
    if (actionSeen_)
        keyScrolling_ = true;
    flushUserNotification();
}

void TrackBar::keyReleaseEvent(QKeyEvent *event)
{
    QSlider::keyReleaseEvent(event);
    if (keyScrolling_ && !event->isAutoRepeat()) {
        keyScrolling_ = false;
        fireChange();
    }
}

void TrackBar::mousePressEvent(QMouseEvent *event)
{
    actionPending_ = false;
    QSlider::mousePressEvent(event);
    mouseScrolling_ = event->button() == Qt::LeftButton;
    flushUserNotification();
}

void TrackBar::mouseMoveEvent(QMouseEvent *event)
{
    actionPending_ = false;
    QSlider::mouseMoveEvent(event);
    flushUserNotification();
}

void TrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    actionPending_ = false;
    QSlider::mouseReleaseEvent(event);
    flushUserNotification();
    if (mouseScrolling_ && event->button() == Qt::LeftButton) {
        mouseScrolling_ = false;
        fireChange();
    }
}

void TrackBar::wheelEvent(QWheelEvent *event)
{
    actionPending_ = false;
    QSlider::wheelEvent(event);
    flushUserNotification();
}

} // namespace plat
