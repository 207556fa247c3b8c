// Where the time goes when the memo loads a long file under Wine: reading
// the bytes, decoding them, cutting the text into blocks, the memo's load as
// a whole with the first paint, and then the filling from the timer (wall
// time and the process's CPU time until it stops or the wait ends).
//
//   wine loadtime.exe FILE [SECONDS]      (SECONDS the most the filling is
//                                          waited for, default 30)
//
// Each phase once, in milliseconds; the file is read through the program's
// own reading, so a missing file fails as the program would.
#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/memoblocks.h"
#include "platform/textfile.h"
#include "platform/win32/win32.h"
#include "timing.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

using bench::now;
using bench::pump;

double processCpu()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    const auto ms = [](FILETIME t) {
        return double((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

void report(const char *what, double ms)
{
    std::printf("  %-34s %9.1f ms\n", what, ms);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: loadtime FILE [SECONDS]\n");
        return 2;
    }
    plat::Application application(argc, argv);
    const plat::String file = plat::fromUtf8(argv[1]);
    const double waitMs = 1000.0 * (argc > 2 ? std::atof(argv[2]) : 30.0);
    try {
        double start = now();
        const std::string bytes = plat::readFile(file);
        report("reading", now() - start);
        start = now();
        const plat::String text = plat::decodeText(bytes);
        report("decoding", now() - start);
        plat::memo::BlockStyle style;
        style.blockChars = 512;
        style.cut = u"\r\n";
        style.lineEnd = u"\r\n";
        start = now();
        const plat::memo::Blocks blocks = plat::memo::splitIntoBlocks(text, style);
        report("cutting into blocks", now() - start);
        std::printf("  (%zu characters, %zu shown, %zu cuts)\n", text.size(), blocks.shown.size(),
                    blocks.cuts.size());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    plat::Form form;
    form.setClientSize(600, 400);
    form.setCaption(u"loadtime");
    auto *memo = new plat::Memo(&form);
    memo->setBounds({8, 109, 281, 132});
    form.show();
    pump();
    HWND window = plat::win32::mainWindow();

    const double cpuBefore = processCpu();
    double start = now();
    memo->loadFromFile(file);
    report("Memo::loadFromFile", now() - start);
    const double painting = now();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    report("the first paint", now() - painting);
    const double filling = now();
    while (plat::win32::memoFilling(*memo) && now() - filling < waitMs) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    report(plat::win32::memoFilling(*memo) ? "filling (still going, not waited for)"
                                           : "filling until it stops",
           now() - filling);
    std::printf("  (the box holds %d characters%s)\n", GetWindowTextLengthW(memo->impl()->hwnd),
                plat::win32::memoHoldsAll(*memo) ? ", all of the text" : "");
    report("CPU from the load on", processCpu() - cpuBefore);
    start = now();
    const plat::StringList lines = memo->lines();
    report("Memo::lines", now() - start);
    return 0;
}
