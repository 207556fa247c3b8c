// The contract driver on the Win32 port: real window messages through the
// message loop, as the program's own loop runs them, under Wine or Windows.
#include "contract/driver.h"

#include "platform/win32/win32.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace contract {

using plat::win32::fromWide;
using plat::win32::wide;

const char *portName()
{
    return "win32";
}

bool readsMachineFiles()
{
    return true;
}

plat::String fileFolder()
{
    return std::filesystem::current_path().u16string();
}

void start(int &argc, char **argv)
{
    // The application outlives main(), whose argc it keeps a reference to.
    static int count = argc;
    // Made by the first call, kept by later ones and destroyed with the other statics at exit.
    static std::unique_ptr<plat::Application> app;
    if (!app)
        app = std::make_unique<plat::Application>(count, argv);
}

namespace {

// One message as the program's loop handles it.
void handle(MSG &message)
{
    // A message taken as a Tab key is finished. Any other is first translated, which makes a
    // WM_CHAR out of a key-down, and then dispatched to its window. Without the translation no key
    // would produce a character.
    if (plat::win32::handleTabKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void pump()
{
    // Empties the queue for all windows of this thread and returns without waiting. Messages
    // posted by a handler are taken in the same run.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        handle(message);
}

HWND windowOf(const plat::Control &control)
{
    return control.impl()->hwnd;
}

// A modifier key down or up in the keyboard state the message loop and the
// controls read.
void setKeyDown(int key, bool down)
{
    // This table belongs to the thread and is what GetKeyState() reads. Posting key messages does
    // not alter it, so a modifier has to be set here before the key it goes with is handled.
    BYTE state[256];
    GetKeyboardState(state);
    // The top bit means down and the lowest bit is the toggle state, which stays as it was: 0x01
    // becomes 0x81 when pressed and 0x01 again when released.
    state[key] = down ? BYTE(state[key] | 0x80) : BYTE(state[key] & 0x7F);
    SetKeyboardState(state);
}

void setControlDown(bool down)
{
    // For the box watcher, which presses Ctrl in one timer tick and releases it in a later one, so
    // a scoped Held can't do it.
    setKeyDown(VK_CONTROL, down);
}

// A modifier held down for the keys that follow.
class Held {
public:
    // Key 0 stands for no modifier and does nothing. The object must live until the strokes have
    // been pumped, because the key state is read when a message is handled, not when it is posted.
    explicit Held(int key) : key_(key)
    {
        if (key_)
            setKeyDown(key_, true);
    }
    ~Held()
    {
        if (key_)
            setKeyDown(key_, false);
    }
    // A copy would release the key a second time, perhaps while it is still needed.
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

private:
    int key_;
};

LPARAM keyData(UINT key, bool up)
{
    // Builds a key message's data: repeat count 1 in the low bits, the scan code from bit 16. For
    // the left arrow, scan code 0x4B, the key-down is 0x014B0001 and the key-up 0xC14B0001.
    LPARAM data = 1 | (LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16);
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        // The extended-key bit. Without it these keys would look like the ones on the numeric pad,
        // which share their scan codes.
        data |= LPARAM(1) << 24;
        break;
    default:
        break;
    }
    // On a release, bit 30 says that the key was down before and bit 31 that it is now going up.
    if (up)
        data |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return data;
}

void keyStroke(HWND window, UINT key)
{
    // The key-down is handled completely before the key-up is posted. A modifier has to be held by
    // the caller.
    PostMessageW(window, WM_KEYDOWN, key, keyData(key, false));
    pump();
    PostMessageW(window, WM_KEYUP, key, keyData(key, true));
    pump();
}

struct Stroke {
    UINT key;
    // Virtual key of the modifier to hold, or 0 for none, as Held expects it.
    int modifier;
};

Stroke strokeOf(Key key)
{
    switch (key) {
    case Key::Enter:
        return {VK_RETURN, 0};
    case Key::Space:
        return {VK_SPACE, 0};
    case Key::Tab:
        return {VK_TAB, 0};
    case Key::ShiftTab:
        // Windows has no separate virtual key for back-tab, so it is Tab with Shift held.
        return {VK_TAB, VK_SHIFT};
    case Key::Left:
        return {VK_LEFT, 0};
    case Key::Right:
        return {VK_RIGHT, 0};
    case Key::Up:
        return {VK_UP, 0};
    case Key::Down:
        return {VK_DOWN, 0};
    case Key::PageUp:
        return {VK_PRIOR, 0};
    case Key::PageDown:
        return {VK_NEXT, 0};
    case Key::Home:
        return {VK_HOME, 0};
    case Key::End:
        return {VK_END, 0};
    }
    return {};
}

} // namespace

void settle()
{
    // One run already empties the queue; the further ones take what arrives from outside
    // meanwhile.
    for (int n = 0; n < 3; ++n)
        pump();
}

void advance(int ms)
{
    // Handles messages as they come and sleeps in between, so timers go off during the interval at
    // their own times and not all at its end.
    const ULONGLONG end = GetTickCount64() + ULONGLONG(ms);
    for (;;) {
        pump();
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            break;
        // Waits for no handle, only for new input, and at most for the time left: with the end at
        // 1050 and now 1020, 30 ms. The check above keeps the difference above zero, so the
        // unsigned subtraction can't wrap.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
    }
    pump();
}

std::int64_t clockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void click(plat::Control &control)
{
    HWND window = windowOf(control);
    RECT r;
    GetClientRect(window, &r);
    // Middle of the client area in client coordinates: an area of 100 by 30 gives (50, 15).
    const LPARAM at = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    // The control has to handle the press, and for instance capture the mouse, before the release
    // arrives.
    pump();
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    settle();
}

void press(plat::Control &control, Key key)
{
    // A single press is a hold without repeats, so both take the same path.
    hold(control, key, 0);
}

void hold(plat::Control &control, Key key, int repeats)
{
    HWND window = windowOf(control);
    SetFocus(window);
    // Lets the reactions to the new focus run first, since they may move it on; the target is
    // looked up after this.
    settle();
    const Stroke stroke = strokeOf(key);
    {
        // The inner block ends the modifier as soon as the key-up has been handled, before
        // anything later could see it held.
        const Held held(stroke.modifier);
        // Keys go to the window with the focus, which may not be the control's own. The target is
        // fixed once, so the repeats and the key-up still reach it when the key itself moves the
        // focus, as Tab does.
        HWND to = GetFocus() ? GetFocus() : window;
        PostMessageW(to, WM_KEYDOWN, stroke.key, keyData(stroke.key, false));
        pump();
        // Bit 30: the key was down already, as a held key repeats.
        for (int n = 0; n < repeats; ++n) {
            PostMessageW(to, WM_KEYDOWN, stroke.key,
                         keyData(stroke.key, false) | (LPARAM(1) << 30));
            pump();
        }
        PostMessageW(to, WM_KEYUP, stroke.key, keyData(stroke.key, true));
        pump();
    }
    settle();
}

void type(plat::Edit &edit, const plat::String &text)
{
    HWND window = windowOf(edit);
    SetFocus(window);
    for (const char16_t c : text) {
        // Sends the finished character without a key-down, one UTF-16 unit at a time. Each is
        // handled before the next is posted.
        PostMessageW(window, WM_CHAR, WPARAM(c), 1);
        pump();
    }
    settle();
}

void paste(plat::Edit &edit, const plat::String &text)
{
    HWND window = windowOf(edit);
    SetFocus(window);
    // If the clipboard can't be filled, no key is sent, so the box never pastes someone else's
    // text.
    if (!plat::win32::copyToClipboard(window, text))
        return;
    // What Ctrl+V sends the box once the loop has translated the keys.
    {
        const Held control(VK_CONTROL);
        PostMessageW(window, WM_KEYDOWN, 'V', keyData('V', false));
        pump();
        PostMessageW(window, WM_KEYUP, 'V', keyData('V', true));
        pump();
    }
    settle();
}

int caret(plat::Edit &edit)
{
    DWORD start = 0;
    DWORD end = 0;
    // The bounds are fetched through pointers because the message's return value has only 16 bits
    // for each, too few for long texts. With nothing selected both are the caret.
    SendMessageW(windowOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return int(end);
}

int firstShownChar(plat::Edit &edit)
{
    // For a one-line box, the first character it shows.
    return int(SendMessageW(windowOf(edit), EM_GETFIRSTVISIBLELINE, 0, 0));
}

void drag(plat::TrackBar &bar, const std::vector<int> &through)
{
    HWND window = windowOf(bar);
    RECT thumb{};
    RECT channel{};
    SendMessageW(window, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    SendMessageW(window, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    const int min = bar.Min();
    // At least 1, so that a bar whose Min and Max are equal causes no division by zero in xFor.
    const int range = std::max(1, bar.Max() - min);
    const int half = (thumb.right - thumb.left) / 2;
    // The way the thumb's middle can travel: a channel 200 wide and a half thumb of 5 leave 200 -
    // 10 - 1 = 189.
    const int span = channel.right - channel.left - 2 * half - 1;
    const int y = (thumb.top + thumb.bottom) / 2;
    // Where the thumb's middle stands for a position.
    const auto xFor = [&](int position) {
        // With the channel at 10, half 5, span 189 and a range of 0 to 100, position 50 gives 10 +
        // 5 + 94 = 109; the division drops the fraction.
        return channel.left + half + span * (position - min) / range;
    };
    int x = (thumb.left + thumb.right) / 2;
    // Pressed on the thumb's middle to take hold of it. A press beside it on the channel would
    // page instead.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    pump();
    for (const int position : through) {
        const int to = xFor(position);
        for (int step = 1; step <= 4; ++step) {
            // Four moves to each stop, each handled before the next. The start x stays fixed until
            // the stop is reached, so the steps are equal parts of one distance.
            PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + (to - x) * step / 4, y));
            pump();
        }
        x = to;
    }
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    settle();
}

namespace {
// Declared ahead because copiedText() uses it before its definition below.
plat::String clipboardText();
} // namespace

// A long text goes into the box as far as it is read: a person reading all
// of it scrolls to the bottom until the end of the text is in.
void readToTheEnd(plat::Memo &memo)
{
    HWND window = windowOf(memo);
    // Each turn scrolls to the bottom and gives the filling 20 ms to go on. There is no time
    // limit: the loop ends only when the box holds all the text and no filling is under way.
    while (!plat::win32::memoHoldsAll(memo) || plat::win32::memoFilling(memo)) {
        SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
        advance(20);
    }
}

plat::String shownText(plat::Memo &memo)
{
    readToTheEnd(memo);
    plat::String text = plat::win32::windowText(windowOf(memo));
    // The box separates lines with carriage return and line feed; dropping the former leaves the
    // single line feeds the other drivers return as well.
    std::erase(text, u'\r');
    return text;
}

// All of the text is copied also where the box does not hold all of it.
plat::String copiedText(plat::Memo &memo)
{
    HWND window = windowOf(memo);
    SetFocus(window);
    settle();
    // Emptied so that a copy that doesn't happen can't return an earlier text.
    if (OpenClipboard(window)) {
        EmptyClipboard();
        CloseClipboard();
    }
    {
        // Ctrl stays held over both strokes, selecting all and copying.
        const Held control(VK_CONTROL);
        keyStroke(window, 'A');
        // The character the loop makes of Ctrl+C.
        PostMessageW(window, WM_KEYDOWN, 'C', keyData('C', false));
        PostMessageW(window, WM_CHAR, 3, keyData('C', false));
        pump();
        PostMessageW(window, WM_KEYUP, 'C', keyData('C', true));
        pump();
    }
    settle();
    plat::String text = clipboardText();
    plat::String lineFeeds;
    for (std::size_t n = 0; n < text.size(); ++n) {
        // Drops a carriage return only where a line feed follows, so a lone one survives:
        // "a\r\nb\rc" becomes "a\nb\rc".
        if (text[n] == u'\r' && n + 1 < text.size() && text[n + 1] == u'\n')
            continue;
        lineFeeds += text[n];
    }
    return lineFeeds;
}

namespace {

struct BoxWatch {
    // Points at the list inside the running errorBoxesDuring(), so it is valid only until that
    // call returns.
    std::vector<ErrorBoxSeen> *seen = nullptr;
    // The box that has been sent Ctrl+C and waits for the next tick; null while looking for a new
    // one.
    HWND pending = nullptr;
};
// A timer callback gets no pointer of the caller's, so the state is global. Calls of
// errorBoxesDuring() therefore must not be nested.
BoxWatch watch;

BOOL CALLBACK findBox(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // "#32770" is the window class of the system's dialogs, message boxes included. Hidden dialogs
    // are passed over, and returning FALSE stops the search at the first match.
    if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
        *reinterpret_cast<HWND *>(found) = window;
        return FALSE;
    }
    return TRUE;
}

plat::String clipboardText()
{
    plat::String text;
    // An empty text also stands for a clipboard that can't be opened or holds no text.
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The clipboard owns the memory, so it is only locked and never freed. The text has to be
        // taken out before the unlocking and closing below.
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = fromWide(chars, wcslen(chars));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Runs in the box's own message loop: the first tick presses Ctrl+C in the
// box, the next reads the clipboard and presses OK.
void CALLBACK watchBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    if (watch.pending) {
        HWND box = watch.pending;
        // Cleared before the box is closed, so that the next tick looks for a new box and doesn't
        // come back to this one.
        watch.pending = nullptr;
        setControlDown(false);
        // The last entry is this box's own, because no other box is looked at while one is
        // pending.
        watch.seen->back().copied = clipboardText();
        // Acts as a click on OK: the box's loop ends and the action continues.
        SendMessageW(box, WM_COMMAND, IDOK, 0);
        return;
    }
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&box));
    if (!box)
        return;
    wchar_t text[8192] = {};
    // Reads at most 8191 characters; the last place is for the terminator.
    GetDlgItemTextW(box, 0xFFFF, text, 8192);
    ErrorBoxSeen seen;
    seen.title = plat::win32::windowText(box);
    seen.shown = fromWide(text, wcslen(text));
    std::erase(seen.shown, u'\r');
    // Added without its copied text, which the next tick fills in.
    watch.seen->push_back(seen);
    if (OpenClipboard(box)) {
        EmptyClipboard();
        CloseClipboard();
    }
    // Ctrl stays down until the box's loop has taken the key, at the next
    // tick.
    setControlDown(true);
    // Posted rather than sent, so that the box's own loop takes and translates it while Ctrl
    // counts as down.
    PostMessageW(box, WM_KEYDOWN, 'C', keyData('C', false));
    watch.pending = box;
}

} // namespace

