// Test entry: logs stay in the capture unless TINDELS_TEST_LOG is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Debug.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* log = std::getenv("TINDELS_TEST_LOG");
    engine::Debug::SetEcho(log && *log && *log != '0');
    return RUN_ALL_TESTS();
}
