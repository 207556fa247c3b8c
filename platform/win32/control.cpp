// What every control shares on Win32: its place at the monitor's scale, its
// visibility, focus and hint, and the messages a container hands on to the
// control that sent them.
#include "platform/win32/win32.h"

#include "platform/fonts.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace plat::win32 {

namespace {

// Ties a control object to its native window, or to a rectangle on its parent's window when it has
// none. createChild makes and subclasses the window; attached then binds the Impl to it and links
// it into the parent's list, after which controlProc can route a child's notifications to the Impl
// that boundImpl finds. The show methods push changed state to the window, while a windowless
// control mostly invalidates its area on the host. Logical lengths become pixels through one
// shared scale, and hints share one tooltip window.
const wchar_t ControlProperty[] = L"stpole.control";

double currentScale = 1.0;

// Fonts by face and pixel height, made once each.
std::map<std::tuple<String, int, bool>, HFONT> &fontCache()
{
    // The cache owns these handles: callers select them but must not delete them, since later
    // calls return the same handle.
    static std::map<std::tuple<String, int, bool>, HFONT> cache;
    return cache;
}

HWND tooltipWindow = nullptr;

HWND tooltip()
{
    // Without a main window there is no owner yet, so this returns null and updateHint registers
    // nothing.
    if (tooltipWindow || !mainWindow())
        return tooltipWindow;
    tooltipWindow = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mainWindow(),
                                    nullptr, instance(), nullptr);
    SendMessageW(tooltipWindow, TTM_SETDELAYTIME, TTDT_INITIAL, Control::HintDelayMs);
    SendMessageW(tooltipWindow, TTM_SETDELAYTIME, TTDT_AUTOPOP, Control::HintShownMs);
    SendMessageW(tooltipWindow, TTM_SETDELAYTIME, TTDT_RESHOW, 100);
    // Setting a maximum width also makes the tooltip wrap long text instead of showing it on one
    // line.
    SendMessageW(tooltipWindow, TTM_SETMAXTIPWIDTH, 0, scaled(400));
    return tooltipWindow;
}

HWND hostWindow(const Control::Impl *impl)
{
    Container *parent = impl->control->parent();
    return parent ? parent->impl()->childParent() : nullptr;
}

// The tool a hint is registered as: the control's own window, or for a
// control painted on its parent's surface, its rectangle there.
TTTOOLINFOW toolInfo(Control::Impl *impl, std::wstring *text)
{
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    // TTF_SUBCLASS lets the tooltip watch the window's mouse messages itself, so nothing has to be
    // relayed to it.
    info.uFlags = TTF_SUBCLASS;
    if (impl->hwnd) {
        info.uFlags |= TTF_IDISHWND;
        info.hwnd = GetParent(impl->hwnd);
        info.uId = reinterpret_cast<UINT_PTR>(impl->hwnd);
    } else {
        info.hwnd = hostWindow(impl);
        // The tooltip knows a tool by hwnd and uId together, so adding, updating and deleting must
        // all produce the same pair; the Impl's address serves as a unique id here.
        info.uId = reinterpret_cast<UINT_PTR>(impl);
        info.rect = scaledRect(impl->control->bounds());
    }
    info.hinst = instance();
    // Points into the caller's string, which must outlive the message that carries this structure.
    info.lpszText = text ? text->data() : nullptr;
    return info;
}

// Runs ahead of the system's own window procedure. Notifications from child windows are tried
// first, then the control's own message override, and what neither takes goes on to the default
// handling.
LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data)
{
    auto *impl = reinterpret_cast<Control::Impl *>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, controlProc, 0);
        RemovePropW(window, L"stpole.control");
        // A window can go before its Impl, for example when its parent window is destroyed;
        // clearing the handle keeps the destructor from destroying it a second time.
        if (impl->hwnd == window)
            impl->hwnd = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // Windows sends this when an accessibility client asks about the window, so names are set up
    // on first demand; the message still continues below.
    if (message == WM_GETOBJECT)
        accessibilityWanted();
    bool handled = false;
    LRESULT result = handleChildMessage(window, message, wParam, lParam, handled);
    if (handled)
        return result;
    if (impl->message(message, wParam, lParam, result))
        return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

double scale()
{
    return currentScale;
}

void setScale(double value)
{
    // Zero, negative and NaN values fall back to 1.0, which also keeps unscaled from dividing by
    // zero. Windows already placed do not move until their bounds are applied again.
    currentScale = value > 0 ? value : 1.0;
}