std::vector<ErrorBoxSeen> errorBoxesDuring(const std::function<void()> &action)
{
    std::vector<ErrorBoxSeen> seen;
    plat::Application::setReporter({});
    watch = BoxWatch{&seen, nullptr};
    // A timer without a window fires in whichever loop of this thread is running, the message
    // box's included. The watch is set up first because the ticks use it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, watchBoxes);
    action();
    // Stopped before the watch is reset, since a tick would otherwise find no list to write to.
    KillTimer(nullptr, timer);
    watch = BoxWatch{};
    // The action may have ended between the two ticks of a box, which would leave Ctrl down for
    // the tests that follow.
    setControlDown(false);
    for (ErrorBoxSeen &box : seen)
        std::erase(box.copied, u'\r');
    return seen;
}

plat::Color pixel(plat::Image &image, int x, int y)
{
    HWND window = image.parent()->impl()->hwnd;
    // Repaints the window and its children before returning, so that the pixel read below shows
    // the image's current content.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    settle();
    HDC dc = GetDC(window);
    // Read from the parent's window, so the image's place in it is added first and the sum is then
    // scaled to device pixels. The point must lie in the visible part of the window.
    const COLORREF c = GetPixel(dc, plat::win32::scaled(image.left() + x),
                                plat::win32::scaled(image.top() + y));
    ReleaseDC(window, dc);
    return plat::win32::fromColorRef(c);
}

