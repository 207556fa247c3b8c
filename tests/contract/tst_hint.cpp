// Hints: shown once the pointer has rested on the control for the delay,
// then for a fixed time, and only while the control's switch is on.
#include "contract/fixture.h"

#include "platform/button.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// A button of its own, resting the pointer on it from the start; the port's
// clock read just before and just after the pointer came to rest.
struct HintWindow : contract::WindowFixture {
    HintWindow(bool on, const plat::String &text)
    {
        button = new plat::Button(&form);
        button->setBounds(plat::Rect{40, 40, 120, 30});
        button->setCaption(u"Tlačítko");
        button->setHint(text);
        button->setShowHint(on);
        contract::settle();
        restBegan = contract::clockMs();
        contract::rest(*button);
        restEnded = contract::clockMs();
    }
    plat::Button *button;
    std::int64_t restBegan;
    std::int64_t restEnded;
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

// A real port's loop may stall on a busy machine, so each look is judged by
// the port's clock: the countdown started between the two readings around
// rest(), a timer never fires early but may fire up to `late` ms late, and a
// look too near an edge to tell is only reported.
TEST_CASE("hint: shown after its delay, for its time, then gone")
{
    const plat::String text = u"Kliknutím se vynuluje obsah pole";
    const std::int64_t delay = plat::Control::HintDelayMs;
    const std::int64_t shown = plat::Control::HintShownMs;
    const std::int64_t late = 400;
    // Each look well inside the stretch it checks: not yet, shown, gone.
    const std::int64_t looks[] = {delay - 250, delay + late + 100, delay + shown - 400,
                                  delay + shown + late + 200};
    HintWindow window(true, text);
    const std::int64_t before = window.restBegan;
    const std::int64_t after = window.restEnded;
    for (const std::int64_t look : looks) {
        contract::advance(int(std::max<std::int64_t>(0, after + look - contract::clockMs())));
        const std::int64_t now = contract::clockMs();
        const bool showing = contract::shownHint() == text;
        CAPTURE(look);
        CAPTURE(now - before);
        if (now < before + delay)
            CHECK_FALSE(showing);
        else if (now >= after + delay + late && now < before + delay + shown)
            CHECK(showing);
        else if (now >= after + delay + shown + late)
            CHECK(contract::shownHint().empty());
        else
            MESSAGE("too near an edge to tell at " << (now - before) << " ms");
    }
}
