#pragma once

// The null port: the component interface with no toolkit and no display.
// Read it first to see what a port does; it is the smallest one.
//
// What a port implements (every port has one file per control):
// - Control::Impl: the native element behind a control, made in each
//   control's constructor and handed to Control::attach; the focus, and the
//   place, visibility, enabling, hint and accessible name the core keeps
//   (platform/control.cpp) shown on it: Control::showName, showBounds,
//   showVisible, showEnabled, showAccessibleName, showHintState, the focus
//   the window's Tab and first showing hand on (showKeyboardFocus), and the
//   window system's own changes reported back (boundsReported,
//   visibilityReported) (control.cpp here);
// - Memo: the members of the public class (its state lives in the native
//   element); Form: its frame, colour and canvas, and the port half of its
//   caption, tab order and showing (Form::showCaption, showTabOrder,
//   showWindow, closeWindow);
// - for the other controls only the port half the core calls, their state
//   and rules living in the core (platform/<control>.cpp):
//   TrackBar::showState and changeFiring; Timer::startCountdown and
//   stopCountdown; Edit::showText(caret), showColor and showReadOnly;
//   Button::showCaption and GroupBox::showCaption; Label::textWidth,
//   shownLineHeight, showLines, captionChanged and showFocusControl;
//   Image::showDescription;
// - the reports of what the user did, into the core: TrackBar::userScrolled
//   for every step of the bar or its end, Timer::elapsed when a countdown
//   runs out, Button::userClicked, Button::userEnter for Enter on a focused
//   button going down (with the keyboard's repeat flag) and up,
//   Tab and Shift+Tab in a window as Form::userTabbed (the core picks the
//   control), Edit::userEdited after every change of
//   the box's text (Edit::pastedPart says what of a paste the box keeps),
//   Label::relayout after a change of font or scale;
// - hints shown with the core's timing (Control::HintDelayMs, HintShownMs);
//   here a test reads them as shownHint (control.cpp);
// - a Canvas for the window's surface and for each picture box;
// - a Memo whose box lays paragraphs out whole shows its text through
//   platform/memoblocks.h: splitIntoBlocks with the box's BlockStyle (what
//   a cut and a line end are written as, how long a block may be), the
//   text as set kept beside the box for lines() and Ctrl+C (uncutText,
//   uncutPosition), and sharedHead / eachLineFitsOneBlock to change only
//   the tail of a listing; a memo with nothing to lay out (this one) keeps
//   the text alone;
// - Application: the constructor and initialize(), run(), showErrorBox(),
//   programPath().
//
// What a port must guarantee (the lesson relies on it):
// - everything on one thread; a handler never runs inside another, except
//   a track bar's change event fired by a setter, which runs before the
//   setter returns;
// - the error box is modal and can open before the main window is shown
//   (a failure in the window's creation handler); timers go on ticking
//   while it is open;
// - run() returns when the main window closes; a tick that falls due during
//   other work is delivered once, afterwards.
//
// Here: what the core leaves to the port is kept in memory; text is
// measured by a fixed metric (TextMetric below); canvases draw on the core
// raster; timers count only when a test moves the clock (advance); run()
// has no events to wait for and returns at once; the error box is a list a
// test reads; a test acts as the user through click, press, drag, type and
// paste (input.cpp), as a toolkit's input would.
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/edit.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/raster.h"
#include "platform/timer.h"
#include "platform/trackbar.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct Control::Impl {
    explicit Impl(Control *owner) : control(owner) {}
    virtual ~Impl();
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    Control *control;
};

struct Timer::Impl {
    // The clock's time at which the running countdown runs out.
    std::int64_t due = 0;
};

} // namespace plat

