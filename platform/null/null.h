#pragma once

// The null port: the component interface with no toolkit and no display.
// Read it first to see what a port does; it is the smallest one.
//
// What a port implements (every port has one file per control):
// - Control::Impl: the native element behind a control, made in each
//   control's constructor and handed to Control::attach; bounds, visibility,
//   enabling, focus, the hint and the accessible name shown on it
//   (control.cpp here);
// - for each control the members the core leaves to it: Form, Button, Edit,
//   Label, Memo, GroupBox, Image (their state lives in the native element);
//   TrackBar::showState and changeFiring, and Timer::startCountdown and
//   stopCountdown (their state and rules live in the core:
//   platform/trackbar.cpp, platform/timer.cpp);
// - the reports of what the user did, into the core: TrackBar::userScrolled
//   for every step of the bar or its end, Timer::elapsed when a countdown
//   runs out, Button's onClick through Application::dispatch;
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
// Here: every control keeps its state in memory; text is measured by a
// fixed metric (TextMetric below); canvases draw on the core raster; timers
// count only when a test moves the clock (advance); run() has no events to
// wait for and returns at once; the error box is a list a test reads.
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/edit.h"
#include "platform/raster.h"
#include "platform/timer.h"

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
    Rect bounds;
    bool visible = true;
    bool enabled = true;
    String hint;
    bool showHint = false;
    String accessibleName;
};

struct Timer::Impl {
    // The clock's time at which the running countdown runs out.
    std::int64_t due = 0;
};

} // namespace plat

namespace plat::null {

// The fixed text metric: every UTF-16 unit is 6 pixels wide and a line is
// 13 pixels high (the classic height of the 8-point window font), whatever
// the font.
struct TextMetric {
    static constexpr int CharWidth = 6;
    static constexpr int LineHeight = 13;
    static int width(const String &text) { return static_cast<int>(text.size()) * CharWidth; }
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

// A canvas on the core's raster (platform/raster.h), so lines and rectangles
// follow the same rules as on every port; text is a box of the brush colour
// as wide as the fixed metric says, its words kept in a list.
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
