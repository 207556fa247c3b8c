// The error box's texts on Windows: what Ctrl+C copies, what the box shows
// of the part of a message that came from outside the program, and of a
// message so long that the box would leave the screen.
#include "platform/application.h"
#include "platform/win32/win32.h"

#include "support/doctest_text.h"

#include <doctest/doctest.h>

#include <string>

using plat::win32::boxClipboardText;
using plat::win32::boxShownText;

// The copied text is the title, the message and the button row, with a line of dashes before,
// between and after them. Each line ends in \r\n, and the three blanks after OK belong to the
// expected text, so an editor that trims blanks inside the literal would break the comparison.
TEST_CASE("Ctrl+C copies the title and the whole message in the Windows box layout")
{
    CHECK(boxClipboardText(u"stpole", u"''abc'' is not a valid integer value.")
          == u"---------------------------\r\nstpole\r\n---------------------------\r\n"
             u"''abc'' is not a valid integer value.\r\n---------------------------\r\n"
             u"OK   \r\n---------------------------\r\n");
    // The copy must hold all 100,000 digits in one piece. Shortening and line breaking belong to
    // boxShownText alone.
    const std::u16string huge(100000, u'7');
    const std::u16string copied = boxClipboardText(u"stpole", huge);
    CHECK(copied.find(huge) != std::u16string::npos);
}

TEST_CASE("the box shows ordinary messages as they are")
{
    // These calls name no part from outside, so even the override U+202E has to come back without
    // isolates around it. The last row is a run of exactly 80 characters, the longest that stays
    // unbroken.
    const std::u16string rows[] = {
        u"",
        u"''abc'' is not a valid integer value.",
        u"Cannot open file \"C:\\\\skola\\\\StPoleInstr.txt\". The system cannot find the file specified.",
        u"''<b>5</b> &amp; \u202Eevil'' is not a valid integer value.",
        std::u16string(80, u'x'),
    };
    for (const std::u16string &message : rows) {
        CAPTURE(message);
        CHECK(boxShownText(message) == message);
    }
}

TEST_CASE("a huge message shows its start and end, in lines that fit")
{
    // The x after the digits marks where they end, so finding "7x''" at the end of the shown text
    // proves that the true tail was kept and not just some digits from the middle.
    std::u16string message = u"''";
    message += std::u16string(20000, u'7');
    message += u"x'' is not a valid integer value.";
    const std::u16string shown = boxShownText(message);
    CHECK(shown.size() < 1000);

    // The shown text without its line breaks, so that the start and the end can be matched even
    // where a break falls inside them. The run length starts again at a line break as well as at a
    // blank.
    std::u16string joined;
    std::size_t longestRun = 0;
    std::size_t run = 0;
    for (const char16_t c : shown) {
        if (c == u'\n') {
            run = 0;
            continue;
        }
        joined += c;
        run = c == u' ' ? 0 : run + 1;
        longestRun = std::max(longestRun, run);
    }
    CHECK(longestRun <= 80);
    // rfind with position 0 can match only at index 0, which makes this a test of the prefix.
    CHECK(joined.rfind(u"''7777777777", 0) == 0);
    const std::u16string end = u"7x'' is not a valid integer value.";
    // Sizes are unsigned: with a shorter text the subtraction below would wrap round and substr
    // would throw.
    REQUIRE(joined.size() > end.size());
    CHECK(joined.substr(joined.size() - end.size()) == end);
    CHECK(joined.find(u'\u2026') != std::u16string::npos);
}

