// A memo: the system's EDIT class with several lines.
#include "platform/win32/editbox.h"

#include "platform/memo.h"
#include "platform/textfile.h"

namespace plat {

using namespace win32;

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

} // namespace plat
