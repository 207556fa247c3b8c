#pragma once

// What the contract suite needs of a port beyond the component interface:
// the user's hands (clicks, keys, typing, pasting, dragging), the passing of
// time, and the few things a person sees that the interface does not return
// (the error box, an image's pixels, the caret of an edit box). Each port
// implements it once, in tests/contract/drivers/<port>.cpp, the way a person
// would act on that toolkit: real events and messages, never a call into the
// control's own rules. The suite itself sees nothing but plat:: and this.
#include "platform/application.h"
#include "platform/button.h"
#include "platform/control.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/timer.h"
#include "platform/trackbar.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace contract {

// The port's name as the suite reports it: "qt", "win32", "null".
const char *portName();

// Whether the port opens files of the machine by name. A page in a browser
// does not: it reads only the data files it holds or finds beside itself,
// and answers any other name as a file that is not there.
bool readsMachineFiles();

// The folder the port takes a file's name in, as its messages name it:
// the working folder, or the page's folder (a URL).
plat::String fileFolder();

// Makes the port's application once, before any test; later calls do
// nothing. The suite's main calls it with its own arguments.
void start(int &argc, char **argv);

// Lets what the port has queued run (paints, posted messages, deferred
// notifications), without waiting for any timer.
void settle();

// Lets at least `ms` milliseconds of the port's time pass while its events
// run, so that timers that fall due tick. A real port waits in its message
// loop; a port without a clock advances its own.
void advance(int ms);

// The port's time in milliseconds from some fixed start: a real port's
// monotonic clock, the null port's own. Rows that depend on timers judge
// what they see by it, as a busy machine may stall a real port's loop.
std::int64_t clockMs();

// The keys a person presses on a focused control.
enum class Key {
    Enter,
    Space,
    Tab,
    ShiftTab,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
};

// A click with the primary mouse button in the middle of the control.
void click(plat::Control &control);

// Puts the focus on the control (as a click or Tab would) and presses and
// releases the key there.
void press(plat::Control &control, Key key);

// As press, but the key is held: the keyboard repeats its key-down
// `repeats` times before the key comes up.
void hold(plat::Control &control, Key key, int repeats);

// Types the text into the edit box one character at a time at its caret,
// as keystrokes.
void type(plat::Edit &edit, const plat::String &text);

// Puts the text on the clipboard and pastes it into the edit box at its
// caret (Ctrl+V).
void paste(plat::Edit &edit, const plat::String &text);

// Where the caret of the edit box stands, in characters from the start.
int caret(plat::Edit &edit);

// The first character of the edit box's text that is shown at its left edge
// (0 when the text shows from its start).
int firstShownChar(plat::Edit &edit);

// Grabs the track bar's thumb with the mouse, moves it over each position in
// `through` in turn and lets go over the last one.
void drag(plat::TrackBar &bar, const std::vector<int> &through);

// The text the memo shows, as the person reading it would copy it: its
// lines joined by line feeds.
plat::String shownText(plat::Memo &memo);

// Selects all of the memo's text with Ctrl+A and copies it with Ctrl+C,
// once the memo shows all of it; what the clipboard then holds, with the
// system's line ends read as line feeds.
plat::String copiedText(plat::Memo &memo);

// One error box as a person saw it: the title, the text shown, and what
// Ctrl+C in it put on the clipboard. The box was closed with OK afterwards.
struct ErrorBoxSeen {
    plat::String title;
    plat::String shown;
    plat::String copied;
};

// Runs `action` with no reporter installed, so that failures reach the
// port's own error box, and returns every box that opened meanwhile, in
// order, each read, copied with Ctrl+C and closed.
std::vector<ErrorBoxSeen> errorBoxesDuring(const std::function<void()> &action);

// The colour of a pixel of the image's bitmap, in logical pixels.
plat::Color pixel(plat::Image &image, int x, int y);

// The size of the text in the font as the port measures it for a canvas, on
// a surface of its own (not the canvas under test).
plat::Size measure(const plat::Font &font, const plat::String &text);

// The name a screen reader hears for the control.
plat::String accessibleName(plat::Control &control);

// Moves the mouse pointer onto the middle of the control and rests it
// there; the hint a person sees now, or empty when none shows. Time passes
// through advance.
void rest(plat::Control &control);
plat::String shownHint();

// The description a screen reader is given for the image, and how many
// times the port has announced a new one since the image was made; -1
// where the port's announcements cannot be watched (Qt offscreen, whose
// accessibility stays off without a screen reader).
plat::String accessibleDescription(plat::Image &image);
int descriptionAnnouncements(plat::Image &image);

// The window font's width of the text, as the port measures it for the
// controls (labels and their word wrap).
int windowTextWidth(const plat::String &text);

} // namespace contract
