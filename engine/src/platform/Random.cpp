#include "engine/platform/Random.h"

namespace gk {

namespace {

// lrand48: x(n+1) = (a * x(n) + c) mod 2^48, result the top 31 bits of the new state.
constexpr uint64_t kLcgA = 0x5DEECE66DULL;
constexpr uint64_t kLcgC = 0xBULL;
constexpr uint64_t kLcgMask = (1ULL << 48) - 1;
// glibc's state before any srand48 call (all zero), so an unseeded run matches the desktop C library.
constexpr uint64_t kLcgUnseeded = 0;

struct State {
    uint64_t lcg = kLcgUnseeded;
    uint64_t pcg = 0;  // PCG32 (XSH RR) state for the uniform stream
    uint64_t pcgInc = 1;  // odd stream selector
};

State& state()
{
    static State s = [] {
        State init;
        init.pcg = 0x853C49E6748FEA9BULL;
        init.pcgInc = 0xDA3E39CB94B95BDBULL;
        return init;
    }();
    return s;
}

uint64_t splitmix64(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::seed(uint64_t seed)
{
    State& s = state();
    // srand48 keeps the low 32 bits of its argument as the high bits of the state.
    s.lcg = ((seed & 0xFFFFFFFFULL) << 16) | 0x330EULL;
    uint64_t mix = seed;
    s.pcgInc = splitmix64(mix) | 1ULL;
    s.pcg = splitmix64(mix);
}

uint32_t random32()
{
    State& s = state();
    const uint64_t old = s.pcg;
    s.pcg = old * 6364136223846793005ULL + s.pcgInc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t randomLrand48()
{
    State& s = state();
    s.lcg = (kLcgA * s.lcg + kLcgC) & kLcgMask;
    return static_cast<int32_t>(s.lcg >> 17);
}

float random01()
{
    // 24 random bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    return static_cast<float>(random32() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace gk
