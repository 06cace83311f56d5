// The benchmark program's operator new: it counts while `g_counting` is set, and allocates as usual.

#include "AllocationCount.h"

#include <cstdlib>
#include <new>

// Relaxed order is enough for the counter: fetch_add loses no increments between threads, and no
// other data is published through it.
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwarding counts each array allocation once.
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
