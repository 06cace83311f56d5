/*
 * Folds bytes into a 64-bit value and prints such values at a fixed width.
 */
#include "core/Hash.h"

#include <cstdio>

namespace gk::assetgen {

std::uint64_t hash64(std::string_view data, std::uint64_t seed) {
    std::uint64_t h = seed;
    // Unsigned bytes keep values above 127 from sign-extending into the upper bits.
    for (unsigned char c : data) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string hex64(std::uint64_t value) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
    return buf;
}

}  // namespace gk::assetgen
