// The Win32 side of the application: the common controls, DPI awareness, the
// message loop, the error box and the program's own path.
#include "platform/win32/win32.h"

#include "platform/application.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <cstring>

namespace plat::win32 {

namespace {

bool comStarted = false;
IAccPropServices *services = nullptr;

void applyName(Control::Impl *impl)
{
    if (!services || !impl->hwnd || impl->control->accessibleName().empty())
        return;
    const std::wstring text = wide(impl->control->accessibleName());
    services->SetHwndPropStr(impl->hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_NAME, text.c_str());
}

void applyNames(Control::Impl *container)
{
    for (Control::Impl *child : container->children) {
        applyName(child);
        applyNames(child);
    }
}

// The box on screen now: what Ctrl+C copies from it.
struct OpenBox {
    String title;
    String message;
    OpenBox *outer;
};
OpenBox *openBox = nullptr;

// Ctrl+C (or Ctrl+Insert) in the box copies its title and whole text, also
// where the system's box would not (Wine) or shows the text shortened.
LRESULT CALLBACK boxKeys(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const MSG *>(lParam);
    if (code == MSGF_DIALOGBOX && openBox && message->message == WM_KEYDOWN
        && (message->wParam == 'C' || message->wParam == VK_INSERT)
        && (GetKeyState(VK_CONTROL) & 0x8000)) {
        copyToClipboard(GetAncestor(message->hwnd, GA_ROOT),
                        boxClipboardText(openBox->title, openBox->message));
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// The system's box breaks lines only at blanks, and one long word makes it
// wider than the screen: what has no blank within a line's width is broken
// there. A line end ends every isolate on its line, so a break inside the
// outside part closes the open ones and opens as many on the next line; a
// direction mark typed in the part then still cannot reach the program's
// own words.
String boxShownText(const String &message, std::size_t outsideFrom, std::size_t outsideLength)
{
    constexpr std::size_t LongestRun = 80;
    constexpr char16_t FirstStrongIsolate = 0x2068;
    constexpr char16_t PopDirectionalIsolate = 0x2069;
    const String text = Application::boxShownText(message, outsideFrom, outsideLength);
    String shown;
    shown.reserve(text.size() + text.size() / 8);
    std::size_t run = 0;
    std::size_t open = 0;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t') {
            run = 0;
        } else if (++run > LongestRun && !(c >= 0xDC00 && c <= 0xDFFF)) {
            shown.append(open, PopDirectionalIsolate);
            shown += u'\n';
            shown.append(open, FirstStrongIsolate);
            run = 1;
        }
        if (c >= 0x2066 && c <= 0x2068)
            ++open;
        else if (c == PopDirectionalIsolate && open > 0)
            --open;
        shown += c;
    }
    return shown;
}

bool copyToClipboard(HWND owner, const String &text)
{
    if (!OpenClipboard(owner))
        return false;
    bool done = false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void *target = GlobalLock(memory)) {
            std::memcpy(target, text.c_str(), bytes);
            GlobalUnlock(memory);
            done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            if (!done)
                GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
    return done;
}

// The text the classic Windows message box puts on the clipboard.
String boxClipboardText(const String &title, const String &message)
{
    return Application::boxCopiedText(title, message, u"\r\n");
}

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

void applyAccessibleName(Control::Impl *impl)
{
    applyName(impl);
}

void startAccessibility()
{
    static bool tried = false;
    if (tried)
        return;
    tried = true;
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (comStarted
        && FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void **>(&services))))
        services = nullptr;
}

void accessibilityWanted()
{
    static bool named = false;
    if (named)
        return;
    named = true;
    startAccessibility();
    if (Form *form = mainForm())
        applyNames(form->impl());
}

void endAccessibility()
{
    forgetSurface();
    if (services)
        services->Release();
    services = nullptr;
    if (comStarted)
        CoUninitialize();
    comStarted = false;
}

} // namespace plat::win32

namespace plat {

using namespace win32;

struct Application::Impl {};

Application::Application(int &, char **) : impl_(std::make_unique<Impl>())
{
    initialize();
}

Application::~Application()
{
    endAccessibility();
}

void Application::initialize()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The manifest asks for per-monitor awareness already; this covers a
    // copy of the program whose manifest was stripped. Older systems lack
    // the call and keep what the manifest gave.
    using SetAwareness = BOOL(WINAPI *)(HANDLE);
    const auto setAwareness = reinterpret_cast<SetAwareness>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (setAwareness)
        setAwareness(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
}

int Application::run()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return 1;
        if (handleTabKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// The system's message box shows plain text, never markup.
void Application::showErrorBox(const String &title, const String &message, std::size_t outsideFrom,
                               std::size_t outsideLength)
{
    // Owned by the window once it is on screen; before that (a failure while
    // the window is made) the box stands alone and holds up the program.
    HWND owner = mainWindow();
    UINT flags = MB_OK | MB_ICONSTOP;
    if (!owner || !IsWindowVisible(owner)) {
        owner = nullptr;
        flags |= MB_TASKMODAL;
    }
    OpenBox box{title, message, openBox};
    openBox = &box;
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, boxKeys, nullptr, GetCurrentThreadId());
    // Named in full: inside Application the unqualified name is
    // Application::boxShownText, which breaks no lines, and one long word
    // then made the box wider than the screen.
    MessageBoxW(owner, wide(win32::boxShownText(message, outsideFrom, outsideLength)).c_str(),
                wide(title).c_str(), flags);
    if (hook)
        UnhookWindowsHookEx(hook);
    openBox = box.outer;
}

String Application::programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (got == 0)
            return {};
        if (got < path.size())
            return fromWide(path.data(), got);
        path.resize(path.size() * 2);
    }
}

} // namespace plat
