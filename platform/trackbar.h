#pragma once

#include "platform/control.h"

namespace plat {

// A horizontal track bar with ticks below, line size 1 and page size 2, and
// the rules the range handlers depend on:
// - a minimum above the maximum (or a maximum below the minimum) is ignored;
// - any setting clamps the position, and a changed position fires onChange
//   at once, before the setter returns, with the new range in force;
// - every scroll notification from the user fires onChange, changed or not,
//   and the end of a drag or key press fires it once more.
class TrackBar : public Control {
public:
    explicit TrackBar(Container *parent);
    ~TrackBar() override;

    int Min() const;
    int Max() const;
    int Position() const;
    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);

    NotifyEvent onChange;
};

} // namespace plat
