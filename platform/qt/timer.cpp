#include "platform/qt/timer.h"

#include "platform/application.h"
#include "platform/qt/access.h"

namespace plat::qt {

TimerObject::TimerObject(Timer *owner) : owner_(owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_ && onTimer_)
            Application::dispatch([this] { onTimer_(owner_); });
    });
}

void TimerObject::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    timer_.stop();
    update();
}

void TimerObject::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

void TimerObject::setOnTimer(NotifyEvent handler)
{
    onTimer_ = std::move(handler);
    timer_.stop();
    update();
}

void TimerObject::update()
{
    if (enabled_ && interval_ > 0 && onTimer_) {
        if (!timer_.isActive())
            timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

} // namespace plat::qt

namespace plat {

struct Timer::Impl {
    explicit Impl(Timer *owner) : object(owner) {}
    qt::TimerObject object;
};

Timer::Timer(Component *owner) : Component(owner), impl_(std::make_unique<Impl>(this)) {}

Timer::~Timer() = default;

int Timer::interval() const
{
    return impl_->object.interval();
}

void Timer::setInterval(int ms)
{
    impl_->object.setInterval(ms);
}

bool Timer::enabled() const
{
    return impl_->object.enabled();
}

void Timer::setEnabled(bool on)
{
    impl_->object.setEnabled(on);
}

void Timer::setOnTimer(NotifyEvent handler)
{
    impl_->object.setOnTimer(std::move(handler));
}

} // namespace plat

namespace plat::qt {

TimerObject *timer(const Timer *timer)
{
    return &timer->impl()->object;
}

} // namespace plat::qt