namespace {

plat::Size extentIn(HFONT font, const plat::String &text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    const std::wstring w = wide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, w.data(), int(w.size()), &size);
    // The font has to be out of the device context before measure() deletes it, as GDI doesn't
    // delete an object that is still selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    // Measured in device pixels and turned back into the unscaled units that controls and fonts
    // are given in.
    return plat::Size{plat::win32::unscaled(size.cx), plat::win32::unscaled(size.cy)};
}

} // namespace

plat::Size measure(const plat::Font &font, const plat::String &text)
{
    // A negative height asks for the size of the characters themselves; a positive one would
    // include the internal leading and give a smaller font.
    HFONT made = CreateFontW(-plat::win32::scaled(font.pixelSize), 0, 0, 0,
                             font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, wide(font.name).c_str());
    const plat::Size size = extentIn(made, text);
    DeleteObject(made);
    return size;
}

// The name the port hands the system once the window is on screen.
plat::String accessibleName(plat::Control &control)
{
    return control.accessibleName();
}

int windowTextWidth(const plat::String &text)
{
    // Uses the port's window font as it is: none is made here, so none is deleted.
    return extentIn(plat::win32::windowFont(), text).width;
}

} // namespace contract

namespace contract {

namespace {

HWND visibleTooltip()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            // Compared without regard to case, as window class names are. Returning TRUE goes on
            // with the next window, so the first visible tool tip is the one found.
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0 || !IsWindowVisible(window))
                return TRUE;
            *reinterpret_cast<HWND *>(out) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The picture as a screen reader reaches it: an element of its window's
// own object, numbered among the window's shown controls in the order made.
struct PictureElement {
    HWND window = nullptr;
    // A counted reference, null if the system gave none. Whoever calls pictureElement() has to
    // release it.
    IAccessible *object = nullptr;
    // Counted from 1, since 0 stands for the window's object itself.
    LONG child = 0;
};

PictureElement pictureElement(plat::Image &image)
{
    PictureElement found;
    const plat::Control *top = &image;
    // Climbs to the outermost control, whose window carries the accessible object.
    while (top->parent())
        top = top->parent();
    found.window = top->impl()->hwnd;
    for (const plat::Control *c : top->controls()) {
        // Hidden controls get no number. With one shown control, one hidden and then the image,
        // the image is number 2. The image is counted before the loop stops at it.
        if (c->visible())
            ++found.child;
        if (c == &image)
            break;
    }
    AccessibleObjectFromWindow(found.window, DWORD(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void **>(&found.object));
    return found;
}

std::map<std::pair<HWND, LONG>, int> &descriptionChanges()
{
    // Keyed by window and child number, so that changes of different pictures are counted apart.
    // An entry that was never touched reads as 0.
    static std::map<std::pair<HWND, LONG>, int> changes;
    return changes;
}

void CALLBACK onDescriptionChange(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG child, DWORD,
                                  DWORD)
{
    // The hook is out of context, so this runs on the installing thread while it handles messages.
    // The map therefore needs no lock.
    ++descriptionChanges()[{window, child}];
}

} // namespace

void rest(plat::Control &control)
{
    HWND window = windowOf(control);
    RECT r;
    GetWindowRect(window, &r);
    // Moved away first, so that the next position is a real move even if the pointer was on the
    // control already.
    SetCursorPos(0, 0);
    settle();
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The cursor is set in screen coordinates, while this message carries the same point relative
    // to the control. Nothing here waits for the hint's delay; that is left to advance().
    PostMessageW(window, WM_MOUSEMOVE, 0,
                 MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2));
    settle();
}

