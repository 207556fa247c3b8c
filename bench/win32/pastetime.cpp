// Pasting a long text into a one-line box under Wine: the program's own edit
// box (plat::Edit in a group box on a plat::Form, as Edit14 sits) against a
// bare EDIT window of the same style and size in a bare window, in one run,
// interleaved. Tells whether the time of a long paste is the program's or
// the system's EDIT control's.
//
//   wine pastetime.exe [--ours-only] [CHARACTERS...]   (default: 2000 20000 50000)
//
// --ours-only leaves the bare box out (it takes minutes for a megabyte).
//
// Per size and box: the paste itself (WM_PASTE, up to the first line break
// of a text that has a second line) and the repaint after it, medians of
// three rounds, in milliseconds; how many of the three the program's box
// refused (a paste it cannot hold, told in a box).
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/groupbox.h"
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

struct Timing {
    double paste;
    double paint;
    int held;
};

Timing pasteInto(HWND edit, const std::u16string &text)
{
    SetWindowTextW(edit, L"");
    pump();
    plat::win32::copyToClipboard(edit, text);
    SetFocus(edit);
    const double start = now();
    SendMessageW(edit, WM_PASTE, 0, 0);
    const double pasted = now();
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    pump();
    const double painted = now();
    return {pasted - start, painted - pasted, GetWindowTextLengthW(edit)};
}

LRESULT CALLBACK bareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND bareEdit()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = bareProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BarePasteHost";
    RegisterClassExW(&windowClass);
    HWND host = CreateWindowExW(0, L"BarePasteHost", L"bare", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                0, 300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP
                                    | ES_AUTOHSCROLL,
                                20, 40, 62, 21, host, nullptr, windowClass.hInstance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    return edit;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    plat::Application app(argc, argv);
    // A refused paste is counted, not shown in a box that waits for OK.
    int refused = 0;
    plat::Application::setReporter([&refused](const plat::String &, const plat::String &) { ++refused; });
    bool oursOnly = false;
    std::vector<int> sizes;
    for (int n = 1; n < argc; ++n) {
        if (std::string(argv[n]) == "--ours-only")
            oursOnly = true;
        else
            sizes.push_back(std::atoi(argv[n]));
    }
    if (sizes.empty())
        sizes = {2000, 20000, 50000};

    plat::Form form;
    form.setOuterSize(400, 300);
    auto *group = new plat::GroupBox(&form);
    group->setBounds({10, 10, 200, 150});
    auto *ours = new plat::Edit(group);
    ours->setBounds({8, 30, 62, 21});
    form.show();
    HWND bare = bareEdit();
    pump();

    std::printf("%10s  %-5s %12s %12s %10s %8s\n", "characters", "box", "paste ms", "repaint ms",
                "held", "refused");
    for (const int size : sizes) {
        // Digits, then a second line that the box must leave out.
        std::u16string text(static_cast<std::size_t>(size), u'7');
        text += u"\r\n8";
        std::vector<double> paste[2];
        std::vector<double> paint[2];
        int held[2] = {};
        refused = 0;
        const int first = oursOnly ? 1 : 0;
        for (int round = 0; round < 3; ++round) {
            for (int which = first; which < 2; ++which) {
                const Timing t = pasteInto(which == 0 ? bare : ours->impl()->hwnd, text);
                paste[which].push_back(t.paste);
                paint[which].push_back(t.paint);
                held[which] = t.held;
            }
        }
        for (int which = first; which < 2; ++which)
            std::printf("%10d  %-5s %12.1f %12.1f %10d %8d\n", size, which == 0 ? "bare" : "ours",
                        median(paste[which]), median(paint[which]), held[which],
                        which == 0 ? 0 : refused);
        std::fflush(stdout);
    }
    return 0;
}
