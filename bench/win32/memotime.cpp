// Showing one long line in a memo under Wine: the program's memo (plat::Memo
// the size of the instructions box, as loading a file sets it) against the
// system's multi-line EDIT of the same style and size given the same line
// whole, and cut every B characters with CR LF, in one run.
//
//   wine memotime.exe [CHARACTERS [B...]]     (default: 65536  64 256 1024 2048;
//                                             B = 0 leaves the bare EDIT out)
//
// Per box: setting the text and the repaint after it, in milliseconds.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/win32/win32.h"
#include "timing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::now;
using bench::pump;

// Czech words and spaces, as a teacher's file would hold them.
std::u16string longLine(std::size_t size)
{
    const std::u16string words = u"Počáteční index pole určuje první prvek, který se zapíše do buňky ";
    std::u16string line;
    while (line.size() < size)
        line += words;
    line.resize(size);
    return line;
}

void report(const char *what, double set, double painted)
{
    std::printf("  %-28s set %9.1f ms   paint %7.1f ms\n", what, set, painted);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    plat::Application application(argc, argv);
    const std::size_t size = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 65536;
    std::vector<std::size_t> blocks;
    for (int n = 2; n < argc; ++n)
        blocks.push_back(std::strtoul(argv[n], nullptr, 10));
    if (blocks.empty())
        blocks = {64, 256, 1024, 2048};
    const std::u16string line = longLine(size);
    std::printf("One line of %zu characters:\n", size);

    plat::Form form;
    form.setClientSize(600, 400);
    form.setCaption(u"memotime");
    auto *memo = new plat::Memo(&form);
    memo->setBounds({8, 8, 281, 132});
    form.show();
    pump();
    HWND window = plat::win32::mainWindow();

    double start = now();
    memo->setLines({line});
    double set = now();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pump();
    report("plat::Memo", set - start, now() - set);
    // The rest goes in from a timer while the view nears the end of what
    // the box holds: a reader scrolling to the bottom again and again until
    // all of it is in; how long that takes, and the longest one message
    // kept the window from answering meanwhile.
    double longest = 0;
    HWND box = memo->impl()->hwnd;
    while (!plat::win32::memoHoldsAll(*memo) || plat::win32::memoFilling(*memo)) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!plat::win32::memoFilling(*memo))
                SendMessageW(box, WM_VSCROLL, SB_BOTTOM, 0);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        const double before = now();
        TranslateMessage(&message);
        DispatchMessageW(&message);
        longest = std::max(longest, now() - before);
    }
    std::printf("  %-28s all read %7.1f ms   longest step %6.1f ms\n", "plat::Memo, scrolled",
                now() - start, longest);

    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                                300, 8, 281, 132, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(plat::win32::windowFont()), FALSE);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    for (std::size_t b : blocks) {
        if (b == 0)
            continue;
        std::wstring text;
        for (std::size_t from = 0; from < line.size(); from += b) {
            if (from)
                text += L"\r\n";
            text.append(line.begin() + std::ptrdiff_t(from),
                        line.begin() + std::ptrdiff_t(std::min(line.size(), from + b)));
        }
        SetWindowTextW(edit, L"");
        pump();
        start = now();
        SetWindowTextW(edit, text.c_str());
        set = now();
        RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        pump();
        const std::string what = "EDIT, cut every " + std::to_string(b);
        report(what.c_str(), set - start, now() - set);
    }
    if (size <= 262144) {
        SetWindowTextW(edit, L"");
        pump();
        start = now();
        SetWindowTextW(edit, reinterpret_cast<const wchar_t *>(line.c_str()));
        set = now();
        RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        pump();
        report("EDIT, the line whole", set - start, now() - set);
    }
    return 0;
}
