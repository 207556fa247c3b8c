// Hints: shown once the pointer has rested on the control for the delay,
// then for a fixed time, and only while the control's switch is on.
#include "contract/fixture.h"

#include "platform/button.h"

#include <doctest/doctest.h>

#include <string>

namespace {

// A button of its own, resting the pointer on it from the start.
struct HintWindow : contract::WindowFixture {
    HintWindow(bool on, const plat::String &text)
    {
        button = new plat::Button(&form);
        button->setBounds(plat::Rect{40, 40, 120, 30});
        button->setCaption(u"Tlačítko");
        button->setHint(text);
        button->setShowHint(on);
        contract::settle();
        contract::rest(*button);
    }
    plat::Button *button;
};

} // namespace

TEST_CASE("hint: none shows without the switch or without a text")
{
    struct Row {
        bool on;
        const char16_t *text;
    };
    const Row rows[] = {{false, u"Tažením nastavte index"}, {true, u""}};
    for (const Row &row : rows) {
        INFO("switch " << std::string(row.on ? "on" : "off") << ", text \""
                       << plat::toUtf8(row.text) << std::string("\""));
        HintWindow window(row.on, row.text);
        contract::advance(plat::Control::HintDelayMs + 400);
        CHECK(contract::shownHint().empty());
    }
}

// The moments leave the real ports a margin either side of each edge:
// their timers may fire late on a busy machine, never early.
TEST_CASE("hint: shown after its delay, for its time, then gone")
{
    const plat::String text = u"Kliknutím se vynuluje obsah pole";
    const int delay = plat::Control::HintDelayMs;
    const int shown = plat::Control::HintShownMs;
    struct Moment {
        int at;
        bool showing;
    };
    const Moment moments[] = {
        {delay - 250, false},
        {delay + 400, true},
        {delay + shown - 400, true},
        {delay + shown + 600, false},
    };
    HintWindow window(true, text);
    int now = 0;
    for (const Moment &moment : moments) {
        INFO(moment.at << " ms after the pointer came to rest");
        contract::advance(moment.at - now);
        now = moment.at;
        CHECK(contract::shownHint() == (moment.showing ? text : plat::String()));
    }
}
