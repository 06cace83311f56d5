#pragma once
// Heap allocations of the benchmark program, counted while `g_counting` is set (AllocationCount.cpp
// replaces the global operator new). A benchmark sets it around the step it measures only.

#include <atomic>

extern std::atomic<long> g_allocations;
extern std::atomic<bool> g_counting;
