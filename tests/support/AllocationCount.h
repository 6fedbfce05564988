// Counts the program's heap allocations: include it in exactly one source of a test or benchmark
// program, which then replaces the global operator new with one that counts. Read the count
// before and after the code under measure.
#pragma once

#include <cstdlib>
#include <new>

#include "tests/support/AllocationCounter.h"

// All three kept out of line: inlined next to one another, the compiler takes the malloc behind
// the new and the free behind the delete for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    testsupport::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
