#pragma once
// UTF-16 to UTF-8, the one conversion the Java side's strings need on their way into the game.

#include <cstddef>
#include <cstdint>

namespace gk::jni {

/// Bytes `utf16ToUtf8` may need for `units` UTF-16 code units, the terminating NUL included.
[[nodiscard]] constexpr size_t utf8CapacityFor(size_t units) { return units * 3 + 1; }

/// Writes `units` UTF-16 code units as standard UTF-8 into `out` (at least `utf8CapacityFor(units)`
/// bytes) and NUL-terminates it. Returns the number of bytes written, the NUL not counted.
///
/// Java strings may hold what UTF-8 cannot: an unpaired surrogate becomes U+FFFD, and a U+0000 ends
/// the text, because the game reads it as a C string.
size_t utf16ToUtf8(const uint16_t* text, size_t units, char* out);

}  // namespace gk::jni
