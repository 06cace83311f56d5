#pragma once
// Stable content hashing for the generator's "regenerate only what changed" stamps.

#include <cstdint>
#include <string>
#include <string_view>

namespace gk::assetgen {

/// FNV-1a 64-bit hash of `data`, continuing from `seed` so several pieces can be chained.
std::uint64_t hash64(std::string_view data, std::uint64_t seed = 0xcbf29ce484222325ULL);

/// `value` as 16 lower-case hexadecimal digits.
std::string hex64(std::uint64_t value);

}  // namespace gk::assetgen
