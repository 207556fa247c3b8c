// The picture's description: handed to a screen reader as set, and a
// change announced once; setting the same text again announces nothing.
#include "contract/fixture.h"

#include <doctest/doctest.h>

#include <string>

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "image: the description reaches a screen reader, each change announced once")
{
    auto *image = new plat::Image(&form);
    image->setBounds(plat::Rect{10, 10, 178, 156});
    contract::settle();
    const int before = contract::descriptionAnnouncements(*image);
    struct Step {
        const char16_t *set;
        int announced;
    };
    // The number of announcements after each step, counted by hand.
    const Step steps[] = {
        {u"Pole[0..10]: 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", 1},
        {u"Pole[0..10]: 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", 1},
        {u"Pole[3..5]: 7, -2, 99", 2},
        {u"Pole[3..5]: 7, -2, 99", 2},
        {u"Pole[3..5]: 7, -2, 98", 3},
        {u"", 4},
        {u"", 4},
    };
    for (const Step &step : steps) {
        INFO("set \"" << plat::toUtf8(step.set) << std::string("\""));
        image->setDescription(step.set);
        contract::settle();
        CHECK(contract::accessibleDescription(*image) == plat::String(step.set));
        const int count = contract::descriptionAnnouncements(*image);
        if (before >= 0)
            CHECK(count - before == step.announced);
    }
}
