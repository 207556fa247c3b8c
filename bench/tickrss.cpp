// Resident memory while the timers tick: the three tick handlers are driven
// directly in a loop on the real window (offscreen), each tick followed by
// the repaint it asks for, and VmRSS is read after 1 000 and after 100 000
// ticks. A leak in a tick, a drawing or a repaint shows as growth between
// the two readings.
#include "benchwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    bench::preferOffscreen();
    QApplication app(argc, argv);
    long last = 100000;
    if (argc > 1)
        last = std::strtol(argv[1], nullptr, 10);

    bench::BenchWindow w;
    std::vector<long> marks = {0, 1000, 10000, last};
    std::printf("%10s %12s %12s\n", "ticks", "VmRSS (KiB)", "VmHWM (KiB)");
    long ticks = 0;
    long rssAt1000 = 0;
    for (long mark : marks) {
        if (mark < ticks)
            continue;
        for (; ticks < mark; ++ticks) {
            Form1->Timer3Timer(nullptr);
            Form1->Timer2Timer(nullptr);
            Form1->Timer1->setEnabled(true);
            Form1->Timer1Timer(nullptr);
            bench::BenchWindow::flushPostedEvents();
        }
        const long rss = bench::residentKiB();
        if (mark == 1000)
            rssAt1000 = rss;
        std::printf("%10ld %12ld %12ld\n", ticks, rss, bench::peakResidentKiB());
        std::fflush(stdout);
    }
    if (rssAt1000 > 0 && last > 1000)
        std::printf("VmRSS after %ld ticks / after 1000 ticks: %.3f\n", last,
                    double(bench::residentKiB()) / double(rssAt1000));
    if (w.reportedErrors() != 0) {
        std::fprintf(stderr, "%d handler failure(s) were reported\n", w.reportedErrors());
        return 1;
    }
    return 0;
}
