/*
 * Turns key, mouse and wheel input on a slider into userScrolled calls on the owner, while
 * positions set through showState stay silent. Most input handlers clear actionPending_, let
 * QSlider process the event, then flush what valueChanged has not already reported. Releasing a
 * scrolling key or the left button reports once more.
 */
#include "platform/qt/trackbar.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plat::qt {

TrackBarWidget::TrackBarWidget(TrackBar *owner, QWidget *parent)
    : QSlider(Qt::Horizontal, parent), owner_(owner)
{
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
        if (showing_)
            return;
        actionPending_ = false;
        reportUser();
    });
}

void TrackBarWidget::showState(int min, int max, int position)
{
    // setRange can itself move the value into the new bounds, so the flag covers both calls;
    // otherwise the owner would get its own state back as a user step.
    showing_ = true;
    setRange(min, max);
    setValue(position);
    showing_ = false;
}

void TrackBarWidget::reportUser()
{
    owner_->userScrolled(value());
}

void TrackBarWidget::flushUserNotification()
{
    // An arrow key pressed at the end of the range, for example, triggers an action but no
    // valueChanged.
    if (actionPending_) {
        actionPending_ = false;
        reportUser();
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
    // Auto-repeat can send releases while the key is still held; skipping them leaves one closing
    // report.
    if (keyScrolling_ && !event->isAutoRepeat()) {
        keyScrolling_ = false;
        reportUser();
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
        reportUser();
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
    // Needs the widget attached above, which it reaches through qt::widget(this).
    showState();
}

TrackBar::~TrackBar() = default;

void TrackBar::showState()
{
    qt::widget(this)->showState(min_, max_, position_);
}

void TrackBar::changeFiring()
{
    emit qt::widget(this)->changeFired();
}

} // namespace plat
