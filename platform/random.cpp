#include "platform/random.h"

#include <chrono>

#ifdef _WIN32
#include <windows.h>
#endif

namespace plat {

Random &Random::instance()
{
    static Random generator;
    return generator;
}

Random::Random() : engine_(0) {}

void Random::randomize()
{
#ifdef _WIN32
    // Windows' finest clock is the performance counter; a system without
    // one has the millisecond tick count.
    LARGE_INTEGER counter;
    if (QueryPerformanceCounter(&counter) && counter.QuadPart != 0)
        seed(static_cast<std::uint64_t>(counter.QuadPart));
    else
        seed(GetTickCount64());
#else
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    seed(static_cast<std::uint64_t>(ticks));
#endif
}

void Random::seed(std::uint64_t value)
{
    engine_.seed(value);
}

int Random::next(int n)
{
    if (n <= 1)
        return 0;
    // Rejection sampling: the same numbers on every standard library, and unbiased.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = engine_.max() - (engine_.max() - range + 1) % range;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw > limit);
    return static_cast<int>(draw % range);
}

int random(int n)
{
    return Random::instance().next(n);
}

} // namespace plat
