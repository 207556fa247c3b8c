// The one catch point: a failure that escapes a handler is reported with
// the program's title and the full-stop rule, and the caller carries on; a
// button's click runs through it.
#include "contract/fixture.h"

#include "platform/errors.h"

#include <doctest/doctest.h>

#include <stdexcept>

// Gives failing and succeeding handlers to Application::dispatch and reads what reaches the
// recorder, then drives buttons by mouse and keyboard. A failure thrown in a handler has to end at
// dispatch, come out as one report under the program's title, and let the caller go on. The button
// tests count the runs of onClick, to show that a failure does not stop later clicks and that one
// key press, held or not, is one click.
TEST_CASE_FIXTURE(contract::RecordingWindowFixture, "dispatch: what a failure reports")
{
    struct Row {
        const char *what;
        std::function<void()> handler;
        plat::String message;
    };
    // The full stop depends on how the last character compares with '.' (0x2E): a space, '!' and
    // '-' (0x2D) sort below it and stay as they are, while '/' (0x2F), letters and 'ž' sort above
    // it and get one. An empty message has no last character to compare. A thrown int carries no
    // text, so a fixed one is reported.
    const Row rows[] = {
        {"a program failure gets a full stop", [] { throw plat::Error(u"abc"); }, u"abc."},
        {"a conversion failure",
         [] { throw plat::ConvertError(u"''x'' is not a valid integer value", 2, 1); },
         u"''x'' is not a valid integer value."},
        {"already ending in a full stop", [] { throw plat::Error(u"abc."); }, u"abc."},
        {"ending in an exclamation mark", [] { throw plat::Error(u"abc!"); }, u"abc!"},
        {"ending in a space", [] { throw plat::Error(u"abc "); }, u"abc "},
        {"ending in a hyphen, below the full stop", [] { throw plat::Error(u"abc-"); }, u"abc-"},
        {"ending in a slash, above the full stop", [] { throw plat::Error(u"abc/"); }, u"abc/."},
        {"ending in a letter with a háček", [] { throw plat::Error(u"Pole ž"); }, u"Pole ž."},
        {"an empty message stays empty", [] { throw plat::Error(u""); }, u""},
        {"a standard failure, its text as UTF-8",
         [] { throw std::runtime_error("chyba \xC5\xBE"); }, u"chyba ž."},
        {"something that is no failure at all", [] { throw 42; }, u"Unknown failure."},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        // The recorder lives through all rows; without this the count of one below would fail from
        // the second row on.
        reports.seen.clear();
        bool after = false;
        plat::Application::dispatch(row.handler);
        // Reached only if dispatch returns normally instead of letting the failure through.
        after = true;
        CHECK(after);
        REQUIRE(reports.seen.size() == 1);
        CHECK(reports.seen[0].message == row.message);
        CHECK(reports.seen[0].title == plat::Application::title());
    }
}

TEST_CASE_FIXTURE(contract::RecordingWindowFixture,
                  "dispatch: a handler that succeeds reports nothing")
{
    int ran = 0;
    // The count is read straight after the call, with no settling, so dispatch must have run the
    // handler before it returned.
    plat::Application::dispatch([&] { ++ran; });
    CHECK(ran == 1);
    CHECK(reports.seen.empty());
}

TEST_CASE_FIXTURE(contract::RecordingWindowFixture,
                  "button: a click runs onClick, a failing one is reported")
{
    auto *button = new plat::Button(&form);
    button->setBounds(plat::Rect{10, 10, 80, 25});
    button->setCaption(u"Pole[3]");
    CHECK(button->caption() == u"Pole[3]");
    int clicks = 0;
    button->onClick = [&](plat::Component *sender) {
        CHECK(sender == button);
        // Counted before the throw, so the failing click counts too and the total keeps step with
        // the rows.
        ++clicks;
        if (clicks == 2)
            throw plat::Error(u"second");
    };
    struct Row {
        const char *what;
        std::function<void()> act;
    };
    // The second row must stay second, because the handler throws when the count reaches 2. The
    // rows after it show that the button still works, by mouse and by key.
    const Row rows[] = {
        {"a mouse click", [&] { contract::click(*button); }},
        {"a failing click", [&] { contract::click(*button); }},
        {"the next click after a failure", [&] { contract::click(*button); }},
        {"Space", [&] { contract::press(*button, contract::Key::Space); }},
    };
    int expected = 0;
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        row.act();
        contract::settle();
        CHECK(clicks == ++expected);
    }
    // One report for all four rows: the three clicks that succeed add none, and "second" gets its
    // full stop.
    REQUIRE(reports.seen.size() == 1);
    CHECK(reports.seen[0].message == u"second.");
}

TEST_CASE_FIXTURE(contract::WindowFixture, "button: Enter presses a focused button as Space does")
{
    auto *button = new plat::Button(&form);
    button->setBounds(plat::Rect{10, 10, 80, 25});
    int clicks = 0;
    button->onClick = [&](plat::Component *) { ++clicks; };
    contract::press(*button, contract::Key::Enter);
    CHECK(clicks == 1);
    contract::press(*button, contract::Key::Space);
    CHECK(clicks == 2);
}

TEST_CASE_FIXTURE(contract::WindowFixture, "button: a held Enter presses once")
{
    auto *button = new plat::Button(&form);
    button->setBounds(plat::Rect{10, 10, 80, 25});
    int clicks = 0;
    button->onClick = [&](plat::Component *) { ++clicks; };
    struct Row {
        int repeats;
        int clicks;
    };
    // Each press, however long held, is one more click.
    const Row rows[] = {{0, 1}, {1, 2}, {5, 3}, {30, 4}};
    for (const Row &row : rows) {
        INFO("repeats: " << row.repeats);
        contract::hold(*button, contract::Key::Enter, row.repeats);
        contract::settle();
        CHECK(clicks == row.clicks);
    }
}
