// The auto-sized label. Without word wrap it is one line as wide as its
// caption. With word wrap it keeps its width, widened to the widest word that
// would not fit, breaks the caption at spaces and grows downwards. Breaking
// at a space takes that one space away and nothing else: the lines joined by
// single spaces give the caption back, leading, trailing and doubled spaces
// included. Each line holds as many words as fit: one more word would make
// it wider than the label.
//
// The oracle below states these properties of the lines the port gives,
// measured with the port's own window font; it does not wrap anything itself.
#include "contract/fixture.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int LineHeight = 13;

plat::String joinedBySpaces(const plat::StringList &lines)
{
    plat::String text;
    for (std::size_t n = 0; n < lines.size(); ++n)
        text += (n ? u" " : u"") + lines[n];
    return text;
}

int widestWord(const plat::String &caption)
{
    int widest = 0;
    for (const plat::String &word : plat::splitAt(caption, u" "))
        widest = std::max(widest, contract::windowTextWidth(word));
    return widest;
}

// The first word of a line: up to its first space (an empty word when it
// starts with one).
plat::String firstWord(const plat::String &line)
{
    return line.substr(0, line.find(u' '));
}

struct Wrap {
    const char *what;
    plat::String caption;
    int width;
};

void checkWrapped(plat::Label &label, const Wrap &row)
{
    INFO(std::string(row.what));
    // An auto-sized label takes a width only while it wraps.
    label.setWordWrap(true);
    label.setCaption(u"-");
    label.resize(row.width, LineHeight);
    label.setCaption(row.caption);
    contract::settle();
    const plat::StringList lines = label.lines();
    CAPTURE(lines);
    REQUIRE_FALSE(lines.empty());
    const int width = std::max(row.width, widestWord(row.caption));
    CHECK(label.width() == width);
    CHECK(label.height() == LineHeight * int(lines.size()));
    CHECK(joinedBySpaces(lines) == row.caption);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        CAPTURE(n);
        const bool oneWord = lines[n].find(u' ') == plat::String::npos;
        if (!oneWord)
            CHECK(contract::windowTextWidth(lines[n]) <= width);
        if (n + 1 < lines.size())
            CHECK(contract::windowTextWidth(lines[n] + u' ' + firstWord(lines[n + 1])) > width);
    }
}

struct LabelFixture : contract::WindowFixture {
    LabelFixture() { label->setBounds(plat::Rect{10, 10, 31, LineHeight}); }
    plat::Label *label = new plat::Label(&form);
};

} // namespace

TEST_CASE_FIXTURE(LabelFixture, "label: without word wrap one line as wide as the caption")
{
    const plat::String rows[] = {u"Label1", u"Dimenzování statického pole:", u" two  spaces ", u""};
    for (const plat::String &caption : rows) {
        CAPTURE(caption);
        label->setCaption(caption);
        contract::settle();
        CHECK(label->lines() == plat::StringList{caption});
        CHECK(label->width() == contract::windowTextWidth(caption));
        CHECK(label->height() == LineHeight);
    }
}

TEST_CASE_FIXTURE(LabelFixture,
                  "label: word wrap keeps the width, widens to the widest word, grows down")
{
    const Wrap rows[] = {
        {"two words at the design width, one a line", u"Počátek index", 31},
        {"another caption of the window", u"Konec index", 31},
        {"fits on one line", u"ab", 200},
        {"one long word widens the label", u"Dimenzování", 31},
        {"several words on a wider label", u"a bb ccc dddd eeeee ffffff ggggggg", 60},
        {"a long word among short ones", u"a b Dimenzování c d", 40},
        {"empty", u"", 31},
    };
    for (const Wrap &row : rows)
        checkWrapped(*label, row);
}

TEST_CASE_FIXTURE(LabelFixture, "label: spaces at the start, the end and doubled are kept")
{
    const Wrap rows[] = {
        {"a leading space", u" index", 200},
        {"a trailing space", u"index ", 200},
        {"a leading space where words break", u" Počátek index", 31},
        {"doubled spaces on one line", u"a  b", 200},
        {"doubled spaces where words break", u"Počátek  index", 31},
        {"tripled spaces where words break", u"Počátek   index", 31},
        {"only spaces", u"   ", 31},
    };
    for (const Wrap &row : rows)
        checkWrapped(*label, row);
}

// Label4 names Memo1 for a screen reader: the memo is read by the label's
// caption, whichever comes first and however often the caption changes.
TEST_CASE_FIXTURE(LabelFixture, "label: the control it names is read by its caption")
{
    auto *memo = new plat::Memo(&form);
    memo->setBounds(plat::Rect{10, 40, 200, 80});
    auto *edit = new plat::Edit(&form);
    edit->setBounds(plat::Rect{10, 130, 60, 21});
    auto *other = new plat::Label(&form);
    other->setBounds(plat::Rect{10, 160, 31, LineHeight});

    struct Row {
        const char *what;
        std::function<void()> act;
        plat::String memoName;
        plat::String editName;
    };
    const Row rows[] = {
        {"a caption, then the control it names",
         [&] {
             label->setCaption(u"Aktuální fragment programu:");
             label->setFocusControl(memo);
         },
         u"Aktuální fragment programu:", u""},
        {"a new caption", [&] { label->setCaption(u"Nápověda:"); }, u"Nápověda:", u""},
        {"the caption back", [&] { label->setCaption(u"Aktuální fragment programu:"); },
         u"Aktuální fragment programu:", u""},
        {"the same caption again", [&] { label->setCaption(u"Aktuální fragment programu:"); },
         u"Aktuální fragment programu:", u""},
        {"another label names another control first, then gets its caption",
         [&] {
             other->setFocusControl(edit);
             other->setCaption(u"Vstupní data");
         },
         u"Aktuální fragment programu:", u"Vstupní data"},
        {"each follows its own label", [&] { label->setCaption(u"Nápověda:"); }, u"Nápověda:",
         u"Vstupní data"},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        row.act();
        contract::settle();
        CHECK(contract::accessibleName(*memo) == row.memoName);
        CHECK(contract::accessibleName(*edit) == row.editName);
    }
}
