// The window: a top-level window of its own class that paints the labels and
// the picture on its surface, hands its children's notifications on, follows
// its monitor's scale, and lends its device context to the window canvas.
#include "platform/win32/win32.h"

#include "platform/fonts.h"

namespace plat::win32 {

namespace {

// Creates the native window behind a Form and turns its messages into calls on the Form and its
// child Impls. The constructor passes the FormImpl through CreateWindowExW, formProc binds it to
// the window at WM_NCCREATE, and later messages look it up there and go to FormImpl::handle.
// Controls keep unscaled sizes; scaled and unscaled convert at the window's edge, using the scale
// set by the first Form or by WM_DPICHANGED. That first Form is also the main form, whose
// destruction posts the quit message. The hwnd turns null at WM_NCDESTROY, possibly long before
// the Form itself goes.
const wchar_t FormClass[] = L"StPoleForm";
// Posted once the window is on screen: name the controls for screen readers.
Form *theMainForm = nullptr;

// The window canvas draws straight onto the window's client area through a
// device context that leaves out the child windows; nothing is kept, so a
// repaint erases it, and while the window is hidden or minimised nothing is
// drawn at all.
class FormCanvas : public GdiCanvas {
public:
    explicit FormCanvas(Control::Impl *form) : form_(form) {}

protected:
    // A device context from here must go back through done, which releases it. The child windows
    // are left out because the form is created with WS_CLIPCHILDREN.
    HDC begin() override
    {
        HWND window = form_->hwnd;
        if (!window || !IsWindowVisible(window) || IsIconic(window))
            return nullptr;
        return GetDC(window);
    }
    void done(HDC dc, const RECT &) override { ReleaseDC(form_->hwnd, dc); }
    // In unscaled units, as the control keeps them, not in device pixels.
    Size surfaceSize() const override
    {
        return Size{form_->control->width(), form_->control->height()};
    }

private:
    Control::Impl *form_;
};

struct FormImpl : Control::Impl {
    explicit FormImpl(Control *owner) : Impl(owner), canvas(this)
    {
        canvas.brush.color = fromColorRef(GetSysColor(COLOR_BTNFACE));
        canvas.font = plat::windowFont();
        canvas.font.color = fromColorRef(GetSysColor(COLOR_WINDOWTEXT));
    }

    FormCanvas canvas;
    // May name a window destroyed since, for instance a memo remade for its scroll bar, so it is
    // checked with IsWindow before use.
    HWND lastFocus = nullptr;

    void applyBounds() override { setClientSize(control->width(), control->height()); }

    // Scales the client area first and adds the frame afterwards: at 144 dpi the scale is 1.5, so
    // 400 by 300 becomes 600 by 450 pixels plus borders and title bar. The adjusted left and top
    // go negative, hence the subtractions.
    void setClientSize(int width, int height)
    {
        RECT outer{0, 0, scaled(width), scaled(height)};
        const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
        const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
        adjustWindowRect(outer, style, exStyle, dpiOf(hwnd));
        SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    static void adjustWindowRect(RECT &rect, DWORD style, DWORD exStyle, UINT dpi)
    {
        using AdjustForDpi = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
        // Looked up once at run time, since not every Windows has this function; the fallback
        // measures the frame without regard to the window's own dpi.
        static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void *>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
        if (adjustForDpi)
            adjustForDpi(&rect, style, FALSE, exStyle, dpi);
        else
            AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }

    // A client rectangle starts at 0,0, so right and bottom are its width and height. The position
    // is passed back unchanged.
    void clientChanged()
    {
        RECT client;
        GetClientRect(hwnd, &client);
        const Rect &b = control->bounds();
        control->boundsReported(
            Rect{b.left, b.top, unscaled(client.right), unscaled(client.bottom)});
    }

    // A new scale: new fonts, every control placed again, the window at
    // the size the system suggests.
    void dpiChanged(UINT dpi, const RECT &suggested)
    {
        // Must come first: fonts and bounds below are worked out from the new scale, and so is the
        // client size reported when SetWindowPos brings a WM_SIZE.
        setScale(dpi / 96.0);
        rescaleAll(this);
        SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(hwnd, nullptr, TRUE);
    }

    // Goes down through nested containers, each control before its own children. The form's own
    // window is left to dpiChanged.
    static void rescaleAll(Control::Impl *container)
    {
        for (Control::Impl *child : container->children) {
            child->applyFont();
            child->rescale();
            child->applyBounds();
            rescaleAll(child);
        }
    }

    void paint()
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // Controls with a window paint themselves; the rest are drawn here in list order, so a
        // later one covers an earlier one.
        for (Control::Impl *child : children)
            if (!child->hwnd && child->control->visible())
                child->paint(dc, scale());
        EndPaint(hwnd, &ps);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        bool handled = false;
        const LRESULT result = handleChildMessage(hwnd, message, wParam, lParam, handled);
        if (handled)
            return result;
        switch (message) {
        case WM_PAINT:
            paint();
            return 0;
        case WM_SIZE:
            clientChanged();
            break;
        case WM_DPICHANGED:
            dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
            return 0;
        case WM_ACTIVATE:
            // Back to the control that had the focus when the window was
            // left, as dialogs do.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd, focus))
                    lastFocus = focus;
            } else if (lastFocus && IsWindow(lastFocus) && IsWindowVisible(lastFocus)) {
                SetFocus(lastFocus);
                // Skips DefWindowProcW, which would move the focus to the form's own window on
                // activation.
                return 0;
            }
            break;
        case WM_GETOBJECT: {
            accessibilityWanted();
            bool answered = false;
            const LRESULT object = answerGetObject(this, wParam, lParam, answered);
            if (answered)
                return object;
            break;
        }
        case WM_DESTROY:
            forgetSurface(this);
            // Closing another form leaves the program running. The test works during ~Form too,
            // because theMainForm is cleared only after DestroyWindow returns.
            if (theMainForm == control) {
                forgetHints();
                PostQuitMessage(0);
            }
            break;
        default:
            break;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        auto *impl = static_cast<FormImpl *>(create->lpCreateParams);
        // Set here and not from CreateWindowExW's result, because messages handled during creation
        // already need it.
        impl->hwnd = window;
        bind(window, impl);
    }
    auto *impl = static_cast<FormImpl *>(boundImpl(window));
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE has bound anything.
    if (!impl)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        RemovePropW(window, L"stpole.control");
        impl->hwnd = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return impl->handle(message, wParam, lParam);
}

void registerFormClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = formProc;
    windowClass.hInstance = instance();
    windowClass.hIcon = LoadIconW(instance(), MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance(), MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = FormClass;
    RegisterClassExW(&windowClass);
    registered = true;
}

} // namespace

Form *mainForm()
{
    return theMainForm;
}

HWND mainWindow()
{
    return theMainForm ? theMainForm->impl()->hwnd : nullptr;
}

// Asks the window, then the screen, then settles for 96, so a null window gets an answer and
// callers dividing by 96 never get a scale of zero.
UINT dpiOf(HWND window)
{
    using DpiForWindow = UINT(WINAPI *)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    UINT dpi = window && dpiForWindow ? dpiForWindow(window) : 0;
    if (!dpi) {
        HDC screen = GetDC(nullptr);
        dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }
    return dpi ? dpi : 96;
}

bool handleTabKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    if (GetKeyState(VK_CONTROL) & 0x8000 || GetKeyState(VK_MENU) & 0x8000)
        return false;
    // The key goes to the focused control's window, so the form is found by climbing to the
    // top-level one.
    Control::Impl *root = boundImpl(GetAncestor(message.hwnd, GA_ROOT));
    auto *form = root ? dynamic_cast<Form *>(root->control) : nullptr;
    if (!form)
        return false;
    // True moves forward, false (Shift held) backward.
    form->userTabbed((GetKeyState(VK_SHIFT) & 0x8000) == 0);
    return true;
}

} // namespace plat::win32

