// The window: its caption and client size as set, the first focus at its
// first showing, and Tab along its tab order.
#include "contract/fixture.h"

#include "platform/groupbox.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

// Sets a property or presses a key on a live plat::Form, lets it settle, and reads the result back
// through the form's or the buttons' own getters. The caption and size cases go through all their
// rows on the fixture's one form, so each value has to replace the one before it. The focus cases
// build a new window for each row, because a form has its first showing only once. In those the
// order is fixed: make the controls, hand over the tab order, show, settle, press, then look for
// the focused button by its letter.
TEST_CASE_FIXTURE(contract::WindowFixture, "form: the caption reads back as set")
{
    const plat::String captions[] = {u"Statické pole", u"", u"Pole[1..10] – čtení, zápis",
                                     plat::String(300, u'ž')};
    for (const plat::String &caption : captions) {
        INFO(plat::toUtf8(caption));
        form.setCaption(caption);
        contract::settle();
        CHECK(form.caption() == caption);
    }
}

TEST_CASE_FIXTURE(contract::WindowFixture, "form: the client size is the size asked for")
{
    // Each size is set over the one before: both sides shrink, both grow, then 640x480 to 500x700
    // narrows and heightens at once, so neither side can pass by keeping its old value.
    const plat::Size sizes[] = {{800, 600}, {321, 123}, {640, 480}, {500, 700}};
    for (const plat::Size &size : sizes) {
        INFO(size);
        form.setClientSize(size.width, size.height);
        contract::settle();
        CHECK(plat::Size{form.width(), form.height()} == size);
        // A frame, where the window has one, only adds to it.
        CHECK(form.outerWidth() >= size.width);
        CHECK(form.outerHeight() >= size.height);
    }
}

namespace {

// A window with five buttons A..E, of which B is hidden and D disabled,
// with the tab order given by letters.
struct TabWindow {
    // The letters are turned into indexes without a check, 'A' being 0 and 'E' 4, so the order may
    // hold only A to E. It may leave some out, as "DBE" does.
    explicit TabWindow(const std::string &order)
    {
        form.setBounds(plat::Rect{100, 100, 400, 100});
        for (int n = 0; n < 5; ++n) {
            auto *button = new plat::Button(&form);
            // Buttons 60 wide at a step of 70 leave gaps of 10: A starts at 10, E at 290 and ends
            // at 350, inside the width of 400.
            button->setBounds(plat::Rect{10 + 70 * n, 10, 60, 25});
            button->setCaption(plat::String(1, char16_t(u'A' + n)));
            buttons.push_back(button);
        }
        // B and D still go into the list when the order names them, so the form itself has to pass
        // over them.
        buttons[1]->setVisible(false);
        buttons[3]->setEnabled(false);
        std::vector<plat::Control *> list;
        for (const char c : order)
            list.push_back(buttons[static_cast<std::size_t>(c - 'A')]);
        form.setTabOrder(list);
    }
    // The letter of the button with the focus, or '-'.
    char focused() const
    {
        for (std::size_t n = 0; n < buttons.size(); ++n)
            if (buttons[n]->focused())
                return static_cast<char>('A' + n);
        // No row expects '-', so a window where no button has the focus fails the check.
        return '-';
    }
    plat::Form form;
    std::vector<plat::Button *> buttons;
};

} // namespace

TEST_CASE("form: at its first showing the focus goes to the first control that takes it")
{
    struct Row {
        const char *order;
        char first;
    };
    // B is hidden and D disabled: neither takes the focus.
    const Row rows[] = {{"ABCDE", 'A'}, {"BDCAE", 'C'}, {"EDCBA", 'E'}, {"DBE", 'E'}};
    for (const Row &row : rows) {
        INFO(std::string(row.order));
        TabWindow window(row.order);
        window.form.show();
        contract::settle();
        CHECK(window.focused() == row.first);
    }
}

namespace {

struct TabRow {
    const char *order;
    char from;
    contract::Key key;
    char to;
};

// The key is pressed on the row's own starting button, whichever one the first showing chose, so a
// row can begin anywhere in the order. `from` must be a button that can take the focus, so not B
// or D.
void checkTabRows(const std::vector<TabRow> &rows)
{
    for (const TabRow &row : rows) {
        INFO(std::string(row.order) << ": from " << std::string(1, row.from)
                                    << (row.key == contract::Key::Tab ? ", Tab" : ", Shift+Tab"));
        TabWindow window(row.order);
        window.form.show();
        contract::settle();
        contract::press(*window.buttons[static_cast<std::size_t>(row.from - 'A')], row.key);
        CHECK(window.focused() == row.to);
    }
}

} // namespace

// B is hidden and D disabled in every row.
TEST_CASE("form: Tab and Shift+Tab follow the tab order past what takes no focus")
{
    // In "ECDBA", Tab from C has to pass both D and B in one step to reach A.
    checkTabRows({
        {"ABCDE", 'A', contract::Key::Tab, 'C'},
        {"ABCDE", 'C', contract::Key::Tab, 'E'},
        {"ABCDE", 'C', contract::Key::ShiftTab, 'A'},
        {"ECDBA", 'E', contract::Key::Tab, 'C'},
        {"ECDBA", 'C', contract::Key::Tab, 'A'},
        {"ECDBA", 'A', contract::Key::ShiftTab, 'C'},
    });
}

