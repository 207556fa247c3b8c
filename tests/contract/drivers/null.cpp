// The contract driver on the null port: the port's own hands (null::click,
// press, drag, type, paste), its clock and its list of error boxes. Nothing
// here calls a control's rules; the port turns each action into the reports
// a toolkit would make.
#include "contract/driver.h"

#include "platform/null/null.h"

#include <filesystem>
#include <memory>
#include <cstdint>

namespace contract {

namespace {

// Hands the suite's actions and questions to the functions of plat::null, converting where the two
// sides' types differ: keys go through nullKey, caret and scroll positions become int, and error
// boxes are copied into the suite's own struct. What lasts between calls is kept by the port,
// apart from the application that start makes and holds. The suite must call start before the
// rest.
plat::null::Key nullKey(Key key)
{
    switch (key) {
    case Key::Enter:
        return plat::null::Key::Enter;
    case Key::Space:
        return plat::null::Key::Space;
    case Key::Tab:
        return plat::null::Key::Tab;
    case Key::ShiftTab:
        return plat::null::Key::ShiftTab;
    case Key::Left:
        return plat::null::Key::Left;
    case Key::Right:
        return plat::null::Key::Right;
    case Key::Up:
        return plat::null::Key::Up;
    case Key::Down:
        return plat::null::Key::Down;
    case Key::PageUp:
        return plat::null::Key::PageUp;
    case Key::PageDown:
        return plat::null::Key::PageDown;
    case Key::Home:
        return plat::null::Key::Home;
    case Key::End:
        return plat::null::Key::End;
    }
    // Reached only by a value outside the enumeration, since the twelve named keys return above.
    return plat::null::Key::Space;
}

} // namespace

const char *portName()
{
    return "null";
}

bool readsMachineFiles()
{
    return true;
}

plat::String fileFolder()
{
    // Asked anew at each call, so a change of the working folder shows at once; a failure to read
    // it throws.
    return std::filesystem::current_path().u16string();
}

void start(int &argc, char **argv)
{
    // Set by the first call and static, so a reference to it stays valid as long as the
    // application; the caller's argc is left as it was.
    static int count = argc;
    static std::unique_ptr<plat::Application> app;
    if (!app)
        app = std::make_unique<plat::Application>(count, argv);
}

// Nothing is ever queued on this port.
void settle() {}

void advance(int ms)
{
    plat::null::advance(ms);
}

std::int64_t clockMs()
{
    return plat::null::now();
}

void click(plat::Control &control)
{
    plat::null::click(control);
}

void press(plat::Control &control, Key key)
{
    plat::null::press(control, nullKey(key));
}

void hold(plat::Control &control, Key key, int repeats)
{
    plat::null::hold(control, nullKey(key), repeats);
}

void type(plat::Edit &edit, const plat::String &text)
{
    plat::null::type(edit, text);
}

void paste(plat::Edit &edit, const plat::String &text)
{
    plat::null::paste(edit, text);
}

int caret(plat::Edit &edit)
{
    return static_cast<int>(plat::null::caret(edit));
}

int firstShownChar(plat::Edit &edit)
{
    return static_cast<int>(plat::null::firstShownChar(edit));
}

void drag(plat::TrackBar &bar, const std::vector<int> &through)
{
    plat::null::drag(bar, through);
}

plat::String shownText(plat::Memo &memo)
{
    return plat::null::shownText(memo);
}

plat::String copiedText(plat::Memo &memo)
{
    return plat::null::copiedText(memo);
}

std::vector<ErrorBoxSeen> errorBoxesDuring(const std::function<void()> &action)
{
    // The reporter stays cleared after the return, so a caller that needs one installs it again.
    plat::Application::setReporter({});
    // Boxes left from earlier actions would be counted too: with two left over and one opened by
    // the action, the result would hold three.
    plat::null::clearErrorBoxes();
    action();
    std::vector<ErrorBoxSeen> seen;
    for (const plat::null::ErrorBox &box : plat::null::errorBoxes())
        seen.push_back({box.title, box.shown, box.copied});
    // Emptied only after the copying above. If the action throws, this is skipped, and the
    // clearing at the next call's start makes up for it.
    plat::null::clearErrorBoxes();
    return seen;
}

plat::Color pixel(plat::Image &image, int x, int y)
{
    // The cast is unchecked and relies on the image's canvas being a MemoryCanvas on this port.
    return static_cast<plat::null::MemoryCanvas &>(image.canvas()).pixel(x, y);
}

plat::Size measure(const plat::Font &font, const plat::String &text)
{
    return plat::null::TextMetric::extent(font, text);
}

plat::String accessibleName(plat::Control &control)
{
    return control.accessibleName();
}

int windowTextWidth(const plat::String &text)
{
    return plat::null::TextMetric::width(text);
}

} // namespace contract

namespace contract {

// A hint takes three steps: rest here, let time pass with advance, then read shownHint.
void rest(plat::Control &control)
{
    plat::null::rest(&control);
}

plat::String shownHint()
{
    return plat::null::shownHint();
}

plat::String accessibleDescription(plat::Image &image)
{
    return plat::null::accessibleDescription(image);
}

int descriptionAnnouncements(plat::Image &image)
{
    return plat::null::descriptionAnnouncements(image);
}

} // namespace contract
