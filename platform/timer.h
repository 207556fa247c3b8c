#pragma once

#include "platform/component.h"

#include <memory>

namespace plat {

// A timer that ticks while it is enabled and has a handler. Switching it on
// from off starts a fresh countdown; switching on what is already on changes
// nothing. A tick that falls due during other work arrives once, afterwards.
// Ticks run through Application::dispatch. These rules live here; the port
// runs a countdown when told and reports when it runs out (elapsed).
class Timer : public Component {
public:
    struct Impl;

    explicit Timer(Component *owner);
    ~Timer() override;

    int interval() const;
    void setInterval(int ms);
    bool enabled() const;
    void setEnabled(bool on);
    // Binding the first handler starts the countdown (if enabled); a new
    // handler for a running timer keeps its countdown.
    void setOnTimer(NotifyEvent handler);
    // Whether a countdown runs now.
    bool counting() const { return counting_; }

    // The port's report that the countdown ran out: the handler runs.
    void elapsed();

    Impl *impl() const { return impl_.get(); }

private:
    void update();
    void stop();
    // The port half: a fresh countdown of interval_ that repeats until
    // stopped, replacing any running one; and the end of it.
    void startCountdown();
    void stopCountdown();

    int interval_ = 1000;
    bool enabled_ = true;
    NotifyEvent onTimer_;
    bool counting_ = false;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
