#pragma once
// Heap allocations counted for the programs that show a hot path allocates nothing: linking
// gk_counting_allocator replaces the program's global operator new with one that counts while a count
// is running. Only for test and benchmark programs of their own: every allocation of the program goes
// through it.

namespace gk::allocations {

/// Starts counting from zero.
void start();
/// Stops counting; the allocations since `start`.
long stop();

}  // namespace gk::allocations
