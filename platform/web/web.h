#pragma once

// The browser port: the component interface on a page's DOM, compiled with
// Emscripten. Each control is one native element of the page; the lesson
// and the core run unchanged in WebAssembly.
//
// What a port implements (every port has one file per control):
// - Control::Impl: the native element behind a control, made in each
//   control's constructor and handed to Control::attach; the focus, and the
//   place, visibility, enabling, hint and accessible name the core keeps
//   (platform/control.cpp) shown on it (control.cpp here);
// - for each control the members the core leaves to it: Form, Button,
//   Label, Memo, GroupBox, Image (their state lives in the native element);
//   Edit::showText, showColor and showReadOnly, TrackBar::showState and
//   changeFiring, and Timer::startCountdown and stopCountdown (their state
//   and rules live in the core: platform/edit.cpp, platform/trackbar.cpp,
//   platform/timer.cpp);
// - the reports of what the user did, into the core: Edit::userEdited after
//   every change of a box's text (Edit::pastedPart says what a paste
//   keeps), TrackBar::userScrolled for every step of the bar or its end,
//   Timer::elapsed when a countdown runs out, Button's onClick through
//   Application::dispatch;
// - a Canvas for the window's surface and for each picture box;
// - a Memo whose box lays paragraphs out whole shows its text through
//   platform/memoblocks.h: splitIntoBlocks with the box's BlockStyle, the
//   text as set kept beside the box for lines() and Ctrl+C (uncutText);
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
// Here: the page's script half (bridge.js) makes and drives the elements;
// C++ reaches it through the small functions below, by element number, and
// it reports the user's actions back through the exported stpole_* entry
// points (events.cpp). Lines, rectangles and the text boxes of the canvases
// are drawn by the core raster and copied to a <canvas> with putImageData,
// the glyphs drawn with the page's own fillText in the bundled fonts. The
// browser has no message loop to enter: run() returns at once, and the
// page's entry (packaging/web/pagemain.cpp) keeps the application and the
// window for the page's life. The error box is a modal <dialog>.
// A <textarea> lays a paragraph out whole, so the memo shows its text in
// the core's blocks.
#include "platform/control.h"
#include "platform/raster.h"
#include "platform/timer.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace plat {

struct Control::Impl {
    // The kinds of element the script half knows.
    enum Kind { FormKind, ButtonKind, EditKind, LabelKind, MemoKind, GroupKind, TrackKind, ImageKind };
    Impl(Control *owner, Kind kind);
    virtual ~Impl();
    // The element has just taken `bounds`: what depends on its size follows.
    virtual void boundsChanged() {}
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    Control *control;
    // The element's number in the script half.
    int element;
};

struct Timer::Impl {
    // The running interval's handle, 0 when none runs.
    int handle = 0;
};

} // namespace plat

namespace plat {
class Memo;
}

namespace plat::web {

// The user edited the memo's box: its text is what the box holds now.
void memoEdited(Memo *memo);
// What copying [from, to) of the memo's box gives: the text as set, without
// the box's cuts; `exact` is false (and nothing returned) once the user has
// edited the box, which then copies as it shows.
String memoCopy(Memo *memo, std::size_t from, std::size_t to, bool *exact);

// The element of a container, into which its children go (0: the page).
int containerElement(const Container *parent);

// A string bridge.js handed to C++ (StPole.give: its length, then its
// UTF-16 units), read without taking it over.
String handed(const void *p);

// The font as the page's CSS names it, with the bundled faces first.
// Measuring and glyphs go through a 2D context of the page.
// Widths and glyphs of short texts are kept: asking the page costs a
// canvas's text drawing and a read-back of its pixels, and the banner and
// the chart draw the same few texts over and over.
class PageText : public TextRenderer {
public:
    Metrics metrics(const Font &font) override;
    int advance(const Font &font, const String &text) override;
    void drawGlyphs(Raster &raster, Point baseline, const Font &font, const String &text) override;

    // Texts up to this many units are kept; when the kept widths or
    // glyphs reach their bound, they are all forgotten and kept anew.
    static constexpr std::size_t KeptLength = 256;
    static constexpr std::size_t KeptWidths = 4096;
    static constexpr std::size_t KeptGlyphBytes = 1 << 20;
    // A text's glyphs are kept when their box has at most this many pixels.
    static constexpr int KeptGlyphPixels = 64 * 1024;

private:
    struct Key {
        String face;
        int pixelSize;
        bool bold;
        String text;
        friend bool operator<(const Key &a, const Key &b)
        {
            return std::tie(a.face, a.pixelSize, a.bold, a.text)
                   < std::tie(b.face, b.pixelSize, b.bold, b.text);
        }
    };
    struct Glyphs {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };
    std::map<Key, int> widths_;
    std::map<Key, Glyphs> glyphs_;
    std::size_t glyphBytes_ = 0;
};
PageText &pageText();

// A canvas on the core raster shown in a <canvas> element: what a drawing
// touched is copied to the page when the page's task that drew ends.
class SurfaceCanvas : public RasterCanvas {
public:
    explicit SurfaceCanvas(int element);
    ~SurfaceCanvas() override;
    SurfaceCanvas(const SurfaceCanvas &) = delete;
    SurfaceCanvas &operator=(const SurfaceCanvas &) = delete;

    void lineTo(int x, int y) override;
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(int x, int y, const String &text) override;

    // A fresh picture of this size, filled with `fill`, shown at once.
    void reset(Size size, Color fill);
    // The picture's size since the last reset.
    Size size() const { return size_; }
    // Copies what changed to the page (called when the drawing task ends).
    void present();
    // Copies the whole picture again when the task ends.
    void repaint();

protected:
    // Whether a drawing lands now; a surface that cannot be drawn on
    // discards it.
    virtual bool ready() { return true; }

private:
    void materialize();
    void touched(const Rect &area);
    void schedule();
    int element_;
    Size size_;
    Color fill_;
    Rect dirty_;
    bool scheduled_ = false;
    // Since the last reset nothing has been drawn: the picture is `fill_`
    // all over, and the page shows the colour rather than a copy of it.
    bool plain_ = false;
    // The page's canvas is yet to show `fill_` all over.
    bool clear_ = false;
    // The raster holds the picture; after a reset it does not until the
    // first drawing.
    bool current_ = false;
};

} // namespace plat::web