namespace plat {

using namespace win32;

Form::Form() : Container(nullptr)
{
    registerFormClass();
    auto impl = std::make_unique<FormImpl>(this);
    CreateWindowExW(0, FormClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance(),
                    impl.get());
    if (!theMainForm) {
        theMainForm = this;
        setScale(dpiOf(impl->hwnd) / 96.0);
    }
    // Follows setScale, since the pixel size is converted with that scale, and uses the local impl
    // because attach comes last.
    impl->clientChanged();
    visibilityReported(false);
    attach(std::move(impl));
}

Form::~Form()
{
    // Owned controls go first, while their parent window still exists. The form's window may
    // already be gone if the user closed it.
    destroyOwned();
    // While the window's own side still exists, for the messages that
    // destroying the window sends.
    if (impl()->hwnd)
        DestroyWindow(impl()->hwnd);
    if (theMainForm == this)
        theMainForm = nullptr;
}

Canvas &Form::canvas()
{
    return static_cast<FormImpl *>(impl())->canvas;
}

int Form::outerWidth() const
{
    RECT outer{};
    GetWindowRect(impl()->hwnd, &outer);
    return unscaled(outer.right - outer.left);
}

int Form::outerHeight() const
{
    RECT outer{};
    GetWindowRect(impl()->hwnd, &outer);
    return unscaled(outer.bottom - outer.top);
}

void Form::setOuterSize(int width, int height)
{
    SetWindowPos(impl()->hwnd, nullptr, 0, 0, scaled(width), scaled(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setClientSize(int width, int height)
{
    static_cast<FormImpl *>(impl())->setClientSize(width, height);
}

void Form::showCaption()
{
    SetWindowTextW(impl()->hwnd, wide(caption_).c_str());
}

Color Form::color() const
{
    return fromColorRef(GetSysColor(COLOR_BTNFACE));
}

// Nothing to pass to the system: handleTabKey hands the Tab key to the form itself.
void Form::showTabOrder() {}

void Form::showWindow(bool first)
{
    auto *form = static_cast<FormImpl *>(impl());
    if (!form->hwnd)
        return;
    // The first showing follows how the program was started (maximised,
    // minimised or normal).
    ShowWindow(form->hwnd, first ? SW_SHOWDEFAULT : SW_SHOW);
    visibilityReported(true);
    // Paints at once instead of waiting for the message loop to deliver WM_PAINT.
    UpdateWindow(form->hwnd);
}

// Sent, not posted, so the close has been dealt with on return and hwnd may then be null.
void Form::closeWindow()
{
    if (impl()->hwnd)
        SendMessageW(impl()->hwnd, WM_CLOSE, 0, 0);
}

} // namespace plat
