// The Win32 controls against the rules the lesson relies on: the track
// bar's ignoring, clamping and change events (also nested, also from the
// native control's own notifications), the memo's lines, the edit box and
// the label's word wrap. Runs under Wine in an X server of its own.
#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/strtoint.h"
#include "platform/trackbar.h"
#include "platform/win32/win32.h"

#include "support/doctest_text.h"

#include <commctrl.h>
#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One application for the whole program, as in the real one.
plat::Application &application()
{
    static int argc = 1;
    static char name[] = "tst_win32controls";
    static char *argv[] = {name, nullptr};
    static plat::Application app(argc, argv);
    return app;
}

struct WindowFixture {
    WindowFixture() { application(); }
    plat::Form form;
};

// What the native control shows, which must agree with the public values.
struct Native {
    int min, max, position;
    friend bool operator==(const Native &, const Native &) = default;
};

Native native(const plat::TrackBar &bar)
{
    HWND window = bar.impl()->hwnd;
    return Native{static_cast<int>(SendMessageW(window, TBM_GETRANGEMIN, 0, 0)),
                  static_cast<int>(SendMessageW(window, TBM_GETRANGEMAX, 0, 0)),
                  static_cast<int>(SendMessageW(window, TBM_GETPOS, 0, 0))};
}

} // namespace

namespace doctest {
template <>
struct StringMaker<Native> {
    static String convert(const Native &n)
    {
        std::string text = std::to_string(n.min);
        text += "..";
        text += std::to_string(n.max);
        text += " at ";
        text += std::to_string(n.position);
        return text.c_str();
    }
};
} // namespace doctest

TEST_CASE_FIXTURE(WindowFixture, "track bar: defaults, ignored limits, clamping, change events")
{
    auto *bar = new plat::TrackBar(&form);
    std::vector<Native> events; // what the handler saw, each time it ran
    bar->onChange = [&](plat::Component *) {
        events.push_back(Native{bar->Min(), bar->Max(), bar->Position()});
    };
    CHECK(Native{bar->Min(), bar->Max(), bar->Position()} == Native{0, 10, 0});
    CHECK(native(*bar) == Native{0, 10, 0});

    struct Step {
        const char *what;
        void (plat::TrackBar::*set)(int);
        int value;
        Native after;
        bool fires;
    };
    const Step steps[] = {
        {"minimum above the maximum: ignored", &plat::TrackBar::setMin, 11, {0, 10, 0}, false},
        {"maximum below the minimum: ignored", &plat::TrackBar::setMax, -1, {0, 10, 0}, false},
        {"position moves", &plat::TrackBar::setPosition, 5, {0, 10, 5}, true},
        {"same position: no event", &plat::TrackBar::setPosition, 5, {0, 10, 5}, false},
        {"position above the maximum: clamped",
         &plat::TrackBar::setPosition,
         99,
         {0, 10, 10},
         true},
        {"minimum above the position drags it up", &plat::TrackBar::setMin, 7, {7, 10, 10}, false},
        {"position below the minimum: clamped", &plat::TrackBar::setPosition, 0, {7, 10, 7}, true},
        {"maximum down to the minimum", &plat::TrackBar::setMax, 7, {7, 7, 7}, false},
        {"minimum above a maximum of 7: ignored", &plat::TrackBar::setMin, 8, {7, 7, 7}, false},
        {"maximum up again: position stays", &plat::TrackBar::setMax, 10, {7, 10, 7}, false},
        {"minimum up to 9 moves the position, event sees the new minimum",
         &plat::TrackBar::setMin,
         9,
         {9, 10, 9},
         true},
    };
    for (const Step &step : steps) {
        CAPTURE(step.what);
        events.clear();
        (bar->*step.set)(step.value);
        CHECK(Native{bar->Min(), bar->Max(), bar->Position()} == step.after);
        CHECK(native(*bar) == step.after);
        if (step.fires) {
            REQUIRE(events.size() == 1);
            CHECK(events.front() == step.after);
        } else {
            CHECK(events.empty());
        }
    }
}

TEST_CASE_FIXTURE(WindowFixture, "track bar: the upper bar's change runs inside the lower's")
{
    auto *lower = new plat::TrackBar(&form);
    auto *upper = new plat::TrackBar(&form);
    std::vector<std::string> order;
    upper->onChange = [&](plat::Component *) {
        std::string entry = "upper ";
        entry += std::to_string(upper->Position());
        order.push_back(entry);
    };
    lower->onChange = [&](plat::Component *) {
        order.push_back("lower begins");
        upper->setMin(lower->Position());
        order.push_back("lower ends");
    };
    upper->setPosition(5);
    order.clear();

    lower->setPosition(7); // above U = 5: the upper bar follows, nested
    CHECK(order == std::vector<std::string>{"lower begins", "upper 7", "lower ends"});
    order.clear();
    lower->setPosition(3); // below U: only the upper bar's scale changes
    CHECK(order == std::vector<std::string>{"lower begins", "lower ends"});
    CHECK(upper->Position() == 7);
    CHECK(native(*upper) == Native{3, 10, 7});
}

