// Counts heap allocations while big-number arithmetic runs (text forms aside): there must be none.
#include <gtest/gtest.h>

#include "core/BigNumber.h"
#include "tests/support/AllocationCount.h"

TEST(BigNumber, ArithmeticDoesNotAllocate) {
    BigNumber a(1.5, 400), b(-2.25, 398), c(3.75), d(9.0, 12);
    BigNumber r;
    double sink = 0;
    // The count is read as a difference, so allocations made earlier, by the framework or while
    // building the operands, do not matter.
    const long long before = testsupport::allocationCount.load();
    for (int i = 0; i < 100; ++i) {
        r = a + b + c + d;
        r = r - a - c;
        r = r * b * 1.5 / d / 0.5f;
        r = BigNumber::Pow(c, 13) + BigNumber::PowRoot(c, 4);
        r = BigNumber::Sqrt(a) + BigNumber::Sqrt(c) + BigNumber::Max(a, b) + BigNumber::Abs(b);
        r = r + BigNumber(static_cast<double>(i)) + BigNumber(static_cast<double>(i), i);
        // Feeding the results into sink, which is checked after the loop, keeps the arithmetic
        // from being dropped as unused work.
        sink += r.ToDouble() + (a > b) + (c <= d) + (a == b);
    }
    EXPECT_EQ(testsupport::allocationCount.load() - before, 0);
    EXPECT_NE(sink, 0);
}
