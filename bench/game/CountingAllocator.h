#pragma once
// Heap allocations counted for the game's benchmarks: this program's global operator new counts while a
// count is running, so a benchmark can report how many allocations its measured step made.

namespace benchcount {

/// Starts counting from zero.
void start();
/// Stops counting; the allocations since `start`.
long stop();

}  // namespace benchcount