TEST_CASE(
    "the part from outside: one paragraph, isolated where it could turn the text, on every line")
{
    // First-strong isolate, pop-directional isolate.
    const std::u16string fsi = u"\u2068";
    const std::u16string pdi = u"\u2069";
    const std::u16string invalid = u"'' is not a valid integer value.";
    // The message is before + outside + after, and the part from outside is passed as an offset
    // and a length in UTF-16 units. The Phoenician letter therefore has length 2.
    struct Row {
        const char *name;
        std::u16string before, outside, after, shown;
    };
    // The marks count towards a line's width in part: two quotes and 78 letters fill the 80
    // columns, but with an opening isolate only 77 letters fit, while the closing one may stand
    // beyond them. An isolate is closed before a line break and opened again after it. A typed
    // U+2069 with nothing to close is dropped, and a typed U+2066 left open gets a closing mark of
    // its own before the box's.
    const Row rows[] = {
        {"markup needs no isolation", u"''", u"<b>5</b> &amp;", invalid,
         u"''<b>5</b> &amp;" + invalid},
        {"plain Czech and digits need none", u"''", u"Příliš 12", invalid,
         u"''Příliš 12" + invalid},
        {"Hebrew is isolated", u"''", u"\u05E9\u05DC\u05D5\u05DD 5", invalid,
         u"''" + fsi + u"\u05E9\u05DC\u05D5\u05DD 5" + pdi + invalid},
        {"Arabic is isolated", u"''", u"\u0633\u0644\u0627\u0645", invalid,
         u"''" + fsi + u"\u0633\u0644\u0627\u0645" + pdi + invalid},
        {"a right-to-left mark is isolated", u"''", u"12\u200F", invalid,
         u"''" + fsi + u"12\u200F" + pdi + invalid},
        {"a left-to-right mark is a direction control too", u"''", u"\u200E12", invalid,
         u"''" + fsi + u"\u200E12" + pdi + invalid},
        {"Arabic-Indic digits alone need none", u"''", u"\u0661\u0662", invalid,
         u"''\u0661\u0662" + invalid},
        {"a letter beyond the basic plane (Phoenician)", u"''", u"\U00010900", invalid,
         u"''" + fsi + u"\U00010900" + pdi + invalid},
        {"right-to-left override", u"''", u"\u202E12", invalid,
         u"''" + fsi + u"\u202E12" + pdi + invalid},
        {"a typed isolate end cannot close the box's isolate", u"''", u"\u2069\u202E12", invalid,
         u"''" + fsi + u"\u202E12" + pdi + invalid},
        {"a typed isolate left open is closed", u"''", u"\u2066x", invalid,
         u"''" + fsi + u"\u2066x" + pdi + pdi + invalid},
        {"line ends and a tab as their pictures", u"''", u"1\r\n2\t3\u2028", invalid,
         u"''1\u240D\u240A2\u24093\u2424" + invalid},
        {"a path needs none", u"Cannot open file \"", u"C:\\Users\\žák\\StPoleInstr.txt",
         u"\". File not found.",
         u"Cannot open file \"C:\\Users\\žák\\StPoleInstr.txt\". File not found."},
        {"a folder with markup and an override in its name", u"Cannot open file \"",
         u"Z:\\tmp\\<b>\u202E\\StPoleInstr.txt", u"\". File not found.",
         u"Cannot open file \"" + fsi + u"Z:\\tmp\\<b>\u202E\\StPoleInstr.txt" + pdi
             + u"\". File not found."},
        {"a long word broken inside the part", u"''", std::u16string(100, u'x'), invalid,
         u"''" + std::u16string(78, u'x') + u"\n" + std::u16string(22, u'x') + invalid},
        {"a long right-to-left word broken inside the part", u"''", std::u16string(100, u'\u05D0'),
         invalid,
         u"''" + fsi + std::u16string(77, u'\u05D0') + pdi + u"\n" + fsi
             + std::u16string(23, u'\u05D0') + pdi + invalid},
        {"empty part", u"''", u"", invalid, u"''" + invalid},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        const std::u16string message = row.before + row.outside + row.after;
        CHECK(boxShownText(message, row.before.size(), row.outside.size()) == row.shown);
        // The copy is the message as built, without any mark.
        CHECK(boxClipboardText(u"stpole", message).find(u"\r\n" + message + u"\r\n")
              != std::u16string::npos);
    }
}

