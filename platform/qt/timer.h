#pragma once

#include "platform/timer.h"

#include <QObject>
#include <QTimer>

namespace plat::qt {

// The QTimer behind a Timer: it counts down when the core says so and
// reports each time the countdown runs out (Timer::elapsed).
class TimerObject : public QObject {
    Q_OBJECT
public:
    explicit TimerObject(Timer *owner);

    void start(int ms) { timer_.start(ms); }
    void stop() { timer_.stop(); }

    // Whether a countdown is running now.
    bool isCounting() const { return timer_.isActive(); }
    int remainingMs() const { return timer_.remainingTime(); }

private:
    QTimer timer_;
};

} // namespace plat::qt
