// An <input type=range>. Its state and rules are the core's
// (platform/trackbar.cpp); the page reports each step and the end of a key
// press or a drag (bridge.js), the keys stepping by the bar's line and page.
// A range input has no ticks: the page draws the core's below it.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/trackbar.h"

namespace plat {

namespace {

struct TrackImpl : Control::Impl {
    explicit TrackImpl(TrackBar *owner) : Impl(owner, TrackKind), bar(owner) {}
    void boundsChanged() override { showTicks(); }
    void showTicks()
    {
        web::page::showTicks(element, trackBarTicks(bar->Min(), bar->Max(),
                                                    Size{bar->width(), bar->height()}));
    }
    TrackBar *bar;
};

} // namespace

TrackBar::TrackBar(Container *parent) : Control(parent)
{
    attach(std::make_unique<TrackImpl>(this));
    showState();
}

TrackBar::~TrackBar() = default;

void TrackBar::showState()
{
    web::page::showState(impl()->element, min_, max_, position_);
    static_cast<TrackImpl *>(impl())->showTicks();
}

void TrackBar::changeFiring() {}

} // namespace plat
