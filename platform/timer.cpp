// The timer's switching rules, the same on every port.
#include "platform/timer.h"

#include "platform/application.h"

namespace plat {

int Timer::interval() const
{
    return interval_;
}

// A new interval starts a fresh countdown.
void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    stop();
    update();
}

bool Timer::enabled() const
{
    return enabled_;
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

// A new handler leaves a running countdown alone: binding one again and
// again must not keep the timer from ever ticking.
void Timer::setOnTimer(NotifyEvent handler)
{
    onTimer_ = std::move(handler);
    update();
}

void Timer::elapsed()
{
    if (enabled_ && onTimer_)
        Application::dispatch([this] { onTimer_(this); });
}

// Counting while enabled with a handler and an interval; a countdown that
// runs goes on untouched.
void Timer::update()
{
    const bool wanted = enabled_ && interval_ > 0 && onTimer_;
    if (wanted && !counting_) {
        counting_ = true;
        startCountdown();
    } else if (!wanted) {
        stop();
    }
}

void Timer::stop()
{
    if (!counting_)
        return;
    counting_ = false;
    stopCountdown();
}

} // namespace plat
