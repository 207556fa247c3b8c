// Countdowns on a clock that moves only when a test says so (advance).
#include "platform/null/null.h"

#include <algorithm>

namespace plat {

namespace {

std::int64_t clock = 0;

// The running countdowns; each timer once.
std::vector<Timer *> &running()
{
    static std::vector<Timer *> timers;
    return timers;
}

void forget(Timer *timer)
{
    auto &list = running();
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
}

} // namespace

Timer::Timer(Component *owner) : Component(owner), impl_(std::make_unique<Impl>()) {}

Timer::~Timer()
{
    forget(this);
}

void Timer::startCountdown()
{
    forget(this);
    impl_->due = clock + interval_;
    running().push_back(this);
}

void Timer::stopCountdown()
{
    forget(this);
}

} // namespace plat

namespace plat::null {

// The clock stands at each moment a countdown runs out while its tick runs,
// as an idle message loop would deliver it.
void advance(int ms)
{
    const std::int64_t target = clock + std::max(ms, 0);
    for (;;) {
        Timer *next = nullptr;
        for (Timer *timer : running())
            if (timer->impl()->due <= target && (!next || timer->impl()->due < next->impl()->due))
                next = timer;
        if (!next)
            break;
        clock = std::max(clock, next->impl()->due);
        next->impl()->due = clock + std::max(next->interval(), 1);
        next->elapsed();
    }
    clock = target;
}

std::int64_t now()
{
    return clock;
}

} // namespace plat::null
