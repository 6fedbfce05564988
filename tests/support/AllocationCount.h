// Counts the program's heap allocations: include it in exactly one source of a test or benchmark
// program, which then replaces the global operator new with one that counts. Read the count
// before and after the code under measure.
#pragma once

#include <cstdlib>
#include <new>

#include "tests/support/AllocationCounter.h"

// The whole family of plain and array forms, so that no allocation goes uncounted (the standard
// library takes temporary buffers through the nothrow form) and no pair is half ours: a block
// from the runtime's own new freed by our delete is a mismatch under the address sanitizer.
// Kept out of line: inlined next to one another, the compiler takes the malloc behind the new
// and the free behind the delete for a mismatched pair.
namespace testsupport {
[[gnu::noinline]] inline void* CountedAlloc(std::size_t size) noexcept {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace testsupport

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = testsupport::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    if (void* p = testsupport::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return testsupport::CountedAlloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return testsupport::CountedAlloc(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
