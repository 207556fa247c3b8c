// The track bar of the common controls.
#include "platform/win32/win32.h"

#include "platform/trackbar.h"

#include <commctrl.h>

namespace plat::win32 {

namespace {

struct TrackBarImpl : Control::Impl {
    using Impl::Impl;

    void scroll(WORD) override
    {
        // Every notification counts, also one that leaves the position as
        // it was: the end of a drag or of a key press.
        const auto position = static_cast<int>(SendMessageW(hwnd, TBM_GETPOS, 0, 0));
        static_cast<TrackBar *>(control)->userScrolled(position);
    }

    void show(int min, int max, int position)
    {
        SendMessageW(hwnd, TBM_SETRANGEMIN, FALSE, min);
        SendMessageW(hwnd, TBM_SETRANGEMAX, FALSE, max);
        SendMessageW(hwnd, TBM_SETPOS, TRUE, position);
        SendMessageW(hwnd, TBM_SETTICFREQ, 1, 0);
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
    impl->show(min_, max_, position_);
    attach(std::move(impl));
}

TrackBar::~TrackBar() = default;

void TrackBar::showState()
{
    static_cast<TrackBarImpl *>(impl())->show(min_, max_, position_);
}

// Windows tells screen readers of a new position itself.
void TrackBar::changeFiring() {}

} // namespace plat
