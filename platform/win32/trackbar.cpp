// The track bar of the common controls.
#include "platform/win32/win32.h"

#include "platform/application.h"
#include "platform/trackbar.h"

#include <commctrl.h>

#include <algorithm>

namespace plat::win32 {

namespace {

struct TrackBarImpl : Control::Impl {
    using Impl::Impl;
    int min = 0;
    int max = 10;
    int position = 0;

    void scroll(WORD) override
    {
        // Every notification counts, also one that leaves the position as
        // it was: the end of a drag or of a key press.
        position = static_cast<int>(SendMessageW(hwnd, TBM_GETPOS, 0, 0));
        auto *bar = static_cast<TrackBar *>(control);
        Application::dispatch([bar] {
            if (bar->onChange)
                bar->onChange(bar);
        });
    }

    // Shows a new range and position; the change event fires when the
    // position moved, after the native control shows it.
    void settle(int newMin, int newMax)
    {
        min = newMin;
        max = newMax;
        const int old = position;
        position = std::clamp(position, min, max);
        SendMessageW(hwnd, TBM_SETRANGEMIN, FALSE, min);
        SendMessageW(hwnd, TBM_SETRANGEMAX, FALSE, max);
        SendMessageW(hwnd, TBM_SETPOS, TRUE, position);
        SendMessageW(hwnd, TBM_SETTICFREQ, 1, 0);
        if (position != old) {
            auto *bar = static_cast<TrackBar *>(control);
            if (bar->onChange)
                bar->onChange(bar);
        }
    }
};

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

TrackBar::TrackBar(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<TrackBarImpl>(this);
    // Ticks below, no position tip; arrows move by 1, a page by 2.
    HWND window = createChild(impl.get(), TRACKBAR_CLASSW,
                              WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS);
    SendMessageW(window, TBM_SETLINESIZE, 0, 1);
    SendMessageW(window, TBM_SETPAGESIZE, 0, 2);
    impl->settle(0, 10);
    attach(std::move(impl));
}

TrackBar::~TrackBar() = default;

int TrackBar::Min() const
{
    return static_cast<TrackBarImpl *>(impl())->min;
}

int TrackBar::Max() const
{
    return static_cast<TrackBarImpl *>(impl())->max;
}

int TrackBar::Position() const
{
    return static_cast<TrackBarImpl *>(impl())->position;
}

void TrackBar::setMin(int value)
{
    auto *bar = static_cast<TrackBarImpl *>(impl());
    if (value > bar->max)
        return;
    bar->settle(value, bar->max);
}

void TrackBar::setMax(int value)
{
    auto *bar = static_cast<TrackBarImpl *>(impl());
    if (value < bar->min)
        return;
    bar->settle(bar->min, value);
}

void TrackBar::setPosition(int value)
{
    auto *bar = static_cast<TrackBarImpl *>(impl());
    const int old = bar->position;
    bar->position = std::clamp(value, bar->min, bar->max);
    if (bar->position == old)
        return;
    SendMessageW(bar->hwnd, TBM_SETPOS, TRUE, bar->position);
    if (onChange)
        onChange(this);
}

} // namespace plat
