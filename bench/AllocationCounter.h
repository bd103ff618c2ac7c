#pragma once
// Counts every heap allocation of the program, so that a benchmark can show
// that the code it measures allocates nothing. Include in exactly one source
// file of a benchmark program: it replaces the global operator new.

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free itself; GCC cannot see that across
// the inlined static initialisers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {

inline std::atomic<long> g_allocations{0};

inline long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

} // namespace bench

void* operator new(std::size_t size)
{
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
