// The track bar's rules that the range handlers depend on: ignored limits,
// clamping, a change event on a setter only when the position moves, on every
// step of the user's also when it does not, the upper bar's change running
// inside the lower's, and failures in the event going through dispatch.
#include "contract/fixture.h"

#include "platform/errors.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using contract::Key;

namespace {

// Each case parents track bars to the fixture's form, hooks onChange to a recorder, acts through a
// setter, key or drag, and compares the record with a table row. State is the snapshot these rows
// compare as a whole, taken by stateOf and made printable for failure messages by the StringMaker
// below. Records are cleared just before the action under test, so events from setting a bar up
// don't count. In several tables the rows share one bar and build on each other, so their order is
// part of the test.
struct State {
    int min, max, position;
    friend bool operator==(const State &, const State &) = default;
};

State stateOf(const plat::TrackBar &bar)
{
    return State{bar.Min(), bar.Max(), bar.Position()};
}

} // namespace

namespace doctest {
template <>
struct StringMaker<State> {
    // The temporary string lives until the end of the return expression, long enough for doctest's
    // String to copy the characters. A bar with range 0 to 10 at 5 prints as "0..10 at 5".
    static String convert(const State &s)
    {
        return (std::to_string(s.min) + ".." + std::to_string(s.max) + " at "
                + std::to_string(s.position))
            .c_str();
    }
};
} // namespace doctest

// One bar goes through the whole table without a reset, so a row's expected state includes what
// the rows before it left. Moving or removing a row can change what the later ones should give.
TEST_CASE_FIXTURE(contract::WindowFixture,
                  "track bar: defaults, ignored limits, clamping, change on a move only")
{
    auto *bar = new plat::TrackBar(&form);
    bar->setBounds(plat::Rect{10, 10, 150, 45});
    std::vector<State> events;
    // The snapshot is taken inside the event, not after the setter returns, which shows what a
    // handler can read at that moment. When the maximum drops from 10 to 8 with the position at
    // 10, the handler has to find {0, 8, 8} already complete.
    bar->onChange = [&](plat::Component *sender) {
        CHECK(sender == bar);
        events.push_back(stateOf(*bar));
    };
    CHECK(stateOf(*bar) == State{0, 10, 0});

    struct Step {
        const char *what;
        // A pointer to member lets one table drive setMin, setMax and setPosition, since each
        // takes a single int.
        void (plat::TrackBar::*set)(int);
        int value;
        // Serves twice: as the state once the setter has returned and, where the row fires, as the
        // state its event saw.
        State after;
        bool fires;
    };
    const Step steps[] = {
        {"minimum above the maximum: ignored", &plat::TrackBar::setMin, 11, {0, 10, 0}, false},
        {"maximum below the minimum: ignored", &plat::TrackBar::setMax, -1, {0, 10, 0}, false},
        {"the minimum it has: nothing", &plat::TrackBar::setMin, 0, {0, 10, 0}, false},
        {"position moves", &plat::TrackBar::setPosition, 5, {0, 10, 5}, true},
        {"same position: no event", &plat::TrackBar::setPosition, 5, {0, 10, 5}, false},
        {"position above the maximum: clamped",
         &plat::TrackBar::setPosition,
         99,
         {0, 10, 10},
         true},
        {"clamped to where it is: no event",
         &plat::TrackBar::setPosition,
         1000,
         {0, 10, 10},
         false},
        {"maximum below the position drags it down, event sees the new maximum",
         &plat::TrackBar::setMax,
         8,
         {0, 8, 8},
         true},
        {"maximum up again: position stays", &plat::TrackBar::setMax, 10, {0, 10, 8}, false},
        {"minimum up to the position: no move", &plat::TrackBar::setMin, 8, {8, 10, 8}, false},
        {"position below the minimum: clamped",
         &plat::TrackBar::setPosition,
         -5,
         {8, 10, 8},
         false},
        {"maximum down to the minimum", &plat::TrackBar::setMax, 8, {8, 8, 8}, false},
        {"minimum above a maximum equal to it: ignored",
         &plat::TrackBar::setMin,
         9,
         {8, 8, 8},
         false},
        {"maximum up", &plat::TrackBar::setMax, 10, {8, 10, 8}, false},
        {"minimum above the position moves it, event sees the new minimum",
         &plat::TrackBar::setMin,
         9,
         {9, 10, 9},
         true},
        {"minimum down: position stays", &plat::TrackBar::setMin, 0, {0, 10, 9}, false},
        {"negative range", &plat::TrackBar::setMin, -3, {-3, 10, 9}, false},
        {"position to the negative minimum", &plat::TrackBar::setPosition, -3, {-3, 10, -3}, true},
    };
    // An example of the carried state: setMax(8) drags the position from 10 to 8, setMax(10)
    // leaves it there, and so setMin(8) meets a position that already fits and must not fire.
    for (const Step &step : steps) {
        CAPTURE(step.what);
        events.clear();
        (bar->*step.set)(step.value);
        CHECK(stateOf(*bar) == step.after);
        if (step.fires) {
            // Exactly one event: a setter that changes both a limit and the position must not fire
            // twice. REQUIRE also ends the case before front() could be called on an empty vector.
            REQUIRE(events.size() == 1);
            CHECK(events.front() == step.after);
        } else {
            CHECK(events.empty());
        }
    }
}

