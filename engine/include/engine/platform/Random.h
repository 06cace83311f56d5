#pragma once
// The engine's one seedable random generator, so a run is reproducible from its seed.
//
// Two streams come from the same seed: `random32`/`random01` (uniform, like arc4random) and
// `randomLrand48`, which reproduces the C library's lrand48 sequence after srand48 with the same seed.
// Used from the scene thread only.

#include <cstdint>

namespace gk {

class Random {
public:
    /// Restarts both streams from `seed`; the lrand48 stream uses its low 32 bits, as srand48 does.
    static void seed(uint64_t seed);
};

/// Uniform over the whole 32-bit range.
uint32_t random32();
/// The next lrand48 value: uniform in [0, 2^31).
int32_t randomLrand48();
/// Uniform in [0, 1).
float random01();

}  // namespace gk
