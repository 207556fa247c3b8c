#include "platform/timer.h"

#include "platform/application.h"

namespace plat {

Timer::Timer(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_ && onTimer_)
            Application::dispatch([this] { onTimer_(this); });
    });
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    timer_.stop();
    update();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

void Timer::setOnTimer(std::function<void(QObject *)> handler)
{
    onTimer_ = std::move(handler);
    timer_.stop();
    update();
}

void Timer::update()
{
    if (enabled_ && interval_ > 0 && onTimer_) {
        if (!timer_.isActive())
            timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

} // namespace plat
