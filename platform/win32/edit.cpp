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

} // namespace plat
