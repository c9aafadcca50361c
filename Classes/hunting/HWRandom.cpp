#include "hunting/HWRandom.h"

#include "engine/Director.h"

#include <cmath>
#include <cstdlib>

void CHWRandom::Seed(int32_t seed)
{
    // As srand48 lays out its state: the seed's 32 bits above the fixed low word.
    const auto bits = static_cast<uint32_t>(seed);
    m_state = {0x330E, static_cast<unsigned short>(bits & 0xFFFF), static_cast<unsigned short>(bits >> 16)};
}

long CHWRandom::Next()
{
    return nrand48(m_state.data());
}

int CHWRandom::RollOf(long drawn)
{
    constexpr float kUnit = 1.0f / 2147483648.0f; // 2^-31
    const float fraction = static_cast<float>(drawn) * kUnit;
    return static_cast<int>(fraction * 10000.0f);
}

int32_t CHWRandom::ClockSeed()
{
    const engine::Director& director = engine::director();
    const double gameTime = director.time();
    const double whole = std::floor(gameTime);
    const uint32_t seconds = director.seed() + static_cast<uint32_t>(whole);
    const auto micros = static_cast<uint32_t>((gameTime - whole) * 1e6);
    // The product wraps as the 32-bit sum did.
    return static_cast<int32_t>(seconds * 1000u + micros / 1000u);
}
