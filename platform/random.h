#pragma once

#include <cstdint>
#include <random>

namespace plat {

// The program's one pseudo-random generator. Every draw in the program (the
// first input value, fills, new input values, banner shades) comes from here,
// so a test that seeds it can predict all of them.
class Random {
public:
    static Random &instance();

    // Seeds from the high-resolution clock; the program entry calls it once.
    void randomize();
    void seed(std::uint64_t value);

    // A uniform integer in 0..n-1 (no modulo bias); n must be at least 1.
    int next(int n);

private:
    Random();
    std::mt19937_64 engine_;
};

// Shorthand for Random::instance().next(n).
int random(int n);

} // namespace plat
