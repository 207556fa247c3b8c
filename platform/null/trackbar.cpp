// The track bar's state and rules are the core's (platform/trackbar.cpp);
// a test plays the user through TrackBar::userScrolled.
#include "platform/null/null.h"

#include "platform/trackbar.h"

namespace plat {

TrackBar::TrackBar(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(this));
}

TrackBar::~TrackBar() = default;

void TrackBar::showState() {}

void TrackBar::changeFiring() {}

} // namespace plat
