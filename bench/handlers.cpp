// What one event costs on the real window, offscreen: the range refresh a
// track-bar change runs (once, or twice when moving the lower bar pushes the
// upper one), each operation handler, the chart and the timer ticks.
//
// Every case is measured twice: the handler alone, and the handler followed
// by the repaint it asks for (the posted events the event loop would deliver
// next, timers excluded). Consecutive iterations never show the same listing:
// the operations run on a range whose lower index alternates between 0 and 1
// (moved untimed before each event), as an identical listing costs nothing.
// Likewise DrawBarChart and Timer2Timer find a cell changed before each
// event, as an unchanged chart is not drawn again; Timer2TimerUnchanged is
// the tick of a program left alone.
//
// BannerTick/idle is the banner as it runs when the program is left alone:
// the real timer ticks in the event loop, and each iteration is the CPU time
// of the whole process (every thread) from the end of one tick's repaint to
// the end of the next, wake-up, timer, handler, repaint and flush included.
// Run it under X (QT_QPA_PLATFORM=xcb) to include the upload to the server.
//
// The summary after Google Benchmark's table gives each median as a share of
// one 60 Hz frame and as a ratio to the plain upper-bar refresh measured in
// the same run.
#include "benchwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <ctime>

namespace {

bench::BenchWindow *window = nullptr;
TForm1 *form()
{
    return window->form();
}

using Clock = std::chrono::steady_clock;

// Runs `event` once per iteration and times only it (plus the repaint when
// `paint` is set); `prepare` runs untimed before each event, and whatever it
// posted is delivered untimed too.
void timeEvent(benchmark::State &state, const std::function<void(std::int64_t)> &prepare,
               const std::function<void(std::int64_t)> &event, bool paint)
{
    std::int64_t n = 0;
    for (auto _ : state) {
        if (prepare)
            prepare(n);
        bench::BenchWindow::flushPostedEvents();
        const auto start = Clock::now();
        event(n);
        if (paint)
            bench::BenchWindow::flushPostedEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++n;
    }
    bench::BenchWindow::flushPostedEvents();
}

void setRange(int lower, int upper)
{
    // Widen first so neither bar refuses or clamps on the way.
    form()->TrackBar2->setPosition(10);
    form()->TrackBar1->setPosition(lower);
    form()->TrackBar2->setPosition(upper);
}

// --- a. the range refresh per track-bar change event -----------------------

// The upper bar moves, the lower stays: one refresh.
void TrackBar2Change(benchmark::State &state)
{
    setRange(0, 10);
    timeEvent(
        state, nullptr, [](std::int64_t n) { form()->TrackBar2->setPosition(n % 2 ? 10 : 5); },
        state.range(0) != 0);
}

// The lower bar moves and stays at or below the upper one: one refresh.
void TrackBar1Change(benchmark::State &state)
{
    setRange(0, 10);
    timeEvent(
        state, nullptr, [](std::int64_t n) { form()->TrackBar1->setPosition(n % 2 ? 0 : 3); },
        state.range(0) != 0);
}

// The lower bar moves above the upper one: the new minimum drags the upper
// bar along, TrackBar2Change runs nested and the refresh runs twice.
void TrackBar1ChangeNested(benchmark::State &state)
{
    timeEvent(
        state, [](std::int64_t) { setRange(0, 5); },
        [](std::int64_t) { form()->TrackBar1->setPosition(8); }, state.range(0) != 0);
}

// --- b. the operation handlers, the chart and the ticks ---------------------

// The range 0..10 or 1..10, the other one than the iteration before.
void prepareFullRange(std::int64_t n)
{
    setRange(static_cast<int>(n % 2), 10);
}

void WriteCellClick(benchmark::State &state)
{
    const int k = static_cast<int>(state.range(1));
    timeEvent(
        state,
        [](std::int64_t n) {
            prepareFullRange(n);
            form()->Edit14->setText(plat::toString(n % 100));
        },
        [k](std::int64_t) { form()->WriteCellClick(k); }, state.range(0) != 0);
}

void ReadCellClick(benchmark::State &state)
{
    const int k = static_cast<int>(state.range(1));
    timeEvent(
        state, prepareFullRange, [k](std::int64_t) { form()->ReadCellClick(k); },
        state.range(0) != 0);
}

void Button24Click(benchmark::State &state)
{
    // Random values first, so every zero-fill changes the cells.
    timeEvent(
        state,
        [](std::int64_t n) {
            prepareFullRange(n);
            form()->Button25Click(nullptr);
        },
        [](std::int64_t) { form()->Button24Click(nullptr); }, state.range(0) != 0);
}

void Button25Click(benchmark::State &state)
{
    timeEvent(
        state, prepareFullRange, [](std::int64_t) { form()->Button25Click(nullptr); },
        state.range(0) != 0);
}

void Button26Click(benchmark::State &state)
{
    timeEvent(
        state, prepareFullRange, [](std::int64_t) { form()->Button26Click(nullptr); },
        state.range(0) != 0);
}

// A cell of the range changes untimed before each event, so the chart is
// really drawn: an unchanged one is skipped.
void changeACell(std::int64_t n)
{
    Unit1::vars.Pole[5] = static_cast<std::int32_t>(n % 100) + 1;
}

void DrawBarChartBench(benchmark::State &state)
{
    timeEvent(
        state, changeACell, [](std::int64_t) { DrawBarChart(); }, state.range(0) != 0);
}

void Timer1Timer(benchmark::State &state)
{
    timeEvent(
        state, [](std::int64_t) { form()->Timer1->setEnabled(true); },
        [](std::int64_t) { form()->Timer1Timer(nullptr); }, state.range(0) != 0);
}

void Timer2Timer(benchmark::State &state)
{
    timeEvent(
        state, changeACell, [](std::int64_t) { form()->Timer2Timer(nullptr); },
        state.range(0) != 0);
}

// The tick of a program left alone: nothing changed since the last one.
void Timer2TimerUnchanged(benchmark::State &state)
{
    timeEvent(
        state, nullptr, [](std::int64_t) { form()->Timer2Timer(nullptr); }, state.range(0) != 0);
}

void BannerTickBench(benchmark::State &state)
{
    timeEvent(
        state, nullptr, [](std::int64_t) { BannerTick(); }, state.range(0) != 0);
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BannerTickIdle(benchmark::State &state)
{
    plat::Timer *others[] = {form()->Timer1, form()->Timer2};
    bool wasOn[2];
    for (int n = 0; n < 2; ++n) {
        wasOn[n] = others[n]->enabled();
        others[n]->setEnabled(false);
    }
    // Starts from the end of a tick's repaint.
    const auto waitForTick = [] {
        const int pos = Unit1::banner.BannerPos;
        while (Unit1::banner.BannerPos == pos)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const int paints = window->paintEvents();
        while (window->paintEvents() == paints)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    form()->Timer3->setEnabled(true);
    waitForTick();
    for (auto _ : state) {
        const double start = processCpuSeconds();
        waitForTick();
        state.SetIterationTime(processCpuSeconds() - start);
    }
    for (int n = 0; n < 2; ++n)
        others[n]->setEnabled(wasOn[n]);
}

// The case names in the order they are registered, for the summary.
std::vector<std::string> caseNames;

void registerAll()
{
    struct Case {
        const char *name;
        void (*fn)(benchmark::State &);
        std::vector<int> cells; // second argument, for the cell handlers
    };
    const std::vector<Case> cases = {
        {"TrackBar2Change", TrackBar2Change, {}},
        {"TrackBar1Change", TrackBar1Change, {}},
        {"TrackBar1ChangeNested", TrackBar1ChangeNested, {}},
        {"WriteCellClick", WriteCellClick, {0, 10}},
        {"ReadCellClick", ReadCellClick, {0, 10}},
        {"Button24Click", Button24Click, {}},
        {"Button25Click", Button25Click, {}},
        {"Button26Click", Button26Click, {}},
        {"DrawBarChart", DrawBarChartBench, {}},
        {"Timer1Timer", Timer1Timer, {}},
        {"Timer2Timer", Timer2Timer, {}},
        {"Timer2TimerUnchanged", Timer2TimerUnchanged, {}},
        {"BannerTick", BannerTickBench, {}},
    };
    for (const Case &c : cases) {
        caseNames.push_back(c.name);
        auto *b = benchmark::RegisterBenchmark(c.name, c.fn);
        b->UseManualTime()->Unit(benchmark::kMicrosecond);
        if (c.cells.empty()) {
            b->ArgNames({"paint"})->Arg(0)->Arg(1);
        } else {
            b->ArgNames({"paint", "k"});
            for (int paint : {0, 1})
                for (int k : c.cells)
                    b->Args({paint, k});
        }
    }
    // A tick every 100 ms: a fixed count keeps the case at two seconds.
    benchmark::RegisterBenchmark("BannerTick/idle", BannerTickIdle)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(20);
}

// Keeps the median (or the single run) of every case for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianUs;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.args.empty()
                                         ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
            if (!aggregate && medianUs.count(name))
                continue; // a repetition: wait for the median
            const double us = run.GetAdjustedRealTime()
                              * (1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit));
            medianUs[name] = us;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printSummary(const SummaryReporter &r)
{
    constexpr double frameUs = 1e6 / 60.0;
    const char *reference = "TrackBar2Change/paint:0";
    const double ref = r.medianUs.count(reference) ? r.medianUs.at(reference) : 0.0;
    std::printf("\nPer event, median; %% of a 60 Hz frame (16.67 ms); ratio to %s\n", reference);
    std::printf("%-34s %12s %12s %10s\n", "case", "time (us)", "% of frame", "x refresh");
    for (const std::string &caseName : caseNames) {
        for (const auto &[name, us] : r.medianUs) {
            if (name.rfind(caseName + "/", 0) != 0)
                continue;
            std::printf("%-34s %12.1f %11.3f%% %10.2f\n", name.c_str(), us, 100.0 * us / frameUs,
                        ref > 0 ? us / ref : 0.0);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::preferOffscreen();
    QApplication app(argc, argv);

    // Defaults first, so flags given on the command line override them.
    std::vector<std::string> storage = {argv[0], "--benchmark_repetitions=5",
                                        "--benchmark_enable_random_interleaving=true",
                                        "--benchmark_min_time=0.2"};
    for (int n = 1; n < argc; ++n)
        storage.emplace_back(argv[n]);
    std::vector<char *> args;
    args.reserve(storage.size());
    for (std::string &s : storage)
        args.push_back(s.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    bench::BenchWindow w;
    window = &w;

    // The paint cases are only honest if delivering the posted events
    // really repaints: check once on a refresh.
    const int before = w.paintEvents();
    w.form()->TrackBar2->setPosition(w.form()->TrackBar2->Position() == 10 ? 9 : 10);
    bench::BenchWindow::flushPostedEvents();
    if (w.paintEvents() == before) {
        std::fprintf(stderr, "a refresh caused no repaint: the paint cases would be empty\n");
        return 1;
    }

    registerAll();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary(reporter);
    if (w.reportedErrors() != 0) {
        std::fprintf(stderr, "%d handler failure(s) were reported during the run\n",
                     w.reportedErrors());
        return 1;
    }
    return 0;
}
