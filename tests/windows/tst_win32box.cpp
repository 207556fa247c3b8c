// The error box's texts on Windows: what Ctrl+C copies, and what the box
// shows of a message so long that the box would leave the screen.
#include "platform/win32/win32.h"

#include "support/doctest_text.h"

#include <doctest/doctest.h>

#include <string>

using plat::win32::boxClipboardText;
using plat::win32::boxShownText;

TEST_CASE("Ctrl+C copies the title and the whole message in the Windows box layout")
{
    CHECK(boxClipboardText(u"stpole", u"''abc'' is not a valid integer value.")
          == u"---------------------------\r\nstpole\r\n---------------------------\r\n"
             u"''abc'' is not a valid integer value.\r\n---------------------------\r\n"
             u"OK   \r\n---------------------------\r\n");
    const std::u16string huge(100000, u'7');
    const std::u16string copied = boxClipboardText(u"stpole", huge);
    CHECK(copied.find(huge) != std::u16string::npos);
}

TEST_CASE("the box shows ordinary messages as they are")
{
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
    std::u16string message = u"''";
    message += std::u16string(20000, u'7');
    message += u"x'' is not a valid integer value.";
    const std::u16string shown = boxShownText(message);
    CHECK(shown.size() < 1000);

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
    CHECK(joined.rfind(u"''7777777777", 0) == 0);
    const std::u16string end = u"7x'' is not a valid integer value.";
    REQUIRE(joined.size() > end.size());
    CHECK(joined.substr(joined.size() - end.size()) == end);
    CHECK(joined.find(u'\u2026') != std::u16string::npos);
}
