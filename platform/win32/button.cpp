// A push button: the system's BUTTON class; its clicks go to the core.
#include "platform/win32/win32.h"

#include "platform/button.h"

namespace plat::win32 {

namespace {

struct ButtonImpl : Control::Impl {
    using Impl::Impl;
    // The system's button knows only Space: Enter goes to the button's own
    // rule, its character to nobody (a beep otherwise).
    bool message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override
    {
        if (wParam != VK_RETURN
            || (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_CHAR))
            return false;
        // Bit 30: the key was down before, a held key's repeat.
        const bool repeated = (lParam & (LPARAM(1) << 30)) != 0;
        if (message != WM_CHAR)
            static_cast<Button *>(control)->userEnter(message == WM_KEYDOWN,
                                                      message == WM_KEYDOWN && repeated);
        result = 0;
        return true;
    }
    void command(WORD code) override
    {
        if (code != BN_CLICKED)
            return;
        static_cast<Button *>(control)->userClicked();
    }
};

} // namespace

} // namespace plat::win32

namespace plat {

using namespace win32;

Button::Button(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<ButtonImpl>(this);
    createChild(impl.get(), L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    attach(std::move(impl));
}

Button::~Button() = default;

void Button::showCaption()
{
    SetWindowTextW(impl()->hwnd, wide(caption_).c_str());
}

} // namespace plat