TEST_CASE("a huge part from outside shows its start and end, isolated on each line")
{
    std::u16string typed = u"\u202E";
    typed += std::u16string(20000, u'7');
    typed += u"x";
    const std::u16string message = u"''" + typed + u"'' is not a valid integer value.";
    // The part starts at 2, after the two quotes, and its length takes in the override and the
    // final x.
    const std::u16string shown = boxShownText(message, 2, typed.size());
    CHECK(shown.size() < 600);
    CHECK(shown.rfind(u"''\u2068\u202E7777777777", 0) == 0);
    // The closing mark stands right after the x, before the program's own quotes, so the rest of
    // the sentence lies outside the isolate.
    const std::u16string end = u"7x\u2069'' is not a valid integer value.";
    REQUIRE(shown.size() > end.size());
    CHECK(shown.substr(shown.size() - end.size()) == end);
    CHECK(shown.find(u'\u2026') != std::u16string::npos);

    // Each line closes the isolates it opens, so the override stays inside.
    std::size_t lines = 0;
    std::size_t start = 0;
    // The last line sets stop to the text's size and start one past it, which ends the loop. With
    // <= an empty line after a final break is looked at too.
    while (start <= shown.size()) {
        std::size_t stop = shown.find(u'\n', start);
        if (stop == std::u16string::npos)
            stop = shown.size();
        const std::u16string line = shown.substr(start, stop - start);
        CAPTURE(lines);
        // Goes up at U+2068 and down at U+2069. It may not fall below 0 inside a line and must be
        // back at 0 at its end.
        long depth = 0;
        std::size_t run = 0;
        for (const char16_t c : line) {
            depth += c == u'\u2068' ? 1 : c == u'\u2069' ? -1 : 0;
            CHECK(depth >= 0);
            // No blank-free run wider than 80 characters and its two marks.
            run = c == u' ' ? 0 : run + 1;
            CHECK(run <= 82);
        }
        CHECK(depth == 0);
        ++lines;
        start = stop + 1;
    }
    CHECK(lines >= 5);
}

namespace {

// Where the box came up, seen from inside while it is open.
struct BoxPlace {
    bool found = false;
    RECT box{};
    RECT ok{};
    RECT work{};
    bool okVisible = false;
};
// Shared by findBox and the test, because a timer callback has no argument through which a result
// could be passed.
BoxPlace seen;

// Called for each top-level window of the thread: TRUE goes on to the next one, FALSE ends the
// search once the box has been measured.
BOOL CALLBACK findBox(HWND window, LPARAM)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // #32770 is the system's window class for dialogs. A box not yet visible is passed over and
    // left to a later tick.
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    seen.found = true;
    GetWindowRect(window, &seen.box);
    HWND ok = GetDlgItem(window, IDOK);
    if (ok) {
        GetWindowRect(ok, &seen.ok);
        seen.okVisible = IsWindowVisible(ok) != FALSE;
    }
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    seen.work = monitor.rcWork;
    // Posted, not sent, so the callback returns before the box acts on it. All measuring has to
    // come before this, since it closes the box as a press of OK would.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Runs from the message loop that is active while the box is open. The timer repeats, so a box
// that comes up late is found by a later tick.
void CALLBACK lookForBox(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), findBox, 0);
}

// Shared edges count as inside, so a box that fills the work area exactly passes.
bool inside(const RECT &inner, const RECT &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

} // namespace

// The box the program shows for a rejected write, measured on the screen.
TEST_CASE("the error box stays inside the work area with its OK button")
{
    struct Row {
        std::string name;
        std::u16string typed;
    };
    const Row rows[] = {
        {"a short word", u"abc"},
        {"200 digits", std::u16string(200, u'7')},
        {"100 000 digits", std::u16string(100000, u'7')},
        {"a long right-to-left word", std::u16string(300, u'\u05D0')},
        {"long words with blanks",
         [] {
             // 40 words of 60 letters, each with a blank, make 2,400 letters and 40 blanks. No
             // word reaches 80 characters, so this row is about the amount of text and not about
             // breaking words.
             std::u16string text;
             for (int n = 0; n < 40; ++n)
                 text += std::u16string(60, u'x') + u' ';
             return text;
         }()},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        // Without the reset, a row whose box never appeared would pass on the measurements of the
        // row before.
        seen = BoxPlace{};
        const std::u16string message = u"''" + row.typed + u"'' is not a valid integer value.";
        // The timer has to be set before the box opens, as showErrorBox holds up the test until
        // the box is closed. With no window given, SetTimer ignores the id passed in and returns a
        // new one, which KillTimer needs.
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, lookForBox);
        plat::Application::showErrorBox(u"stpole", message, 2, row.typed.size());
        KillTimer(nullptr, timer);
        // Checked only after KillTimer, because a failed REQUIRE leaves the test at once and would
        // leave the timer running.
        REQUIRE(seen.found);
        INFO("box " << seen.box.left << "," << seen.box.top << " - " << seen.box.right << ","
                    << seen.box.bottom << " in " << seen.work.left << "," << seen.work.top << " - "
                    << seen.work.right << "," << seen.work.bottom);
        CHECK(inside(seen.box, seen.work));
        CHECK(seen.okVisible);
        CHECK(inside(seen.ok, seen.box));
        CHECK(inside(seen.ok, seen.work));
    }
}
