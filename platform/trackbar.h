#pragma once

#include "platform/control.h"

#include <vector>

namespace plat {

// A horizontal track bar with ticks below, line size 1 and page size 2, and
// the rules the range handlers depend on:
// - a minimum above the maximum (or a maximum below the minimum) is ignored;
// - any setting clamps the position, and a changed position fires onChange
//   at once, before the setter returns, with the new range in force;
// - every scroll notification from the user fires onChange, changed or not,
//   and the end of a drag or key press fires it once more;
// - onChange runs through Application::dispatch, so a failure in it is
//   reported and the code that moved the bar carries on.
// The rules live here; the port shows the range and position it is handed
// and reports each step of the user (userScrolled).
class TrackBar : public Control {
public:
    explicit TrackBar(Container *parent);
    ~TrackBar() override;

    bool tabStop() const override { return true; }

    int Min() const;
    int Max() const;
    int Position() const;
    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);

    NotifyEvent onChange;

    // The port's report of a step by the user (a key, a click on the track,
    // a drag, the wheel) or of its end, with the position the native bar
    // shows; fires onChange even when the position stayed.
    void userScrolled(int position);

private:
    void settle(int min, int max, int position);
    void fireChange();
    // The port half: shows min_, max_ and position_ on the native bar, and
    // hears that the change event is about to fire.
    void showState();
    void changeFiring();

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
};

// A tick mark below a track bar, in the bar's own pixels: a column `x`
// wide one pixel from `top` down `length` pixels.
struct TickMark {
    int x = 0;
    int top = 0;
    int length = 0;
    friend constexpr bool operator==(const TickMark &, const TickMark &) = default;
};

// Where a bar of this size and range has its ticks: one for each position,
// under the handle's middle column when the handle stands there, as the
// desktop bars draw them; the two ends one pixel longer. A range with more
// positions than the track has pixels marks every pixel of it once. A port
// whose native bar has no ticks draws these.
std::vector<TickMark> trackBarTicks(int min, int max, Size size);

} // namespace plat
