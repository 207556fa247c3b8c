// Where stpole.exe's start goes, timed inside the program under Wine: from
// the process being made to main, the design layout with the handlers
// bound, FormCreate, and showing the window up to its first paint. The
// window is the program's own (TForm1 on the Win32 port), started the way
// app/main.cpp starts it, in a folder holding the data files.
//
//   wine startphases.exe [RUNS]     one line per run, medians at the end
//
// Each run after the first makes the window in the same process again, so
// only the first line has the process's own start and the first use of
// the controls' classes; later lines show the window's own cost.
#include "timing.h"

#include "app/unit1.h"
#include "platform/application.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Milliseconds from the process's creation to now, on the system clock.
double sinceProcessMade()
{
    FILETIME made{}, ended{}, kernel{}, user{}, now{};
    GetProcessTimes(GetCurrentProcess(), &made, &ended, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(ticks(now) - ticks(made)) / 10000.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const double toMain = sinceProcessMade();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    double start = bench::now();
    plat::Random::instance().randomize();
    plat::Application app(argc, argv);
    const double application = bench::now() - start;
    std::printf("process made to main %.1f ms, Application %.1f ms\n", toMain, application);

    std::vector<double> layout, create, show;
    for (int run = 0; run < runs; ++run) {
        start = bench::now();
        double laidOut = start;
        {
            TForm1 form([&](TForm1 &) { laidOut = bench::now(); });
            const double created = bench::now();
            form.show();
            const double shown = bench::now();
            layout.push_back(laidOut - start);
            create.push_back(created - laidOut);
            show.push_back(shown - created);
            std::printf("run %d: design layout %.1f ms, FormCreate %.1f ms, shown and painted "
                        "%.1f ms\n",
                        run + 1, layout.back(), create.back(), show.back());
            bench::pump();
        }
        bench::pump();
    }
    std::printf("medians: design layout %.1f ms, FormCreate %.1f ms, shown and painted %.1f ms\n",
                median(layout), median(create), median(show));
    return 0;
}
