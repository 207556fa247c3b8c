#pragma once

#include "platform/component.h"

#include <memory>

namespace plat {

// A timer that ticks while it is enabled and has a handler. Switching it on
// from off starts a fresh countdown; switching on what is already on changes
// nothing. A tick that falls due during other work arrives once, afterwards.
// Ticks run through Application::dispatch.
class Timer : public Component {
public:
    struct Impl;

    explicit Timer(Component *owner);
    ~Timer() override;

    int interval() const;
    void setInterval(int ms);
    bool enabled() const;
    void setEnabled(bool on);
    // Binding a handler starts the countdown (if enabled).
    void setOnTimer(NotifyEvent handler);

    Impl *impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