// The order of the strings is the proof of nesting: "upper" must come between "lower begins" and
// "lower ends", which holds only if setMin fires the upper bar's event before it returns.
TEST_CASE_FIXTURE(contract::WindowFixture,
                  "track bar: the upper bar's change runs inside the lower's")
{
    auto *lower = new plat::TrackBar(&form);
    auto *upper = new plat::TrackBar(&form);
    lower->setBounds(plat::Rect{10, 10, 150, 45});
    upper->setBounds(plat::Rect{10, 60, 150, 45});
    std::vector<std::string> order;
    upper->onChange = [&](plat::Component *) {
        order.push_back("upper " + std::to_string(upper->Position()));
    };
    // The second entry reads the upper position after setMin, so the outer handler is shown to see
    // the clamped value at once. With the upper bar at 5 and the lower set to 7, it records "lower
    // ends 7".
    lower->onChange = [&](plat::Component *) {
        order.push_back("lower begins");
        upper->setMin(lower->Position());
        order.push_back("lower ends " + std::to_string(upper->Position()));
    };
    // The upper handler is already attached, so this records an entry too; the clear at the start
    // of the first row drops it.
    upper->setPosition(5);

    struct Row {
        int lower;
        std::vector<std::string> order;
        State upper;
    };
    // The rows build on each other. 7 pushes the upper bar from 5 to 7; 3 lowers its minimum but
    // leaves it at 7, so no upper event; 10 pushes it to 10; 0 opens the range again and leaves it
    // at 10.
    const Row rows[] = {
        {7, {"lower begins", "upper 7", "lower ends 7"}, {7, 10, 7}},
        {3, {"lower begins", "lower ends 7"}, {3, 10, 7}},
        {10, {"lower begins", "upper 10", "lower ends 10"}, {10, 10, 10}},
        {0, {"lower begins", "lower ends 10"}, {0, 10, 10}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.lower);
        order.clear();
        lower->setPosition(row.lower);
        CHECK(order == row.order);
        CHECK(stateOf(*upper) == row.upper);
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "track bar: every key the user presses fires, moved or not")
{
    auto *bar = new plat::TrackBar(&form);
    bar->setBounds(plat::Rect{10, 10, 150, 45});
    std::vector<int> seen;
    bar->onChange = [&](plat::Component *) { seen.push_back(bar->Position()); };

    // Which way a key moves the bar is the platform's own convention; how far
    // it moves is the bar's: a line is 1, a page 2, Home and End the ends.
    struct Row {
        const char *what;
        int from;
        Key key;
        // Two values where the direction is left open, one where the key fixes the result. From 9
        // a page gives 7 one way and, since 11 is clamped, 10 the other.
        std::vector<int> allowed;
    };
    const Row rows[] = {
        {"left arrow", 5, Key::Left, {4, 6}},
        {"right arrow", 5, Key::Right, {4, 6}},
        {"up arrow", 5, Key::Up, {4, 6}},
        {"down arrow", 5, Key::Down, {4, 6}},
        {"page up", 5, Key::PageUp, {3, 7}},
        {"page down", 5, Key::PageDown, {3, 7}},
        {"home", 5, Key::Home, {0}},
        {"end", 5, Key::End, {10}},
        {"home at the minimum: no move, still an event", 0, Key::Home, {0}},
        {"end at the maximum: no move, still an event", 10, Key::End, {10}},
        {"a page near the end stops there", 9, Key::PageUp, {7, 10}},
        {"a page near the start stops there", 1, Key::PageDown, {0, 3}},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        // Placing the bar may fire the handler by itself. Settling first and clearing after it
        // leaves just the key's own events in the list.
        bar->setPosition(row.from);
        contract::settle();
        seen.clear();
        contract::press(*bar, row.key);
        const int now = bar->Position();
        CHECK(std::find(row.allowed.begin(), row.allowed.end(), now) != row.allowed.end());
        // Guards back() against an empty list. The number of events is left open; what counts is
        // that there was one and that the last reports the final position.
        REQUIRE(!seen.empty());
        // The event sees the position the key left.
        CHECK(seen.back() == now);
    }

    // At either end one arrow key of a pair moves nothing; both still fire.
    for (const int end : {0, 10}) {
        for (const Key key : {Key::Left, Key::Right}) {
            CAPTURE(end);
            bar->setPosition(end);
            contract::settle();
            seen.clear();
            contract::press(*bar, key);
            // The position isn't compared here, because which of the two arrows stays put at an
            // end depends on the platform.
            CHECK(!seen.empty());
        }
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "track bar: a drag fires on its way and once more at its end")
{
    auto *bar = new plat::TrackBar(&form);
    bar->setBounds(plat::Rect{10, 10, 200, 45});
    std::vector<int> seen;
    bar->onChange = [&](plat::Component *) { seen.push_back(bar->Position()); };

    struct Row {
        const char *what;
        int from;
        // The positions the drag passes in order; the last is where the bar is let go.
        std::vector<int> through;
    };
    const Row rows[] = {
        {"to the right", 2, {4, 6, 8}},
        {"to the left", 8, {5, 1}},
        {"out and back to where it was", 5, {9, 5}},
        {"grabbed and let go in place", 5, {5}},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        bar->setPosition(row.from);
        contract::settle();
        seen.clear();
        contract::drag(*bar, row.through);
        CHECK(bar->Position() == row.through.back());
        // Every move seen on the way and the end of the drag: the release
        // fires even where nothing moved.
        REQUIRE(!seen.empty());
        CHECK(seen.back() == row.through.back());
        // The starting position is left out, since being there needs no move. For {9, 5} from 5
        // only 9 is looked for, and the return to 5 is covered by the check of the last event.
        for (const int position : row.through)
            if (position != row.from)
                CHECK(std::find(seen.begin(), seen.end(), position) != seen.end());
        if (row.through.size() == 1 && row.through.front() == row.from)
            CHECK(seen.size() >= 1);
    }
}

TEST_CASE_FIXTURE(contract::RecordingWindowFixture,
                  "track bar: a failure in the change event is reported and the caller carries on")
{
    auto *lower = new plat::TrackBar(&form);
    auto *upper = new plat::TrackBar(&form);
    lower->setBounds(plat::Rect{10, 10, 150, 45});
    upper->setBounds(plat::Rect{10, 60, 150, 45});
    // The message has no full stop, while the rows expect "upper failed." with one: it is added on
    // the way to the report.
    upper->onChange = [&](plat::Component *) { throw plat::Error(u"upper failed"); };
    std::vector<std::string> order;
    // "lower ends" is recorded after the call that makes the upper handler throw. It appears only
    // if that exception was caught inside setMin and did not unwind through this handler.
    lower->onChange = [&](plat::Component *) {
        order.push_back("lower begins");
        upper->setMin(lower->Position());
        order.push_back("lower ends");
        throw plat::Error(u"lower failed");
    };

    struct Row {
        const char *what;
        std::function<void()> act;
        std::vector<std::string> messages;
        std::vector<std::string> order;
        // Setter rows leave this false and must match the exact number of reports; user rows may
        // report the same failure several times.
        bool user = false;
    };
    // The rows share the bars. The upper one goes to 4, is clamped to 2, is pushed to 6 by the
    // lower bar, jumps to 10 on End and is dragged back to 8, inside its range of 6 to 10. Each
    // step moves it, so its handler has a reason to throw.
    const Row rows[] = {
        {"a setter", [&] { upper->setPosition(4); }, {"upper failed."}, {}},
        {"a setter's clamping", [&] { upper->setMax(2); }, {"upper failed."}, {}},
        {"the nested change: both reported, the outer handler goes on",
         [&] {
             upper->setMax(10);
             lower->setPosition(6);
         },
         {"upper failed.", "lower failed."},
         {"lower begins", "lower ends"}},
        {"a key", [&] { contract::press(*upper, Key::End); }, {"upper failed."}, {}, true},
        {"a drag", [&] { contract::drag(*upper, {8}); }, {"upper failed."}, {}, true},
    };
    upper->setMax(10);
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        reports.seen.clear();
        order.clear();
        // Stays false if an exception gets out of the action. The empty catch turns that into a
        // failed check for this row, and the remaining rows still run.
        bool returned = false;
        try {
            row.act();
            returned = true;
        } catch (...) {
        }
        CHECK(returned);
        std::vector<std::string> messages;
        for (const contract::Reported &r : reports.seen)
            messages.push_back(plat::toUtf8(r.message));
        // A user's action fires more than once (the move, the end); each
        // failure is reported alike.
        if (row.user && !messages.empty()) {
            // Comparing before cutting the list to one entry keeps a different second message from
            // being lost. No report at all skips this block and fails the comparison below.
            CHECK(std::all_of(messages.begin(), messages.end(),
                              [&](const std::string &m) { return m == messages[0]; }));
            messages.resize(1);
        }
        CHECK(messages == row.messages);
        CHECK(order == row.order);
        for (const contract::Reported &r : reports.seen)
            CHECK(r.title == plat::Application::title());
    }
}
