// This program's counting operator new, for the tests that read the count.
#include "tests/support/AllocationCount.h"
