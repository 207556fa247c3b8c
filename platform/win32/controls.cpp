// The windowed controls on the system's own classes: BUTTON for push buttons
// and group boxes, EDIT for edit boxes and memos, the common controls' track
// bar.
#include "platform/win32/win32.h"

#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/groupbox.h"
#include "platform/memo.h"
#include "platform/textfile.h"
#include "platform/trackbar.h"

#include <commctrl.h>

#include <algorithm>

namespace plat::win32 {

namespace {

LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             UINT_PTR, DWORD_PTR data)
{
    auto *impl = reinterpret_cast<Control::Impl *>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, controlProc, 0);
        RemovePropW(window, L"stpole.control");
        if (impl->hwnd == window)
            impl->hwnd = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    bool handled = false;
    LRESULT result = handleChildMessage(window, message, wParam, lParam, handled);
    if (handled)
        return result;
    if (impl->message(message, wParam, lParam, result))
        return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

// One brush per colour, kept: edit boxes ask for theirs at every repaint.
HBRUSH solidBrush(Color color)
{
    static std::vector<std::pair<COLORREF, HBRUSH>> brushes;
    const COLORREF ref = colorRef(color);
    for (const auto &[known, brush] : brushes)
        if (known == ref)
            return brush;
    HBRUSH brush = CreateSolidBrush(ref);
    brushes.emplace_back(ref, brush);
    return brush;
}

// An edit box or memo: its own background colour, Ctrl+A selects all.
struct EditImpl : Control::Impl {
    using Impl::Impl;
    Color color = fromColorRef(GetSysColor(COLOR_WINDOW));

    HBRUSH background(HDC dc) override
    {
        SetBkColor(dc, colorRef(color));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return solidBrush(color);
    }

    bool message(UINT message, WPARAM wParam, LPARAM, LRESULT &result) override
    {
        const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        if (message == WM_KEYDOWN && wParam == 'A' && control) {
            SendMessageW(hwnd, EM_SETSEL, 0, -1);
            result = 0;
            return true;
        }
        // The character Ctrl+A also sends would only beep.
        if (message == WM_CHAR && wParam == 1) {
            result = 0;
            return true;
        }
        if (message == WM_PASTE && (GetWindowLongW(hwnd, GWL_STYLE) & (ES_MULTILINE | ES_READONLY)) == 0) {
            pasteFirstLine();
            result = 0;
            return true;
        }
        return false;
    }

    // The system's one-line box cuts a paste at its first line feed only
    // (Wine's; Windows' at CR or LF): a lone CR or a Unicode line separator
    // would stay in the box. Cut at every line break the box knows, once,
    // and hand the rest whole to the control.
    void pasteFirstLine()
    {
        if (!OpenClipboard(hwnd))
            return;
        std::wstring line;
        bool found = false;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
                const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
                std::size_t end = 0;
                while (end < room && text[end] && !isLineBreak(static_cast<char16_t>(text[end])))
                    ++end;
                line.assign(text, end);
                found = true;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        if (found)
            SendMessageW(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
    }

    void setColor(Color c)
    {
        if (c == color)
            return;
        color = c;
        if (hwnd)
            InvalidateRect(hwnd, nullptr, TRUE);
    }
};

struct ButtonImpl : Control::Impl {
    using Impl::Impl;
    void command(WORD code) override
    {
        if (code != BN_CLICKED)
            return;
        auto *button = static_cast<Button *>(control);
        Application::dispatch([button] {
            if (button->onClick)
                button->onClick(button);
        });
    }
};

// A group box holds controls, so it is their parent window: it hands their
// notifications on and paints the background behind them, which a plain
// BS_GROUPBOX leaves to its parent.
struct GroupBoxImpl : Control::Impl {
    using Impl::Impl;
    bool message(UINT message, WPARAM wParam, LPARAM, LRESULT &result) override
    {
        if (message != WM_ERASEBKGND)
            return false;
        RECT area;
        GetClientRect(hwnd, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_BTNFACE));
        result = 1;
        return true;
    }
};

struct TrackBarImpl : Control::Impl {
    using Impl::Impl;
    int min = 0;
    int max = 10;
    int position = 0;

    void scroll(WORD) override
    {
        // Every notification counts, also one that leaves the position as
        // it was: the end of a drag or of a key press.
        position = static_cast<int>(SendMessageW(hwnd, TBM_GETPOS, 0, 0));
        auto *bar = static_cast<TrackBar *>(control);
        Application::dispatch([bar] {
            if (bar->onChange)
                bar->onChange(bar);
        });
    }