TEST_CASE_FIXTURE(WindowFixture, "track bar: every notification of the native control fires")
{
    auto *bar = new plat::TrackBar(&form);
    int fired = 0;
    bar->onChange = [&](plat::Component *) { ++fired; };
    HWND window = bar->impl()->hwnd;

    // The end of a drag or key press, the position unchanged.
    SendMessageW(GetParent(window), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(window));
    CHECK(fired == 1);
    CHECK(bar->Position() == 0);

    // The keys: an arrow moves by 1, a page by 2, each with its event.
    struct Key {
        WPARAM key;
        int position;
    };
    for (const Key key : {Key{VK_RIGHT, 1}, Key{VK_NEXT, 3}, Key{VK_LEFT, 2}, Key{VK_END, 10}}) {
        CAPTURE(key.key);
        const int before = fired;
        SendMessageW(window, WM_KEYDOWN, key.key, 0);
        CHECK(bar->Position() == key.position);
        CHECK(fired > before);
    }
    // The user cannot leave the range.
    SendMessageW(window, WM_KEYDOWN, VK_RIGHT, 0);
    CHECK(bar->Position() == 10);
}

TEST_CASE_FIXTURE(WindowFixture, "memo: lines replaced and appended")
{
    auto *memo = new plat::Memo(&form);
    CHECK(memo->lines().empty());
    memo->addLine(u"var");
    CHECK(memo->lines() == plat::StringList{u"var"});
    memo->addLine(u"  Pole:array[0..10] of integer;");
    CHECK(memo->lines() == plat::StringList{u"var", u"  Pole:array[0..10] of integer;"});
    memo->setLines({u"a", u"", u"č"});
    CHECK(memo->lines() == plat::StringList{u"a", u"", u"č"});
    memo->setVerticalScrollBar(true);
    CHECK(memo->lines() == plat::StringList{u"a", u"", u"č"});
    CHECK((GetWindowLongW(memo->impl()->hwnd, GWL_STYLE) & WS_VSCROLL) != 0);
    memo->setLines({});
    CHECK(memo->lines().empty());
    // More than the 32 767 characters an edit control holds by default.
    const std::u16string longLine(100000, u'x');
    memo->setLines({longLine});
    CHECK(memo->lines() == plat::StringList{longLine});
}

