// The edit box: a text set from code that is already there is left alone
// (the caret stays where the user left it), a new one shows from its first
// character; typed text goes in at the caret; a paste ends at its first line
// break.
#include "contract/fixture.h"

#include <doctest/doctest.h>

using contract::Key;

namespace {

// Puts text into a narrow edit box from code, by typing and by pasting, and checks the text, the
// caret and the first character shown. The tests set a starting text, place the caret with Home or
// End, act, let the window settle and then compare. The box is 60 wide so that a text of 60 digits
// has to scroll, which makes a lost or kept scroll position visible.
struct EditFixture : contract::WindowFixture {
    EditFixture() { edit->setBounds(plat::Rect{10, 10, 60, 21}); }
    plat::Edit *edit = new plat::Edit(&form);
};

} // namespace

TEST_CASE_FIXTURE(EditFixture, "edit box: a text from code, unchanged or new")
{
    const plat::String longNumber(60, u'7');
    struct Row {
        const char *what;
        plat::String before;
        plat::String set;
        bool caretStays;
    };
    // Whether the caret stays depends on the content and not on the length: "54321" is as long as
    // "12345" but still counts as new and sends the caret from 5 to 0.
    const Row rows[] = {
        {"the same short text: left alone", u"12345", u"12345", true},
        {"the same long text: left alone", longNumber, longNumber, true},
        {"a new short text", u"12345", u"54321", false},
        {"a new long text shows from its start", longNumber, longNumber + u"8", false},
        {"a shorter text", u"12345", u"1", false},
        {"emptied", u"12345", u"", false},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        edit->setText(row.before);
        // End moves the caret away from the start and scrolls a long text, so that a text left
        // alone can be told from one set anew, which goes back to 0.
        contract::press(*edit, Key::End);
        contract::settle();
        const int caretBefore = contract::caret(*edit);
        const int firstBefore = contract::firstShownChar(*edit);
        CHECK(caretBefore == int(row.before.size()));
        edit->setText(row.set);
        contract::settle();
        CHECK(edit->text() == row.set);
        if (row.caretStays) {
            CHECK(contract::caret(*edit) == caretBefore);
            CHECK(contract::firstShownChar(*edit) == firstBefore);
        } else {
            CHECK(contract::caret(*edit) == 0);
            CHECK(contract::firstShownChar(*edit) == 0);
        }
    }
    // A long text at its end does not show its start: the rows above
    // would prove nothing without it.
    edit->setText(longNumber);
    contract::press(*edit, Key::End);
    CHECK(contract::firstShownChar(*edit) > 0);
}

TEST_CASE_FIXTURE(EditFixture, "edit box: typed and pasted text")
{
    const char16_t nel = 0x85;
    const char16_t lineSeparator = 0x2028;
    const char16_t paragraphSeparator = 0x2029;
    struct Row {
        const char *what;
        plat::String before;
        bool paste;
        plat::String input;
        plat::String after;
        // The caret at the start of the text before, instead of its end.
        bool atStart = false;
    };
    // Only the pasted part is cut at its line break, not what stands after the caret: "12\n99"
    // pasted before "34" gives "1234", losing 99 but keeping 34. The DEL rows split their literals
    // because a hex escape takes in every hex digit that follows, so \x7f2 would be one character.
    const Row rows[] = {
        {"typed digits", u"", false, u"42", u"42"},
        {"typed after the text", u"1", false, u"-7", u"1-7"},
        {"a plain paste", u"", true, u"123", u"123"},
        {"a paste after the text", u"9", true, u"88", u"988"},
        {"ends at LF", u"", true, u"12\n34", u"12"},
        {"ends at CR", u"", true, u"12\r34", u"12"},
        {"ends at CR LF", u"", true, u"12\r\n34", u"12"},
        {"ends at NEL", u"", true, plat::String(u"12") + nel + u"34", u"12"},
        {"ends at the line separator", u"", true, plat::String(u"12") + lineSeparator + u"34",
         u"12"},
        {"ends at the paragraph separator", u"", true,
         plat::String(u"12") + paragraphSeparator + u"34", u"12"},
        {"a paste that is only a line break", u"5", true, u"\n", u"5"},
        {"a tab is not a line break", u"", true, u"1\t2", u"1\t2"},
        {"DEL is not a line break", u"", true,
         u"1\x7f"
         u"2",
         u"1\x7f"
         u"2"},
        {"typed before the text", u"34", false, u"12", u"1234", true},
        {"a paste before the text keeps what follows", u"34", true, u"12\n99", u"1234", true},
        {"a paste into the same digits keeps them all", u"11", true, u"1\r1", u"111", true},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        edit->setText(row.before);
        // The caret is placed by key because setText alone does not settle it: a new text puts it
        // at the start, an unchanged one leaves it where it was.
        contract::press(*edit, row.atStart ? Key::Home : Key::End);
        if (row.paste)
            contract::paste(*edit, row.input);
        else
            contract::type(*edit, row.input);
        contract::settle();
        CHECK(edit->text() == row.after);
    }
}

TEST_CASE_FIXTURE(EditFixture, "edit box: a paste the box cannot hold is refused whole")
{
    // At most 50 000 characters after a paste; past that nothing goes in and
    // a box says why, with both lengths.
    const plat::String nbsp = u"\u00A0";
    struct Row {
        const char *what;
        plat::String before;
        plat::String pasted;
        plat::String after;
        plat::String message; // empty: no box
    };
    // The bound applies to the text as it would be after the paste: 2 characters and 1000000 more
    // make the 1 000 002 of the first message, and 1 with 50000 makes 50 001. The cut at the line
    // break comes before the count, so the last row adds just 2 characters and fits, however long
    // the rest is.
    const Row rows[] = {
        {"a megabyte", u"12", plat::String(1000000, u'7'), u"12",
         u"Vkládaný text se do pole nevejde: pole pojme nejvýše 50" + nbsp
             + u"000 znaků, s ním by jich mělo 1" + nbsp + u"000" + nbsp
             + u"002. Nic nebylo vloženo."},
        {"one over the bound", u"1", plat::String(50000, u'0'), u"1",
         u"Vkládaný text se do pole nevejde: pole pojme nejvýše 50" + nbsp
             + u"000 znaků, s ním by jich mělo 50" + nbsp + u"001. Nic nebylo vloženo."},
        {"exactly the bound", u"", plat::String(50000, u'0'), plat::String(50000, u'0'), u""},
        {"a long paste whose first line fits", u"", u"42\n" + plat::String(1000000, u'9'), u"42",
         u""},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        edit->setText(row.before);
        contract::press(*edit, Key::End);
        // Only the paste runs inside the call, so the boxes collected belong to it and not to
        // setting up the row.
        const auto boxes = contract::errorBoxesDuring([&] { contract::paste(*edit, row.pasted); });
        contract::settle();
        // For a refused paste this is the text from before, unchanged: nothing is cut to fit.
        CHECK(edit->text() == row.after);
        if (row.message.empty()) {
            CHECK(boxes.empty());
        } else {
            REQUIRE(boxes.size() == 1);
            CHECK(boxes[0].title == plat::Application::title());
            // Searched for and not compared whole, because the copied text also holds the title
            // and the lines around the message.
            CHECK(boxes[0].copied.find(row.message) != plat::String::npos);
        }
    }
}
