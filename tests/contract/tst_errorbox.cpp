// The error box as a person sees it. The part of a message that came from
// outside the program (typed text, a path) is set apart between a
// first-strong isolate and a pop-directional isolate where it holds a
// right-to-left letter or a direction control (elsewhere the marks would only
// show as boxes on systems that draw them); in it every control
// character and line end shows as its picture; a part longer than 400
// characters shows its start and its end around an ellipsis, 400 in all.
// Ctrl+C copies the title and the message as built, in the classic box's
// layout. A box may break a long text into lines to stay on the screen; the
// rows read it with those breaks taken out.
#include "contract/fixture.h"

#include "platform/errors.h"
#include "platform/strtoint.h"

#include <doctest/doctest.h>

namespace {

constexpr char16_t Fsi = 0x2068;
constexpr char16_t Pdi = 0x2069;
constexpr char16_t Ellipsis = 0x2026;

// The box's own line breaks taken out: a break inside the set-apart part
// closes its isolate and opens it again on the next line.
plat::String unbroken(plat::String shown)
{
    const plat::String rejoin = plat::String(1, Pdi) + u"\n" + plat::String(1, Fsi);
    for (std::size_t at; (at = shown.find(rejoin)) != plat::String::npos;)
        shown.erase(at, rejoin.size());
    std::erase(shown, u'\n');
    return shown;
}

plat::String lf(plat::String text)
{
    for (std::size_t at; (at = text.find(u"\r\n")) != plat::String::npos;)
        text.erase(at, 1);
    return text;
}

// The picture the box shows for a character of the outside part, from the
// Unicode block of control pictures: U+2400 + c for C0, SYMBOL FOR DELETE,
// SYMBOL FOR NEWLINE for the other line ends.
char16_t picture(char16_t c)
{
    if (c < 0x20)
        return char16_t(0x2400 + c);
    if (c == 0x7F)
        return 0x2421;
    if (c == 0x85 || c == 0x2028 || c == 0x2029)
        return 0x2424;
    return c;
}

const plat::String invalid = u"'' is not a valid integer value.";

// A conversion of the text through dispatch, as a write does it; the boxes
// it opened.
std::vector<contract::ErrorBoxSeen> boxesForConversion(const plat::String &text)
{
    return contract::errorBoxesDuring(
        [&] { plat::Application::dispatch([&] { plat::strToInt(text); }); });
}

} // namespace

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "error box: every control character of a typed text as its picture")
{
    std::vector<char16_t> controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls.push_back(c);
    for (const char16_t c : {char16_t(0x7F), char16_t(0x85), char16_t(0x2028), char16_t(0x2029)})
        controls.push_back(c);
    for (const char16_t c : controls) {
        CAPTURE(int(c));
        const plat::String typed = plat::String(u"1") + c + u"2";
        const auto boxes = boxesForConversion(typed);
        REQUIRE(boxes.size() == 1);
        const plat::String shown = plat::String(u"''") + u"1" + picture(c) + u"2" + invalid;
        CHECK(picture(c) != c);
        CHECK(unbroken(boxes[0].shown) == shown);
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "error box: the outside part set apart, marks in it held inside")
{
    struct Row {
        const char *what;
        plat::String typed;
        bool setApart;
        plat::String shownPart;
    };
    const Row rows[] = {
        {"plain letters", u"abc", false, u"abc"},
        {"markup stays text", u"<b>5</b> &amp;", false, u"<b>5</b> &amp;"},
        {"a right-to-left override", u"\u202E12", true, u"\u202E12"},
        {"a typed isolate end cannot close the box's isolate", u"\u2069\u202E12", true,
         u"\u202E12"},
        {"a typed isolate left open is closed", u"\u2066x", true, u"\u2066x\u2069"},
        {"Hebrew letters", u"\u05E9\u05DC\u05D5\u05DD 5", true, u"\u05E9\u05DC\u05D5\u05DD 5"},
        {"Arabic letters", u"\u0633\u0644\u0627\u0645", true, u"\u0633\u0644\u0627\u0645"},
        {"Arabic letters and a line end", u"\u0627\n", true, u"\u0627\u240A"},
        {"a left-to-right mark", u"1\u200E2", true, u"1\u200E2"},
        {"a right-to-left mark", u"12\u200F", true, u"12\u200F"},
        {"empty", u"", false, u""},
        {"Czech letters", u"příliš", false, u"příliš"},
        {"Arabic-Indic digits alone take their direction from around them", u"\u0661\u0662", false,
         u"\u0661\u0662"},
        {"a visible character next to a control one", u"\u00A0\x7f", false, u"\u00A0\u2421"},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        const auto boxes = boxesForConversion(row.typed);
        REQUIRE(boxes.size() == 1);
        const plat::String part = row.setApart
                                      ? plat::String(1, Fsi) + row.shownPart + plat::String(1, Pdi)
                                      : row.shownPart;
        CHECK(unbroken(boxes[0].shown) == u"''" + part + invalid);
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "error box: a long outside part shows its start and its end")
{
    struct Row {
        std::size_t length;
        bool whole;
    };
    const Row rows[] = {{1, true},    {399, true},  {400, true},
                        {401, false}, {402, false}, {5000, false}};
    for (const Row &row : rows) {
        CAPTURE(row.length);
        // Letters that differ along the text, so its start and end can be told.
        plat::String typed;
        for (std::size_t n = 0; n < row.length; ++n)
            typed += char16_t(u'a' + n % 26);
        const auto boxes = boxesForConversion(typed);
        REQUIRE(boxes.size() == 1);
        const plat::String shown = unbroken(boxes[0].shown);
        const plat::String head = u"''";
        const plat::String tail = invalid;
        REQUIRE(shown.rfind(head, 0) == 0);
        REQUIRE(shown.size() >= head.size() + tail.size());
        REQUIRE(shown.substr(shown.size() - tail.size()) == tail);
        const plat::String part = shown.substr(head.size(),
                                               shown.size() - head.size() - tail.size());
        if (row.whole) {
            CHECK(part == typed);
        } else {
            CHECK(part.size() == 400);
            const std::size_t cut = part.find(Ellipsis);
            REQUIRE(cut != plat::String::npos);
            CHECK(cut > 0);
            CHECK(part.substr(0, cut) == typed.substr(0, cut));
            const std::size_t end = part.size() - cut - 1;
            CHECK(end > 0);
            CHECK(part.substr(cut + 1) == typed.substr(typed.size() - end));
        }
        // The copy has the text whole.
        CHECK(lf(boxes[0].copied).find(u"\n''" + typed + invalid + u"\n") != plat::String::npos);
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture,
                  "error box: Ctrl+C copies the title and the message as built")
{
    const plat::String rule = u"---------------------------\n";
    struct Row {
        const char *what;
        std::function<void()> fail;
        plat::String message;
    };
    const Row rows[] = {
        {"a conversion", [] { plat::strToInt(u"abc"); }, u"''abc" + invalid},
        {"control characters copied as they are",
         [] {
             plat::strToInt(u"1\x7f"
                            u"2\u0085");
         },
         u"''1\x7f"
         u"2\u0085"
             + invalid},
        {"a program failure with its full stop added",
         [] { throw plat::Error(u"Pole je prázdné"); }, u"Pole je prázdné."},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        const auto boxes = contract::errorBoxesDuring(
            [&] { plat::Application::dispatch(row.fail); });
        REQUIRE(boxes.size() == 1);
        CHECK(boxes[0].title == plat::Application::title());
        CHECK(lf(boxes[0].copied)
              == rule + plat::Application::title() + u"\n" + rule + row.message + u"\n" + rule
                     + u"OK   \n" + rule);
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture, "error box: a file that cannot be opened names its path")
{
    auto *memo = new plat::Memo(&form);
    const auto boxes = contract::errorBoxesDuring([&] {
        plat::Application::dispatch([&] { memo->loadFromFile(u"contract-no-such-file.txt"); });
    });
    REQUIRE(boxes.size() == 1);
    const plat::String shown = unbroken(boxes[0].shown);
    CAPTURE(shown);
    // A path of plain letters needs no isolation.
    const plat::String opening = u"Cannot open file \"";
    CHECK(shown.rfind(opening, 0) == 0);
    CHECK(shown.find(Fsi) == plat::String::npos);
    const plat::String nameEnd = plat::String(u"contract-no-such-file.txt") + u"\". ";
    CHECK(shown.find(nameEnd) != plat::String::npos);
    CHECK(shown.back() == u'.');
}
