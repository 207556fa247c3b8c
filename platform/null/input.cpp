// The user's hands: what a person does to a control, turned into the
// controls' reports as a toolkit's input would. The conventions here (which
// way a key moves a track bar) are this port's own.
#include "platform/null/null.h"

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/trackbar.h"

namespace plat::null {

namespace {

bool reachable(const Control &control)
{
    for (const Control *c = &control; c; c = c->parent())
        if (!c->visible() || !c->enabled())
            return false;
    return true;
}

// A track bar's step for a key: a line is 1, a page 2; the right arrow, the
// down arrow and Page Down go towards the maximum.
int trackBarTarget(const TrackBar &bar, Key key)
{
    const int at = bar.Position();
    switch (key) {
    case Key::Left:
    case Key::Up:
        return at - 1;
    case Key::Right:
    case Key::Down:
        return at + 1;
    case Key::PageUp:
        return at - 2;
    case Key::PageDown:
        return at + 2;
    case Key::Home:
        return bar.Min();
    case Key::End:
        return bar.Max();
    default:
        return at;
    }
}

void pressOnEdit(Edit &box, Key key)
{
    const std::size_t at = caret(box);
    switch (key) {
    case Key::Home:
        moveCaret(box, 0);
        break;
    case Key::End:
        moveCaret(box, box.text().size());
        break;
    case Key::Left:
        moveCaret(box, at == 0 ? 0 : at - 1);
        break;
    case Key::Right:
        moveCaret(box, at + 1);
        break;
    default:
        break;
    }
}

} // namespace

void click(Control &control)
{
    if (!reachable(control))
        return;
    control.setFocus();
    if (auto *button = dynamic_cast<Button *>(&control))
        button->userClicked();
}

void press(Control &control, Key key)
{
    if (!reachable(control))
        return;
    control.setFocus();
    if (key == Key::Tab || key == Key::ShiftTab) {
        Control *top = &control;
        while (top->parent())
            top = top->parent();
        if (auto *window = dynamic_cast<Form *>(top))
            window->userTabbed(key == Key::Tab);
        return;
    }
    if (auto *button = dynamic_cast<Button *>(&control)) {
        if (key == Key::Space) {
            button->userClicked();
        } else if (key == Key::Enter) {
            button->userEnter(true, false);
            button->userEnter(false, false);
        }
    } else if (auto *bar = dynamic_cast<TrackBar *>(&control)) {
        // The step, then the end of the key press.
        const int target = trackBarTarget(*bar, key);
        bar->userScrolled(target);
        bar->userScrolled(bar->Position());
    } else if (auto *box = dynamic_cast<Edit *>(&control)) {
        pressOnEdit(*box, key);
    }
}

void hold(Control &control, Key key, int repeats)
{
    auto *button = dynamic_cast<Button *>(&control);
    if (!button || key != Key::Enter) {
        for (int n = 0; n <= repeats; ++n)
            press(control, key);
        return;
    }
    if (!reachable(control))
        return;
    control.setFocus();
    button->userEnter(true, false);
    for (int n = 0; n < repeats; ++n)
        button->userEnter(true, true);
    button->userEnter(false, false);
}

void drag(TrackBar &bar, const std::vector<int> &through)
{
    if (!reachable(bar) || through.empty())
        return;
    bar.setFocus();
    for (const int position : through)
        bar.userScrolled(position);
    bar.userScrolled(bar.Position());
}

void type(Edit &box, const String &text)
{
    if (!reachable(box))
        return;
    box.setFocus();
    for (const char16_t c : text)
        insertText(box, String(1, c));
}

void paste(Edit &box, const String &text)
{
    if (!reachable(box))
        return;
    box.setFocus();
    insertText(box, text);
}

} // namespace plat::null
