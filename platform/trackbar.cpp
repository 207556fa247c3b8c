// The track bar's rules, the same on every port.
#include "platform/trackbar.h"

#include "platform/application.h"

#include <algorithm>

namespace plat {

int TrackBar::Min() const
{
    return min_;
}

int TrackBar::Max() const
{
    return max_;
}

int TrackBar::Position() const
{
    return position_;
}

void TrackBar::setMin(int value)
{
    if (value > max_)
        return;
    settle(value, max_, position_);
}

void TrackBar::setMax(int value)
{
    if (value < min_)
        return;
    settle(min_, value, position_);
}

void TrackBar::setPosition(int value)
{
    settle(min_, max_, value);
}

// The native bar shows the new state before the handler runs, so a handler
// that reads the bar back sees what the user sees.
void TrackBar::settle(int min, int max, int position)
{
    const int old = position_;
    const bool rangeChanged = min != min_ || max != max_;
    min_ = min;
    max_ = max;
    position_ = std::clamp(position, min_, max_);
    if (rangeChanged || position_ != old)
        showState();
    if (position_ != old)
        fireChange();
}

void TrackBar::userScrolled(int position)
{
    const int shown = std::clamp(position, min_, max_);
    if (shown != position)
        showState();
    position_ = shown;
    fireChange();
}

void TrackBar::fireChange()
{
    changeFiring();
    if (onChange)
        Application::dispatch([this] { onChange(this); });
}

} // namespace plat
