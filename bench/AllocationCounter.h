#pragma once
// Counts heap allocations of a benchmark program: include it in exactly one
// source file of the program; it replaces the global operator new and reads
// out through g_allocations.
#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free itself; GCC cannot see that across
// the inlined static initialisers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