plat::String shownHint()
{
    HWND tip = visibleTooltip();
    if (!tip)
        return {};
    wchar_t text[1024] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.lpszText = text;
    // Copies the current tool's text into the buffer set above. Zero means that the tip has no
    // current tool, and the hint counts as empty.
    if (!SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info)))
        return {};
    // The length is bounded by the buffer, in case the text fills it without a terminator.
    return fromWide(text, wcsnlen(text, 1024));
}

plat::String accessibleDescription(plat::Image &image)
{
    PictureElement picture = pictureElement(image);
    if (!picture.object)
        return u"(no accessible object)";
    VARIANT child;
    VariantInit(&child);
    // Picks the picture by its number within the window's object, not by an object of its own.
    child.vt = VT_I4;
    child.lVal = picture.child;
    BSTR text = nullptr;
    plat::String description;
    // An object without a description answers with another code or no text, and the result stays
    // empty. The string handed out belongs to the caller, who frees it.
    if (picture.object->get_accDescription(child, &text) == S_OK && text) {
        description.assign(reinterpret_cast<const char16_t *>(text), SysStringLen(text));
        SysFreeString(text);
    }
    picture.object->Release();
    return description;
}

// The window announces changes only once a screen reader has asked for
// its object: asking here makes it announce from now on.
int descriptionAnnouncements(plat::Image &image)
{
    // Installed by the first call and kept. It listens to all processes and threads, which is why
    // the counts are kept by window. Only changes after that first call are counted, so a test
    // asks once beforehand for a starting value.
    static const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        onDescriptionChange, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return -1;
    PictureElement picture = pictureElement(image);
    if (picture.object)
        picture.object->Release();
    // Events wait in the message queue until it is pumped, so without this the latest changes
    // would be missing from the count.
    settle();
    return descriptionChanges()[{picture.window, picture.child}];
}

} // namespace contract
