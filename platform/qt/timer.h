#pragma once

#include "platform/timer.h"

#include <QObject>
#include <QTimer>

namespace plat::qt {

// The QTimer behind a Timer, with the switching rules plat::Timer states.
class TimerObject : public QObject {
    Q_OBJECT
public:
    explicit TimerObject(Timer *owner);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void setOnTimer(NotifyEvent handler);

    // Whether a countdown is running now.
    bool isCounting() const { return timer_.isActive(); }
    int remainingMs() const { return timer_.remainingTime(); }

private:
    void update();

    Timer *owner_;
    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    NotifyEvent onTimer_;
};

} // namespace plat::qt
