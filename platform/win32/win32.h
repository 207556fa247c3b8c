#pragma once

// The Win32 port's side of the controls: the window handle (or, for labels
// and the image, the place on the window's surface) behind each control, and
// what the containers hand on to their children.
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/timer.h"

#include <windows.h>

#include <string>
#include <vector>

namespace plat {

struct Control::Impl {
    explicit Impl(Control *owner) : control(owner) {}
    virtual ~Impl();
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    Control *control;
    // The native window; null for a control painted on its parent's surface.
    HWND hwnd = nullptr;
    // The place, visibility, enabling, hint and accessible name are the
    // core's (Control::bounds, ...), the place in logical pixels (96 dots
    // per inch); the window itself is placed at the monitor's scale.
    bool hintAdded = false;
    // The container's side: its controls in the order they were made, which
    // is also the order Tab visits them in unless the window says otherwise.
    Impl *parentImpl = nullptr;
    std::vector<Impl *> children;

    // The window that child controls are created in (containers only).
    virtual HWND childParent() const { return hwnd; }
    // Notifications the parent received on this control's behalf.
    virtual void command(WORD) {}
    virtual void scroll(WORD) {}
    // The background brush of an edit box, or null for the default.
    virtual HBRUSH background(HDC) { return nullptr; }
    // Any message to the control's own window, before the window's class
    // sees it; true when handled, with the result.
    virtual bool message(UINT, WPARAM, LPARAM, LRESULT &) { return false; }
    // The focus came by Tab or the window's first showing: a one-line edit
    // box selects its whole text then, as in a dialog.
    virtual void keyboardFocused() {}
    // Controls without a window paint themselves on the parent's surface.
    virtual void paint(HDC, double) {}
    // After a change of scale: a new font, new pixel sizes.
    virtual void rescale() {}

    // Places the window (if any) at the control's bounds, at the current
    // scale.
    virtual void applyBounds();
    // Repaints the area of the parent's surface this control covers (or
    // covered).
    void invalidateArea();
    void invalidateArea(const Rect &bounds);
    void applyFont();
};

struct Timer::Impl {
    explicit Impl(Timer *owner) : timer(owner) {}
    ~Impl();
    void start(int interval);
    void stop();

    Timer *timer;
    UINT_PTR id = 0;
};

} // namespace plat

namespace plat::win32 {

// UTF-16 either way: wchar_t is 16 bits wide on Windows.
inline std::wstring wide(const String &text)
{
    return std::wstring(text.begin(), text.end());
}

inline String fromWide(const wchar_t *text, std::size_t length)
{
    return String(reinterpret_cast<const char16_t *>(text), length);
}

inline COLORREF colorRef(Color c)
{
    return RGB(c.r, c.g, c.b);
}

inline Color fromColorRef(COLORREF c)
{
    return rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The scale of the main window's monitor: 1 at 96 dots per inch.
double scale();
void setScale(double value);
int scaled(int logical);
int unscaled(int pixels);
// A place in logical pixels at the current scale.
RECT scaledRect(const Rect &logical);

// The window font at the current scale (Tahoma, 8 point).
HFONT windowFont();
// A font by name and pixel height (logical) at the current scale, regular
// or bold, kept.
HFONT font(const String &name, int pixelSize, bool bold = false);

// The text of a window.
String windowText(HWND window);

// The window class the containers use: their messages are handed on to the
// child that sent them.
LRESULT handleChildMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool &handled);

// Makes the window of a control in its parent (the window's own class,
// style bits added to those every child has) and ties the two together.
HWND createChild(Control::Impl *impl, const wchar_t *windowClass, DWORD style, DWORD exStyle = 0);

// Ties a window to its control, so messages can find it.
void bind(HWND window, Control::Impl *impl);
Control::Impl *boundImpl(HWND window);

// What a screen reader announces for a control with a window. The names
// are handed to the system at the first question a screen reader asks any
// of the program's windows (WM_GETOBJECT: accessibilityWanted), so that
// starting COM costs nothing at start-up and nothing without a screen
// reader.
void applyAccessibleName(Control::Impl *impl);
void accessibilityWanted();
// Starts COM and the system's accessibility services once; later calls do
// nothing.
void startAccessibility();
void endAccessibility();

// The window's answer to WM_GETOBJECT: for its client area, the accessible
// object of its surface (accessible.cpp), whose children are the form's
// controls, painted or windowed. Other questions are left to the system
// (handled false).
LRESULT answerGetObject(Control::Impl *form, WPARAM wParam, LPARAM lParam, bool &handled);
// Tells screen readers that a painted control changed (EVENT_OBJECT_...), if
// one has asked for the surface.
void surfaceChanged(Control::Impl *impl, DWORD event);
// The form's window is going (any form's, for null): the surface's object
// answers no more.
void forgetSurface(Control::Impl *form = nullptr);

// Whether a memo is putting more of a long text into its box now (a part at
// a time, from a timer, while the view nears the end of what it holds), and
// whether its box holds all of the text.
bool memoFilling(const Memo &memo);
bool memoHoldsAll(const Memo &memo);

// The error box: the text it shows for a message (its outside part as
// Application::boxShownText gives it), and what Ctrl+C copies.
String boxShownText(const String &message, std::size_t outsideFrom = String::npos,
                    std::size_t outsideLength = 0);
String boxClipboardText(const String &title, const String &message);
// Puts a text on the clipboard as Unicode text; false when it could not.
bool copyToClipboard(HWND owner, const String &text);

// The application's instance handle and its one tool-tip window.
HINSTANCE instance();
void updateHint(Control::Impl *impl);
void removeHint(Control::Impl *impl);

// The form every control lives on, and its window.
Form *mainForm();
HWND mainWindow();
// The tool-tip window goes with the main window.
void forgetHints();

// Tab and Shift+Tab in a form's window, reported to the form, which moves
// the focus (Form::userTabbed). True when the key was the form's.
bool handleTabKey(const MSG &message);

// The dots per inch of a window's monitor (96 where the system cannot say).
UINT dpiOf(HWND window);

// A canvas on GDI: the rectangle, line and text rules are GDI's own.
// Coordinates are logical; they are scaled to the surface's pixels.
class GdiCanvas : public Canvas {
public:
    void lineTo(int x, int y) override;
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(int x, int y, const String &text) override;
    Size textExtent(const String &text) override;

protected:
    // The device context to draw on, or null to discard the drawing; done()
    // follows every successful begin().
    virtual HDC begin() = 0;
    virtual void done(HDC dc, const RECT &touched) = 0;
    // The surface's size in logical pixels, for clipping wide rectangles.
    virtual Size surfaceSize() const = 0;
};

} // namespace plat::win32
