// Counts heap allocations while big-number arithmetic runs (text forms aside): there must be none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "core/BigNumber.h"

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(BigNumber, ArithmeticDoesNotAllocate) {
    BigNumber a(1.5, 400), b(-2.25, 398), c(3.75), d(9.0, 12);
    BigNumber r;
    double sink = 0;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 100; ++i) {
        r = a + b + c + d;
        r = r - a - c;
        r = r * b * 1.5 / d / 0.5f;
        r = BigNumber::Pow(c, 13) + BigNumber::PowRoot(c, 4);
        r = BigNumber::Sqrt(a) + BigNumber::Sqrt(c) + BigNumber::Max(a, b) + BigNumber::Abs(b);
        r = r + BigNumber(static_cast<double>(i)) + BigNumber(static_cast<double>(i), i);
        sink += r.ToDouble() + (a > b) + (c <= d) + (a == b);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_NE(sink, 0);
}
