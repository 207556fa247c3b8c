#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace plat {

// A timer that ticks while it is enabled and has a handler. Switching it on
// from off starts a fresh countdown; switching on what is already on changes
// nothing. A tick that falls due during other work arrives once, afterwards.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void setOnTimer(std::function<void(QObject *sender)> handler);

    // Whether a countdown is running now.
    bool isCounting() const { return timer_.isActive(); }
    int remainingMs() const { return timer_.remainingTime(); }

private:
    void update();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    std::function<void(QObject *)> onTimer_;
};

} // namespace plat
