// The count of heap allocations that tests/support/AllocationCount.h keeps. A program with
// several sources that read it includes this in each and AllocationCount.h in one of its own.
#pragma once

#include <atomic>

namespace testsupport {

// Allocations through operator new since the program started, the libraries' included.
inline std::atomic<long long> allocationCount{0};

}  // namespace testsupport
