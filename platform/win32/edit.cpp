// A one-line edit box: the system's EDIT class.
#include "platform/win32/editbox.h"

#include "platform/edit.h"

namespace plat::win32 {

namespace {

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

} // namespace

HBRUSH EditImpl::background(HDC dc)
{
    SetBkColor(dc, colorRef(color));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return solidBrush(color);
}

bool EditImpl::message(UINT message, WPARAM wParam, LPARAM, LRESULT &result)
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
    if (message == WM_PASTE
        && (GetWindowLongW(hwnd, GWL_STYLE) & (ES_MULTILINE | ES_READONLY)) == 0) {
        pasteFirstLine();
        result = 0;
        return true;
    }
    return false;
}

void EditImpl::pasteFirstLine()
{
    if (!OpenClipboard(hwnd))
        return;
    String pasted;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            std::size_t end = 0;
            while (end < room && text[end])
                ++end;
            pasted = fromWide(text, end);
            found = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (!found)
        return;
    // Only one-line boxes come here (see message). A paste the box cannot
    // hold never reaches the system's box, which would lay it all out.
    auto *edit = static_cast<Edit *>(control);
    const String kept = edit->pastedPart(pasted);
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (!edit->acceptsPaste(kept.size(), to > from ? to - from : 0))
        return;
    SendMessageW(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(kept).c_str()));
}

void EditImpl::setColor(Color c)
{
    if (c == color)
        return;
    color = c;
    if (hwnd)
        InvalidateRect(hwnd, nullptr, TRUE);
}

} // namespace plat::win32

namespace plat {

using namespace win32;

namespace {

// A one-line box: every change of its text the user makes goes to the Edit,
// which keeps the text.
struct LineEditImpl : EditImpl {
    using EditImpl::EditImpl;
    bool showing = false;

    void command(WORD code) override
    {
        if (code != EN_CHANGE || showing)
            return;
        DWORD caret = 0;
        SendMessageW(hwnd, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        static_cast<Edit *>(control)->userEdited(windowText(hwnd), caret);
    }

    void keyboardFocused() override { SendMessageW(hwnd, EM_SETSEL, 0, -1); }
};

LineEditImpl *lineEdit(const Edit *edit)
{
    return static_cast<LineEditImpl *>(edit->impl());
}

} // namespace

Edit::Edit(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<LineEditImpl>(this);
    HWND window = createChild(impl.get(), L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    // No silent cut of a long paste: the box holds what it is given.
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    attach(std::move(impl));
}

Edit::~Edit() = default;

// Setting the window's text puts the caret at its start, which shows the
// text from its first character.
void Edit::showText(std::size_t caret)
{
    LineEditImpl *box = lineEdit(this);
    box->showing = true;
    SetWindowTextW(box->hwnd, wide(text_).c_str());
    if (caret != 0)
        SendMessageW(box->hwnd, EM_SETSEL, caret, caret);
    box->showing = false;
}

void Edit::showColor()
{
    lineEdit(this)->setColor(color_);
}

void Edit::showReadOnly()
{
    SendMessageW(lineEdit(this)->hwnd, EM_SETREADONLY, readOnly_, 0);
}

} // namespace plat