int scaled(int logical)
{
    // Rounds to nearest, halves away from zero: at scale 1.5, 5 becomes 7.5 and then 8, and
    // unscaled turns 8 into 5.33 and back into 5.
    return static_cast<int>(std::lround(logical * currentScale));
}

RECT scaledRect(const Rect &logical)
{
    // Edges are scaled rather than sizes, so two rectangles sharing a logical edge share the pixel
    // edge too, with no gap from rounding.
    return RECT{scaled(logical.left), scaled(logical.top), scaled(logical.right()),
                scaled(logical.bottom())};
}

int unscaled(int pixels)
{
    return static_cast<int>(std::lround(pixels / currentScale));
}

HFONT font(const String &name, int pixelSize, bool bold)
{
    const int height = std::max(1, scaled(pixelSize));
    // The key holds the scaled height, so a changed scale leads to a new font. A failed creation
    // leaves the slot null and is tried again on the next call.
    HFONT &slot = fontCache()[{name, height, bold}];
    if (!slot) {
        LOGFONTW logFont{};
        // A negative height asks for the character height; a positive one would mean the cell
        // height, including internal leading.
        logFont.lfHeight = -height;
        logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        logFont.lfCharSet = DEFAULT_CHARSET;
        logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
        logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        logFont.lfQuality = DEFAULT_QUALITY;
        logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        // Cut to leave room for the terminating null, which the zeroed structure already supplies.
        const std::wstring face = wide(name).substr(0, LF_FACESIZE - 1);
        std::copy(face.begin(), face.end(), logFont.lfFaceName);
        slot = CreateFontIndirectW(&logFont);
    }
    return slot;
}

HFONT windowFont()
{
    const Font f = plat::windowFont();
    return font(f.name, f.pixelSize);
}

String windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), length + 1);
    // The length asked for beforehand may exceed the real one, so only the characters actually
    // copied are used.
    return fromWide(text.data(), static_cast<std::size_t>(std::max(got, 0)));
}

void bind(HWND window, Control::Impl *impl)
{
    SetPropW(window, ControlProperty, impl);
}

Control::Impl *boundImpl(HWND window)
{
    return window ? static_cast<Control::Impl *>(GetPropW(window, ControlProperty)) : nullptr;
}

// Controls send these messages to their parent, with their own window in lParam. Menu commands and
// a window's own scroll bars carry null there, so boundImpl finds nothing and handled stays false.
LRESULT handleChildMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, bool &handled)
{
    handled = false;
    switch (message) {
    case WM_COMMAND:
        if (Control::Impl *child = boundImpl(reinterpret_cast<HWND>(lParam))) {
            child->command(HIWORD(wParam));
            handled = true;
        }
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Control::Impl *child = boundImpl(reinterpret_cast<HWND>(lParam))) {
            child->scroll(LOWORD(wParam));
            handled = true;
        }
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (Control::Impl *child = boundImpl(reinterpret_cast<HWND>(lParam))) {
            // A null brush means the control has no colour of its own, and the default handling
            // picks one.
            if (HBRUSH brush = child->background(reinterpret_cast<HDC>(wParam))) {
                handled = true;
                return reinterpret_cast<LRESULT>(brush);
            }
        }
        return 0;
    default:
        return 0;
    }
}

