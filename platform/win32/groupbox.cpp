// A group box: the system's BUTTON class in its group-box style.
#include "platform/win32/win32.h"

#include "platform/groupbox.h"

namespace plat::win32 {

namespace {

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

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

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

void GroupBox::showCaption()
{
    SetWindowTextW(impl()->hwnd, wide(caption_).c_str());
}

} // namespace plat
