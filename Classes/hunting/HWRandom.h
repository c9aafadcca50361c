#pragma once

#include <array>
#include <cstdint>

/// The 48-bit linear congruential generator of the hunt, with a state of its own so that one seed gives one hunt
/// whatever else draws numbers meanwhile. It gives the numbers that `srand48` and `lrand48` would.
class CHWRandom {
public:
    explicit CHWRandom(int32_t seed = 0) { Seed(seed); }

    void Seed(int32_t seed);
    /// 0 to 2^31 - 1.
    long Next();
    /// A number drawn and taken to 0 … 9999 in single precision; 10000 only when the product rounds up to it.
    int Roll() { return RollOf(Next()); }
    /// The roll that a drawn number gives.
    static int RollOf(long drawn);

    /// Seconds × 1000 + microseconds ÷ 1000 of the clock, in 32-bit integers. The clock starts at the engine's
    /// seed and runs with game time, so that a run with a fixed seed repeats.
    static int32_t ClockSeed();

private:
    std::array<unsigned short, 3> m_state{};
};
