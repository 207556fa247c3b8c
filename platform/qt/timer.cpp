/*
 * Runs a Timer's countdown on a QTimer: starting and stopping go through Impl to its TimerObject,
 * and each timeout calls the owner's elapsed().
 */
#include "platform/qt/timer.h"

#include "platform/qt/access.h"

namespace plat::qt {

TimerObject::TimerObject(Timer *owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [owner] { owner->elapsed(); });
}

} // namespace plat::qt

namespace plat {

struct Timer::Impl {
    explicit Impl(Timer *owner) : object(owner) {}
    qt::TimerObject object;
};

Timer::Timer(Component *owner) : Component(owner), impl_(std::make_unique<Impl>(this)) {}

Timer::~Timer() = default;

void Timer::startCountdown()
{
    // Starting during a running countdown begins it again from the full interval_.
    impl_->object.start(interval_);
}

void Timer::stopCountdown()
{
    impl_->object.stop();
}

} // namespace plat

namespace plat::qt {

TimerObject *timer(const Timer *timer)
{
    return &timer->impl()->object;
}

} // namespace plat::qt