    // Shows a new range and position; the change event fires when the
    // position moved, after the native control shows it.
    void settle(int newMin, int newMax)
    {
        min = newMin;
        max = newMax;
        const int old = position;
        position = std::clamp(position, min, max);
        SendMessageW(hwnd, TBM_SETRANGEMIN, FALSE, min);
        SendMessageW(hwnd, TBM_SETRANGEMAX, FALSE, max);
        SendMessageW(hwnd, TBM_SETPOS, TRUE, position);
        SendMessageW(hwnd, TBM_SETTICFREQ, 1, 0);
        if (position != old) {
            auto *bar = static_cast<TrackBar *>(control);
            if (bar->onChange)
                bar->onChange(bar);
        }
    }
};

} // namespace

HWND createChild(Control::Impl *impl, const wchar_t *windowClass, DWORD style, DWORD exStyle)
{
    Container *parent = impl->control->parent();
    HWND host = parent ? parent->impl()->childParent() : nullptr;
    HWND window = CreateWindowExW(exStyle, windowClass, L"",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                  host, nullptr, instance(), nullptr);
    impl->hwnd = window;
    SetWindowSubclass(window, controlProc, 0, reinterpret_cast<DWORD_PTR>(impl));
    // A new child window goes to the bottom of its siblings; where controls
    // overlap, the one made later is to lie on top.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

} // namespace plat::win32

namespace plat {

using namespace win32;

// --- Button -------------------------------------------------------------------

Button::Button(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<ButtonImpl>(this);
    createChild(impl.get(), L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    attach(std::move(impl));
}

Button::~Button() = default;

String Button::caption() const
{
    return windowText(impl()->hwnd);
}

void Button::setCaption(const String &caption)
{
    SetWindowTextW(impl()->hwnd, wide(caption).c_str());
}

// --- Edit ---------------------------------------------------------------------

Edit::Edit(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<EditImpl>(this);
    HWND window = createChild(impl.get(), L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    // No silent cut of a long paste: the box holds what it is given.
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    attach(std::move(impl));
}

Edit::~Edit() = default;

String Edit::text() const
{
    return windowText(impl()->hwnd);
}

void Edit::setText(const String &text)
{
    if (text == this->text())
        return;
    SetWindowTextW(impl()->hwnd, wide(text).c_str());
}

Color Edit::color() const
{
    return static_cast<EditImpl *>(impl())->color;
}

void Edit::setColor(Color color)
{
    static_cast<EditImpl *>(impl())->setColor(color);
}

bool Edit::readOnly() const
{
    return (GetWindowLongW(impl()->hwnd, GWL_STYLE) & ES_READONLY) != 0;
}

void Edit::setReadOnly(bool on)
{
    SendMessageW(impl()->hwnd, EM_SETREADONLY, on, 0);
}

// --- Memo ---------------------------------------------------------------------

namespace {

constexpr DWORD MemoStyle = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

HWND createMemoWindow(Control::Impl *impl, bool scrollBar)
{
    HWND window = createChild(impl, L"EDIT", MemoStyle | (scrollBar ? WS_VSCROLL : 0),
                              WS_EX_CLIENTEDGE);
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    return window;
}

} // namespace

Memo::Memo(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<EditImpl>(this);
    createMemoWindow(impl.get(), false);
    attach(std::move(impl));
}

Memo::~Memo() = default;

StringList Memo::lines() const
{
    const String text = windowText(impl()->hwnd);
    return text.empty() ? StringList() : splitAt(text, u"\r\n");
}

void Memo::setLines(const StringList &lines)
{
    String text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n)
            text += u"\r\n";
        text += lines[n];
    }
    if (text == windowText(impl()->hwnd))
        return;
    SetWindowTextW(impl()->hwnd, wide(text).c_str());
}

void Memo::addLine(const String &line)
{
    HWND window = impl()->hwnd;
    const bool empty = GetWindowTextLengthW(window) == 0;
    const std::wstring added = (empty ? std::wstring() : std::wstring(L"\r\n")) + wide(line);
    const LRESULT end = GetWindowTextLengthW(window);
    SendMessageW(window, EM_SETSEL, end, end);
    SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
}

void Memo::showLines(const StringList &lines)
{
    // The lines the edit shows already, up to the first that differs, stay;
    // the rest is replaced in one step.
    const StringList current = this->lines();
    std::size_t same = 0;
    while (same < current.size() && same < lines.size() && current[same] == lines[same])
        ++same;
    if (same == 0) {
        setLines(lines);
        return;
    }
    if (same == current.size() && same == lines.size())
        return;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < same; ++k)
        kept += current[k].size() + (k ? 2 : 0);
    String tail;
    for (std::size_t n = same; n < lines.size(); ++n)
        tail += u"\r\n" + lines[n];
    HWND window = impl()->hwnd;
    SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(kept), GetWindowTextLengthW(window));
    SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide(tail).c_str()));
    // Where a new text would put the caret.
    SendMessageW(window, EM_SETSEL, 0, 0);
}

