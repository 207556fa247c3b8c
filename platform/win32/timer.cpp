// Timers on SetTimer: a thread timer per running countdown. Its ticks come as
// messages through whichever message loop runs, the main one or an open
// error box's, and Windows never queues more than one tick of a timer.
#include "platform/win32/win32.h"

#include "platform/application.h"

#include <map>

namespace plat::win32 {

namespace {

std::map<UINT_PTR, Timer::Impl *> &runningTimers()
{
    static std::map<UINT_PTR, Timer::Impl *> timers;
    return timers;
}

void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = runningTimers().find(id);
    if (found == runningTimers().end())
        return;
    Timer *timer = found->second->timer;
    Application::dispatch([timer] {
        if (timer->impl()->onTimer)
            timer->impl()->onTimer(timer);
    });
}

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

Timer::Impl::~Impl()
{
    stop();
}

void Timer::Impl::stop()
{
    if (!id)
        return;
    KillTimer(nullptr, id);
    runningTimers().erase(id);
    id = 0;
}

// Counting while enabled with a handler and an interval; a countdown that
// runs goes on untouched.
void Timer::Impl::update()
{
    const bool wanted = enabled && onTimer && interval > 0;
    if (wanted && !id) {
        id = SetTimer(nullptr, 0, static_cast<UINT>(interval), tick);
        if (id)
            runningTimers()[id] = this;
    } else if (!wanted) {
        stop();
    }
}

Timer::Timer(Component *owner) : Component(owner), impl_(std::make_unique<Impl>(this)) {}

Timer::~Timer() = default;

int Timer::interval() const
{
    return impl_->interval;
}

// A new interval starts a fresh countdown.
void Timer::setInterval(int ms)
{
    if (ms == impl_->interval)
        return;
    impl_->interval = ms;
    impl_->stop();
    impl_->update();
}

bool Timer::enabled() const
{
    return impl_->enabled;
}

void Timer::setEnabled(bool on)
{
    if (on == impl_->enabled)
        return;
    impl_->enabled = on;
    impl_->update();
}

void Timer::setOnTimer(NotifyEvent handler)
{
    impl_->onTimer = std::move(handler);
    impl_->update();
}

} // namespace plat
