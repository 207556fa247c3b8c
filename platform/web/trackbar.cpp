// An <input type=range>. Its state and rules are the core's
// (platform/trackbar.cpp); the page reports each step and the end of a key
// press or a drag (bridge.js), the keys stepping by the bar's line and page.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/trackbar.h"

namespace plat {

TrackBar::TrackBar(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(this, Impl::TrackKind));
    showState();
}

TrackBar::~TrackBar() = default;

void TrackBar::showState()
{
    web::page::showState(impl()->element, min_, max_, position_);
}

void TrackBar::changeFiring() {}

} // namespace plat
