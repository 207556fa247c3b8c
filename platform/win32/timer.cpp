// Timers on SetTimer: a thread timer per running countdown. Its ticks come as
// messages through whichever message loop runs, the main one or an open
// error box's, and Windows never queues more than one tick of a timer.
#include "platform/win32/win32.h"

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
    if (found != runningTimers().end())
        found->second->timer->elapsed();
}

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

Timer::Impl::~Impl()
{
    stop();
}

void Timer::Impl::start(int interval)
{
    stop();
    id = SetTimer(nullptr, 0, static_cast<UINT>(interval), tick);
    if (id)
        runningTimers()[id] = this;
}

void Timer::Impl::stop()
{
    if (!id)
        return;
    KillTimer(nullptr, id);
    runningTimers().erase(id);
    id = 0;
}

Timer::Timer(Component *owner) : Component(owner), impl_(std::make_unique<Impl>(this)) {}

Timer::~Timer() = default;

void Timer::startCountdown()
{
    impl_->start(interval_);
}

void Timer::stopCountdown()
{
    impl_->stop();
}

} // namespace plat