TEST_CASE_FIXTURE(WindowFixture, "memo: a listing shown over another keeps the text exact")
{
    struct Case {
        const char *name;
        plat::StringList before;
        plat::StringList after;
    };
    const Case cases[] = {
        {"empty memo", {}, {u"var", u"a", u"b"}},
        {"the same lines", {u"var", u"a", u"b"}, {u"var", u"a", u"b"}},
        {"fewer lines", {u"var", u"a", u"b", u"c"}, {u"var", u"a"}},
        {"more lines", {u"var", u"a"}, {u"var", u"a", u"b", u"c"}},
        {"one line differs", {u"var", u"a", u"b"}, {u"var", u"x", u"b"}},
        {"first line differs", {u"help", u"a", u"b"}, {u"var", u"a", u"b"}},
        {"an empty line", {u"var", u"", u"b"}, {u"var", u"", u"", u"b"}},
        {"to nothing", {u"var", u"a"}, {}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        auto *memo = new plat::Memo(&form);
        memo->setLines(c.before);
        SendMessageW(memo->impl()->hwnd, EM_SETSEL, 2, 2);
        memo->showLines(c.after);
        CHECK(memo->lines() == c.after);
        DWORD from = 99, to = 99;
        SendMessageW(memo->impl()->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                     reinterpret_cast<LPARAM>(&to));
        if (c.before != c.after) {
            CHECK(from == 0);
            CHECK(to == 0);
        }
    }
}

// Keys as the system delivers them to the focused button: the key-down
// message with its repeat bit (set while a key is held), the character, the
// key-up.
namespace {

// Runs the window's messages until the memo stops putting text into its
// box by itself (or a minute has gone, which fails the caller's checks).
void settleMemo(const plat::Memo &memo)
{
    const DWORD start = GetTickCount();
    while (plat::win32::memoFilling(memo) && GetTickCount() - start < 60000) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::u16string clipboardText(HWND owner)
{
    std::u16string text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const char16_t *>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The text with every line break of any kind taken out.
std::u16string withoutBreaks(std::u16string text)
{
    std::erase(text, u'\r');
    std::erase(text, u'\n');
    return text;
}

} // namespace

// A long text goes into the box only as far as the learner reads, so the
// memo is idle once the start is in; its lines and what Ctrl+C copies are
// the whole text all the same, and what the learner does to the part in
// the box keeps or drops the rest as it would in a full box.
TEST_CASE_FIXTURE(WindowFixture, "memo: a long text is in the box as far as it is read")
{
    std::u16string line;
    while (line.size() < 300000)
        line += u"Počáteční index pole ";
    const plat::StringList lines{line, u"konec"};
    const std::u16string copiedWhole = line + u"\r\nkonec";
    enum class Then { Nothing, ScrollToBottom, TypeAtStart, SelectAllDelete, SelectAllCut };
    struct Row {
        const char *what;
        Then then;
        // What the memo holds afterwards, line breaks left out; and what
        // Ctrl+A, Ctrl+C copies then (empty: nothing to copy).
        std::u16string held;
        std::u16string copied;
    };
    const Row rows[] = {
        {"nothing", Then::Nothing, line + u"konec", copiedWhole},
        {"scrolled to the bottom", Then::ScrollToBottom, line + u"konec", copiedWhole},
        {"a letter typed at the start", Then::TypeAtStart, u"X" + line + u"konec",
         u"X" + line + u"konec"},
        {"all selected and deleted", Then::SelectAllDelete, u"", u""},
        {"all selected and cut", Then::SelectAllCut, u"", u""},
    };
    for (const Row &row : rows) {
        INFO(row.what);
        auto *memo = new plat::Memo(&form);
        memo->setBounds({8, 109, 281, 132});
        HWND window = memo->impl()->hwnd;
        memo->setLines(lines);
        settleMemo(*memo);
        CHECK_FALSE(plat::win32::memoFilling(*memo));
        CHECK_FALSE(plat::win32::memoHoldsAll(*memo));
        const int heldBefore = GetWindowTextLengthW(window);
        CHECK(heldBefore < 100000);
        switch (row.then) {
        case Then::Nothing:
            break;
        case Then::ScrollToBottom:
            SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
            settleMemo(*memo);
            CHECK(GetWindowTextLengthW(window) > heldBefore);
            CHECK_FALSE(plat::win32::memoFilling(*memo));
            break;
        case Then::TypeAtStart:
            SendMessageW(window, EM_SETSEL, 0, 0);
            SendMessageW(window, WM_CHAR, u'X', 1);
            break;
        case Then::SelectAllDelete:
            SendMessageW(window, EM_SETSEL, 0, -1);
            SendMessageW(window, WM_KEYDOWN, VK_DELETE, 1);
            break;
        case Then::SelectAllCut:
            SendMessageW(window, EM_SETSEL, 0, -1);
            SendMessageW(window, WM_CUT, 0, 0);
            CHECK(clipboardText(window) == copiedWhole);
            break;
        }
        // Reading on to the end takes nothing back that was deleted.
        SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
        settleMemo(*memo);
        std::u16string held;
        for (const std::u16string &l : memo->lines())
            held += l;
        CHECK(held == row.held);
        REQUIRE(plat::win32::copyToClipboard(window, u"-"));
        SendMessageW(window, EM_SETSEL, 0, -1);
        SendMessageW(window, WM_COPY, 0, 0);
        const std::u16string copied = clipboardText(window);
        if (row.then == Then::TypeAtStart)
            CHECK(withoutBreaks(copied) == row.copied);
        else
            CHECK(copied == (row.copied.empty() ? u"-" : row.copied));
        delete memo;
    }
}

TEST_CASE_FIXTURE(WindowFixture, "button: Enter and Space press it, a held Enter only once")
{
    auto *button = new plat::Button(&form);
    button->setBounds({10, 10, 80, 25});
    int pressed = 0;
    button->onClick = [&](plat::Component *) { ++pressed; };
    HWND window = button->impl()->hwnd;
    SetFocus(window);
    const LPARAM first = 1;
    const LPARAM held = first | (LPARAM(1) << 30);
    const LPARAM up = first | (LPARAM(1) << 30) | (LPARAM(1) << 31);
    const auto key = [&](UINT message, WPARAM code, LPARAM bits) {
        SendMessageW(window, message, code, bits);
    };
    struct Row {
        const char *name;
        std::vector<std::tuple<UINT, WPARAM, LPARAM>> keys;
        int presses;
    };
    const std::vector<Row> rows = {
        {"Enter",
         {{WM_KEYDOWN, VK_RETURN, first}, {WM_CHAR, VK_RETURN, first}, {WM_KEYUP, VK_RETURN, up}},
         1},
        {"Enter held down",
         {{WM_KEYDOWN, VK_RETURN, first},
          {WM_CHAR, VK_RETURN, first},
          {WM_KEYDOWN, VK_RETURN, held},
          {WM_CHAR, VK_RETURN, held},
          {WM_KEYDOWN, VK_RETURN, held},
          {WM_KEYUP, VK_RETURN, up}},
         1},
        {"Enter twice",
         {{WM_KEYDOWN, VK_RETURN, first},
          {WM_KEYUP, VK_RETURN, up},
          {WM_KEYDOWN, VK_RETURN, first},
          {WM_KEYUP, VK_RETURN, up}},
         2},
        {"Space",
         {{WM_KEYDOWN, VK_SPACE, first}, {WM_CHAR, u' ', first}, {WM_KEYUP, VK_SPACE, up}},
         1},
        {"a letter", {{WM_KEYDOWN, 'A', first}, {WM_CHAR, u'a', first}, {WM_KEYUP, 'A', up}}, 0},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        pressed = 0;
        for (const auto &[message, code, bits] : row.keys)
            key(message, code, bits);
        CHECK(pressed == row.presses);
    }
}

TEST_CASE_FIXTURE(WindowFixture, "edit box: text, read-only, colour")
{
    auto *edit = new plat::Edit(&form);
    edit->setText(u"123");
    CHECK(edit->text() == u"123");
    edit->setText(u"123");
    CHECK(edit->text() == u"123");
    const std::u16string pasted = std::u16string(40000, u'0') + u"42x";
    edit->setText(pasted);
    CHECK(edit->text() == pasted);
    CHECK_FALSE(edit->readOnly());
    edit->setReadOnly(true);
    CHECK(edit->readOnly());
    edit->setColor(plat::rgb(255, 255, 205));
    CHECK(edit->color() == plat::rgb(255, 255, 205));
}

// What is pasted stays whole (no cut at any length) and ends at its first
// line break, whichever; the parsing rule then sees exactly what the box
// holds.
TEST_CASE_FIXTURE(WindowFixture, "edit box: a paste is whole up to its first line break")
{
    const std::u16string zeros(32765, u'0');
    struct Row {
        const char *name;
        std::u16string before;
        int cursor;
        std::u16string pasted;
        std::u16string held;
        std::optional<int> value;
    };
    const Row rows[] = {
        {"32 765 zeros and 42x", u"", 0, zeros + u"42x", zeros + u"42x", std::nullopt},
        {"40 000 zeros and 42", u"", 0, std::u16string(40000, u'0') + u"42",
         std::u16string(40000, u'0') + u"42", 42},
        {"17 with its line end", u"", 0, u"17\n", u"17", 17},
        {"CR LF and a second line", u"", 0, u"17\r\n18", u"17", 17},
        {"a lone CR", u"", 0, u"17\r18", u"17", 17},
        {"line separator", u"", 0, u"4\u20285", u"4", 4},
        {"next line", u"", 0, u"6\u00857", u"6", 6},
        {"into the middle", u"12", 1, u"3\n9", u"132", 132},
        {"line break first", u"5", 1, u"\n7", u"5", 5},
    };
    auto *edit = new plat::Edit(&form);
    HWND window = edit->impl()->hwnd;
    for (const Row &row : rows) {
        INFO(row.name);
        edit->setText(row.before);
        SendMessageW(window, EM_SETSEL, row.cursor, row.cursor);
        REQUIRE(plat::win32::copyToClipboard(window, row.pasted));
        SendMessageW(window, WM_PASTE, 0, 0);
        CHECK(edit->text() == row.held);
        CHECK(plat::tryStrToInt(edit->text()) == row.value);
    }

    // A read-only box takes no paste.
    edit->setText(u"1");
    edit->setReadOnly(true);
    REQUIRE(plat::win32::copyToClipboard(window, u"2"));
    SendMessageW(window, WM_PASTE, 0, 0);
    CHECK(edit->text() == u"1");
}

TEST_CASE_FIXTURE(WindowFixture, "label: word wrap keeps the width and breaks at spaces")
{
    auto *label = new plat::Label(&form);
    label->setCaption(u"Label2");
    label->setBounds(plat::Rect{56, 112, 31, 13});
    label->setWordWrap(true);
    label->setCaption(u"Počátek index");
    CHECK(label->lines() == plat::StringList{u"Počátek", u"index"});
    CHECK(label->height() == 2 * 13);
    // The width grew to the wider word, no further.
    CHECK(label->width() > 31);
    label->setWordWrap(false);
    CHECK(label->lines() == plat::StringList{u"Počátek index"});
    CHECK(label->height() == 13);
}
