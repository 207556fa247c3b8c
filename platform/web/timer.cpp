// Countdowns as the page's intervals; the browser runs a late one once.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

namespace plat {

Timer::Timer(Component *owner) : Component(owner), impl_(std::make_unique<Impl>()) {}

Timer::~Timer()
{
    if (impl_->handle)
        web::page::stopInterval(impl_->handle);
}

void Timer::startCountdown()
{
    if (impl_->handle)
        web::page::stopInterval(impl_->handle);
    impl_->handle = web::page::startInterval(this, interval_);
}

void Timer::stopCountdown()
{
    if (impl_->handle)
        web::page::stopInterval(impl_->handle);
    impl_->handle = 0;
}

} // namespace plat
