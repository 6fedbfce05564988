// Test entry: logs stay in the capture unless TINDELS_TEST_LOG is set. Every test program runs in
// the game's first language, whatever the caller's locale, so a first start picks Chinese.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Debug.h"

int main(int argc, char** argv) {
    setenv("LANG", "zh_CN.UTF-8", 1);
    testing::InitGoogleTest(&argc, argv);
    const char* log = std::getenv("TINDELS_TEST_LOG");
    engine::Debug::SetEcho(log && *log && *log != '0');
    return RUN_ALL_TESTS();
}