TEST_CASE("form: Tab goes round at either end of the tab order")
{
    // The last row tells the tab order from the order made: A was made first but stands last in
    // "ECDBA", so Tab from it goes round to E.
    checkTabRows({
        {"ABCDE", 'E', contract::Key::Tab, 'A'},
        {"ABCDE", 'A', contract::Key::ShiftTab, 'E'},
        {"ECDBA", 'A', contract::Key::Tab, 'E'},
    });
}

namespace {

// A window holding, in the order made: buttons A and C, a group box G with
// buttons P and Q, and a button Z; the tab order given by letters names
// some of them. Each row may hide or disable the group box.
struct GroupedTabWindow {
    // The order of the add() calls matters: controls the tab order leaves out follow in the order
    // made, and the expected letters rest on that. The order may name only A, C, G, P, Q and Z,
    // since named() gives a null pointer for other letters.
    GroupedTabWindow(const std::string &order, bool groupShown, bool groupEnabled)
    {
        form.setBounds(plat::Rect{100, 100, 400, 200});
        add('A', &form, plat::Rect{10, 10, 60, 25});
        add('C', &form, plat::Rect{80, 10, 60, 25});
        group = new plat::GroupBox(&form);
        group->setBounds(plat::Rect{10, 50, 200, 80});
        // Only the box is hidden or disabled. P and Q keep their own switches on, so a row that
        // skips them shows that the box's state counts for what it holds.
        group->setVisible(groupShown);
        group->setEnabled(groupEnabled);
        add('P', group, plat::Rect{10, 20, 60, 25});
        add('Q', group, plat::Rect{80, 20, 60, 25});
        add('Z', &form, plat::Rect{250, 10, 60, 25});
        std::vector<plat::Control *> list;
        // The cast gives the conditional one type, since a GroupBox pointer and a Button pointer
        // do not convert to each other.
        for (const char c : order)
            list.push_back(c == 'G' ? static_cast<plat::Control *>(group) : named(c));
        form.setTabOrder(list);
    }
    void add(char letter, plat::Container *parent, const plat::Rect &place)
    {
        auto *button = new plat::Button(parent);
        button->setBounds(place);
        button->setCaption(plat::String(1, char16_t(letter)));
        buttons.emplace_back(letter, button);
    }
    plat::Button *named(char letter) const
    {
        for (const auto &[name, button] : buttons)
            if (name == letter)
                return button;
        return nullptr;
    }
    char focused() const
    {
        for (const auto &[name, button] : buttons)
            if (button->focused())
                return name;
        return '-';
    }
    plat::Form form;
    plat::GroupBox *group = nullptr;
    // Plain pointers, looked up by letter. focused() calls through them, so an entry must go
    // before its button is destroyed.
    std::vector<std::pair<char, plat::Button *>> buttons;
};

} // namespace

// The order made is A C P Q Z, the group box G holding P and Q.
TEST_CASE("form: a group box in the tab order stands for its controls, the unlisted come last")
{
    struct Row {
        const char *order;
        bool groupShown;
        bool groupEnabled;
        char from;
        contract::Key key;
        char to;
    };
    // "AGC" gives A P Q C and then the unlisted Z; with G hidden or disabled, A C Z. "QAC" takes Q
    // out of its box: Q A C, then P Z. "ZZA" counts the repeated Z once: Z A, then C P Q.
    const Row rows[] = {
        {"AGC", true, true, 'A', contract::Key::Tab, 'P'},
        {"AGC", true, true, 'P', contract::Key::Tab, 'Q'},
        {"AGC", true, true, 'Q', contract::Key::Tab, 'C'},
        {"AGC", true, true, 'C', contract::Key::ShiftTab, 'Q'},
        {"AGC", true, true, 'C', contract::Key::Tab, 'Z'},
        {"AGC", true, true, 'Z', contract::Key::Tab, 'A'},
        {"AGC", true, true, 'A', contract::Key::ShiftTab, 'Z'},
        {"AGC", false, true, 'A', contract::Key::Tab, 'C'},
        {"AGC", true, false, 'C', contract::Key::ShiftTab, 'A'},
        {"QAC", true, true, 'Q', contract::Key::Tab, 'A'},
        {"QAC", true, true, 'C', contract::Key::Tab, 'P'},
        {"QAC", true, true, 'P', contract::Key::Tab, 'Z'},
        {"QAC", true, true, 'Q', contract::Key::ShiftTab, 'Z'},
        {"ZZA", true, true, 'Z', contract::Key::Tab, 'A'},
        {"ZZA", true, true, 'A', contract::Key::Tab, 'C'},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.order) << std::string(row.groupShown ? "" : ", G hidden")
                                    << std::string(row.groupEnabled ? "" : ", G disabled")
                                    << ": from " << std::string(1, row.from)
                                    << std::string(row.key == contract::Key::Tab ? ", Tab"
                                                                                  : ", Shift+Tab"));
        GroupedTabWindow window(row.order, row.groupShown, row.groupEnabled);
        window.form.show();
        contract::settle();
        contract::press(*window.named(row.from), row.key);
        CHECK(window.focused() == row.to);
    }
}

TEST_CASE("form: a control destroyed after the tab order was set drops out of it")
{
    // C stands between A and Z, so Tab from A reaches Z only when C's place in the order is gone.
    GroupedTabWindow window("ACZ", true, true);
    window.form.show();
    contract::settle();
    plat::Button *c = window.named('C');
    // The entry is erased before the delete, or focused() would later call through a dangling
    // pointer.
    std::erase(window.buttons, std::pair<char, plat::Button *>('C', c));
    delete c;
    contract::press(*window.named('A'), contract::Key::Tab);
    CHECK(window.focused() == 'Z');
}