// Brings the tooltip in line with the control: adds the tool, updates its text, or removes it once
// the hint is off or empty. A windowless control also comes here when it moves, because its tool
// is a fixed rectangle.
void updateHint(Control::Impl *impl)
{
    HWND tip = tooltip();
    if (!tip)
        return;
    const Control *control = impl->control;
    const bool wanted = control->showHint() && !control->hint().empty()
                        && (impl->hwnd || hostWindow(impl));
    std::wstring text = wide(control->hint());
    TTTOOLINFOW info = toolInfo(impl, &text);
    if (wanted && !impl->hintAdded) {
        impl->hintAdded = SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    } else if (wanted) {
        SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
        if (!impl->hwnd)
            SendMessageW(tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
    } else if (impl->hintAdded) {
        removeHint(impl);
    }
}

void forgetHints()
{
    // The tooltip is owned by the main window and is destroyed with it, so the handle has to be
    // dropped then; the next tooltip call can make a new one.
    tooltipWindow = nullptr;
}

HWND createChild(Control::Impl *impl, const wchar_t *windowClass, DWORD style, DWORD exStyle)
{
    Container *parent = impl->control->parent();
    HWND host = parent ? parent->impl()->childParent() : nullptr;
    // Starts with no size; applyBounds places it later. Until attached binds it, notifications it
    // sends its parent find no Impl and are left to default handling.
    HWND window = CreateWindowExW(exStyle, windowClass, L"",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, host,
                                  nullptr, instance(), nullptr);
    impl->hwnd = window;
    SetWindowSubclass(window, controlProc, 0, reinterpret_cast<DWORD_PTR>(impl));
    // A new child window goes to the bottom of its siblings; where controls
    // overlap, the one made later is to lie on top.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

void removeHint(Control::Impl *impl)
{
    if (!impl->hintAdded || !tooltipWindow)
        return;
    TTTOOLINFOW info = toolInfo(impl, nullptr);
    SendMessageW(tooltipWindow, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    impl->hintAdded = false;
}

} // namespace plat::win32

namespace plat {

using namespace win32;

Control::Impl::~Impl()
{
    // Must come before the window is destroyed: toolInfo asks the live window for its parent to
    // identify the tool.
    removeHint(this);
    if (parentImpl) {
        auto &list = parentImpl->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // Children that outlive this object would otherwise erase themselves from a freed list.
    for (Impl *child : children)
        child->parentImpl = nullptr;
    if (hwnd) {
        // Unbinding first stops notifications sent during destruction from reaching this
        // half-destroyed object through boundImpl.
        RemovePropW(hwnd, L"stpole.control");
        DestroyWindow(hwnd);
    } else {
        invalidateArea();
    }
}

void Control::Impl::applyBounds()
{
    if (hwnd) {
        const Rect &bounds = control->bounds();
        SetWindowPos(hwnd, nullptr, scaled(bounds.left), scaled(bounds.top), scaled(bounds.width),
                     scaled(bounds.height), SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        updateHint(this);
    }
}

void Control::Impl::invalidateArea()
{
    invalidateArea(control->bounds());
}

void Control::Impl::invalidateArea(const Rect &bounds)
{
    Container *parent = control->parent();
    HWND host = parent && parent->impl() ? parent->impl()->childParent() : nullptr;
    if (!host)
        return;
    RECT area = scaledRect(bounds);
    InvalidateRect(host, &area, TRUE);
}

void Control::Impl::applyFont()
{
    if (hwnd)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(win32::windowFont()), TRUE);
}

void Control::ImplDeleter::operator()(Impl *impl) const
{
    delete impl;
}

void Control::attached()
{
    // The parent needs its Impl by now, or the child is not linked into the list that applyNames
    // walks.
    if (parent_ && parent_->impl()) {
        impl_->parentImpl = parent_->impl();
        impl_->parentImpl->children.push_back(impl_.get());
    }
    if (impl_->hwnd) {
        bind(impl_->hwnd, impl_.get());
        impl_->applyFont();
    }
}

void Control::showName() {}

void Control::showBounds(const Rect &previous)
{
    // A windowless control is painted by its host, so both the area it leaves and the one it
    // enters need repainting.
    if (!impl_->hwnd && visible_)
        impl_->invalidateArea(previous);
    impl_->applyBounds();
    if (!impl_->hwnd && visible_)
        impl_->invalidateArea();
}

void Control::showVisible()
{
    // SW_SHOWNA shows the window without activating it. The windowless branch does not test
    // visible_, since hiding needs a repaint as well.
    if (impl_->hwnd)
        ShowWindow(impl_->hwnd, visible_ ? SW_SHOWNA : SW_HIDE);
    else
        impl_->invalidateArea();
}

void Control::showEnabled()
{
    if (impl_->hwnd)
        EnableWindow(impl_->hwnd, enabled_);
}

bool Control::focused() const
{
    return impl_->hwnd && GetFocus() == impl_->hwnd;
}

void Control::setFocus()
{
    if (impl_->hwnd)
        SetFocus(impl_->hwnd);
}

void Control::showKeyboardFocus()
{
    if (!impl_->hwnd)
        return;
    SetFocus(impl_->hwnd);
    // Called after the focus has moved, so the control can respond to focus gained by keyboard;
    // setFocus leaves this step out.
    impl_->keyboardFocused();
}

void Control::showAccessibleName()
{
    applyAccessibleName(impl_.get());
}

void Control::showHintState()
{
    updateHint(impl_.get());
}

} // namespace plat