namespace plat::null {

// The fixed text metric: in the window font (11 pixels) every UTF-16 unit
// is 6 pixels wide and a line is the core's classic line height
// (plat::lineHeight), whatever the face. A canvas's font of another pixel
// size scales the width, rounded to the nearest pixel, and bold adds a
// pixel to every unit; controls always use the window font.
struct TextMetric {
    static constexpr int CharWidth = 6;
    static int width(const String &text) { return static_cast<int>(text.size()) * CharWidth; }
    // The line of the window font: the metric claims no height of its own.
    static int lineHeight() { return plat::lineHeight(windowFont().pixelSize, 0); }
    static Size extent(const Font &font, const String &text)
    {
        const int window = windowFont().pixelSize;
        const int size = font.pixelSize > 0 ? font.pixelSize : window;
        const int unit = (CharWidth * size + window / 2) / window + (font.bold ? 1 : 0);
        return Size{static_cast<int>(text.size()) * unit, plat::lineHeight(size, 0)};
    }
};

// Moves the clock on by ms milliseconds: every countdown that runs out on
// the way ticks, in the order they fall due.
void advance(int ms);
// The milliseconds the clock has moved since the program started.
std::int64_t now();

// The error boxes shown so far, as the box shows them and as Ctrl+C copies
// them; clearErrorBoxes forgets them.
struct ErrorBox {
    String title;
    String message;
    String shown;
    String copied;
};
const std::vector<ErrorBox> &errorBoxes();
void clearErrorBoxes();

// The control that has the focus, or null.
Control *focusedControl();

// The pointer resting on a control, from now on, as a person rests it
// there (null: taken off every control); the hint a person sees now: the
// control's hint once the pointer has rested HintDelayMs on it, for
// HintShownMs, while its switch is on; empty otherwise.
void rest(Control *control);
String shownHint();

// What a screen reader was handed as the image's description, and how many
// times a change of it was announced.
String accessibleDescription(const Image &image);
int descriptionAnnouncements(const Image &image);

// An edit box as a person sees it: the caret, in characters from the
// start, and the first character shown at the box's left edge (a box shows
// as many characters as the fixed metric fits in its width, scrolled the
// least that keeps the caret in sight).
std::size_t caret(const Edit &box);
std::size_t firstShownChar(const Edit &box);
void moveCaret(Edit &box, std::size_t to);
// Text put in at the caret, as the box receives it, before the core's rules
// (Edit::userEdited) decide what stays.
void insertText(Edit &box, const String &text);

// A memo as a person sees it: its text broken into blocks of bounded
// length, as the core's rule cuts over-long lines for showing (a line feed
// stands at each cut), and what selecting all and copying gives: the text
// as set, without the cuts.
String shownText(const Memo &memo);
String copiedText(const Memo &memo);

// The user's hands, as a toolkit's input turns them into the controls'
// reports. A control that is hidden or disabled (or sits in one that is)
// takes nothing; every action puts the focus on its control first.
// - click: a button clicks (Button::userClicked);
// - press: Space clicks a button, Enter goes down and up on it
//   (Button::userEnter); on a track bar the arrows move a line of 1 and the
//   page keys a page of 2 (right, down and Page Down towards the maximum),
//   Home and End go to the ends, each a step and then
//   the end of the key press (TrackBar::userScrolled twice); on an edit box
//   Home, End and the arrows move the caret; Tab and Shift+Tab are the
//   window's (Form::userTabbed);
// - drag: a track bar's thumb over each position, a step each, and let go;
// - type: an edit box's text one character at a time at its caret;
// - paste: the whole text at the caret at once.
enum class Key { Enter, Space, Tab, ShiftTab, Left, Right, Up, Down, PageUp, PageDown, Home, End };
void click(Control &control);
void press(Control &control, Key key);
// press with the key held: its key-down repeated `repeats` times before it
// comes up; a held key steps a track bar or moves a caret at every repeat.
void hold(Control &control, Key key, int repeats);
void drag(TrackBar &bar, const std::vector<int> &through);
void type(Edit &box, const String &text);
void paste(Edit &box, const String &text);

// A canvas on the core's raster (platform/raster.h), so lines and rectangles
// follow the same rules as on every port; text is a box of the brush colour
// as large as the fixed metric says, with a stroke of the font's colour down
// the middle of each character but a space, its words kept in a list.
class MemoryCanvas : public Canvas {
public:
    void lineTo(int x, int y) override;
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(int x, int y, const String &text) override;
    Size textExtent(const String &text) override;

    // Grows the surface to at least this size, keeping what is drawn.
    void ensureSize(Size size);
    Size size() const { return Size{raster_.width(), raster_.height()}; }
    bool drawn() const { return drawn_; }
    // The pixel at (x, y); white outside the surface.
    Color pixel(int x, int y) const;
    // The texts drawn so far, in order.
    const std::vector<Text> &texts() const { return texts_; }

private:
    Raster raster_;
    std::vector<Text> texts_;
    bool drawn_ = false;
};

} // namespace plat::null