void Memo::loadFromFile(const String &fileName)
{
    setLines(loadTextFileLines(fileName));
}

Color Memo::color() const
{
    return static_cast<EditImpl *>(impl())->color;
}

void Memo::setColor(Color color)
{
    static_cast<EditImpl *>(impl())->setColor(color);
}

void Memo::setVerticalScrollBar(bool on)
{
    Impl *memo = impl();
    const bool has = (GetWindowLongW(memo->hwnd, GWL_STYLE) & WS_VSCROLL) != 0;
    if (has == on)
        return;
    // An edit box takes its scroll bar when it is made, so it is made again,
    // keeping what the old one showed.
    const String text = windowText(memo->hwnd);
    HWND old = memo->hwnd;
    // Where it lay among its siblings, which decides what covers what.
    HWND above = GetWindow(old, GW_HWNDPREV);
    RemovePropW(old, L"stpole.control");
    memo->hwnd = nullptr;
    DestroyWindow(old);
    HWND window = createMemoWindow(memo, on);
    bind(window, memo);
    SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    memo->applyFont();
    memo->applyBounds();
    SetWindowTextW(window, wide(text).c_str());
    EnableWindow(window, memo->enabled);
    ShowWindow(window, memo->visible ? SW_SHOWNA : SW_HIDE);
    updateHint(memo);
    accessibleName(memo, memo->accessibleName);
}

// --- GroupBox -----------------------------------------------------------------

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    auto impl = std::make_unique<GroupBoxImpl>(this);
    createChild(impl.get(), L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN);
    attach(std::move(impl));
}

GroupBox::~GroupBox()
{
    destroyOwned();
}

String GroupBox::caption() const
{
    return windowText(impl()->hwnd);
}

void GroupBox::setCaption(const String &caption)
{
    SetWindowTextW(impl()->hwnd, wide(caption).c_str());
}

// --- TrackBar -----------------------------------------------------------------

TrackBar::TrackBar(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<TrackBarImpl>(this);
    // Ticks below, no position tip; arrows move by 1, a page by 2.
    HWND window = createChild(impl.get(), TRACKBAR_CLASSW,
                              WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS);
    SendMessageW(window, TBM_SETLINESIZE, 0, 1);
    SendMessageW(window, TBM_SETPAGESIZE, 0, 2);
    impl->settle(0, 10);
    attach(std::move(impl));
}

TrackBar::~TrackBar() = default;

int TrackBar::Min() const
{
    return static_cast<TrackBarImpl *>(impl())->min;
}

int TrackBar::Max() const
{
    return static_cast<TrackBarImpl *>(impl())->max;
}

int TrackBar::Position() const
{
    return static_cast<TrackBarImpl *>(impl())->position;
}

void TrackBar::setMin(int value)
{
    auto *bar = static_cast<TrackBarImpl *>(impl());
    if (value > bar->max)
        return;
    bar->settle(value, bar->max);
}

void TrackBar::setMax(int value)
{
    auto *bar = static_cast<TrackBarImpl *>(impl());
    if (value < bar->min)
        return;
    bar->settle(bar->min, value);
}

void TrackBar::setPosition(int value)
{
    auto *bar = static_cast<TrackBarImpl *>(impl());
    const int old = bar->position;
    bar->position = std::clamp(value, bar->min, bar->max);
    if (bar->position == old)
        return;
    SendMessageW(bar->hwnd, TBM_SETPOS, TRUE, bar->position);
    if (onChange)
        onChange(this);
}

} // namespace plat
