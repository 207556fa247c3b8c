// The timer's rules: it ticks while it is enabled, has a handler and an
// interval; switching on what is on, or binding a handler while it counts,
// leaves the running countdown alone (a write that arms Timer1 again must not
// postpone its tick); a new interval starts afresh; ticks run through
// dispatch.
//
// Time on a real port is the machine's: a row asks only what holds with wide
// margins (a tick comes within several intervals, none comes while the
// countdown is kept from ending), never how long a tick took.
#include "contract/fixture.h"

#include "platform/errors.h"

#include <doctest/doctest.h>

namespace {

struct TimerFixture : contract::RecordingWindowFixture {
    plat::Timer *timer = new plat::Timer(&form);
    int ticks = 0;
    plat::NotifyEvent counter()
    {
        return [this](plat::Component *sender) {
            CHECK(sender == timer);
            ++ticks;
        };
    }
    // Does `poke` every 100 ms, `times` times.
    template <typename Poke>
    void every100ms(int times, Poke poke)
    {
        for (int n = 0; n < times; ++n) {
            poke();
            contract::advance(100);
        }
    }
};

} // namespace

TEST_CASE_FIXTURE(TimerFixture, "timer: defaults, and when it ticks at all")
{
    CHECK(timer->enabled());
    CHECK(timer->interval() == 1000);

    struct Row {
        const char *what;
        bool enabled;
        int interval;
        bool handler;
        bool ticks;
    };
    const Row rows[] = {
        {"enabled with a handler and an interval", true, 50, true, true},
        {"disabled", false, 50, true, false},
        {"no handler", true, 50, false, false},
        {"an interval of 0", true, 0, true, false},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        timer->setEnabled(false);
        timer->setOnTimer({});
        ticks = 0;
        timer->setInterval(row.interval);
        timer->setEnabled(row.enabled);
        if (row.handler)
            timer->setOnTimer(counter());
        CHECK(timer->enabled() == row.enabled);
        CHECK(timer->interval() == row.interval);
        contract::advance(600);
        CHECK((ticks > 0) == row.ticks);
    }
}

TEST_CASE_FIXTURE(TimerFixture, "timer: switched off it stops, switched on it counts afresh")
{
    timer->setInterval(50);
    timer->setOnTimer(counter());
    contract::advance(400);
    CHECK(ticks > 0);
    timer->setEnabled(false);
    ticks = 0;
    contract::advance(400);
    CHECK(ticks == 0);
    timer->setEnabled(true);
    contract::advance(400);
    CHECK(ticks > 0);
}

TEST_CASE_FIXTURE(TimerFixture, "timer: a handler that switches its timer off ticks once")
{
    timer->setInterval(50);
    timer->setOnTimer([this](plat::Component *) {
        ++ticks;
        timer->setEnabled(false);
    });
    contract::advance(600);
    CHECK(ticks == 1);
    CHECK_FALSE(timer->enabled());
}

TEST_CASE_FIXTURE(TimerFixture, "timer: switching on what is on keeps the countdown")
{
    timer->setInterval(300);
    timer->setOnTimer(counter());
    every100ms(10, [&] { timer->setEnabled(true); });
    CHECK(ticks > 0);
}

TEST_CASE_FIXTURE(TimerFixture, "timer: a new interval starts a fresh countdown")
{
    timer->setInterval(1000);
    timer->setOnTimer(counter());
    int interval = 1000;
    every100ms(6, [&] { timer->setInterval(interval = 2001 - interval); });
    CHECK(ticks == 0);
    contract::advance(1600);
    CHECK(ticks > 0);
}

TEST_CASE_FIXTURE(TimerFixture, "timer: binding a handler while it counts keeps the countdown")
{
    timer->setInterval(300);
    every100ms(10, [&] { timer->setOnTimer(counter()); });
    CHECK(ticks > 0);
}

TEST_CASE_FIXTURE(TimerFixture, "timer: a failing tick is reported and the timer goes on")
{
    timer->setInterval(50);
    timer->setOnTimer([this](plat::Component *) {
        ++ticks;
        throw plat::Error(u"tick failed");
    });
    contract::advance(600);
    timer->setEnabled(false);
    CHECK(ticks >= 2);
    REQUIRE(reports.seen.size() == std::size_t(ticks));
    for (const contract::Reported &r : reports.seen)
        CHECK(r.message == u"tick failed.");
}
