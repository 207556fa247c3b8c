#pragma once

// What edit boxes and memos share on Win32: both are the system's EDIT
// class, with their own background colour and Ctrl+A selecting all.
#include "platform/win32/win32.h"

namespace plat::win32 {

struct EditImpl : Control::Impl {
    using Impl::Impl;
    Color color = fromColorRef(GetSysColor(COLOR_WINDOW));

    HBRUSH background(HDC dc) override;
    bool message(UINT message, WPARAM wParam, LPARAM, LRESULT &result) override;
    // The system's one-line box cuts a paste at its first line feed only
    // (Wine's; Windows' at CR or LF): a lone CR or a Unicode line separator
    // would stay in the box. Cut at every line break the box knows, once,
    // and hand the rest whole to the control.
    void pasteFirstLine();
    void setColor(Color c);
};

} // namespace plat::win32
