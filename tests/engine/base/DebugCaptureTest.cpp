// The log capture keeps the newest lines once full, and reuses the room of those it drops.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Debug.h"
#include "tests/support/AllocationCount.h"

namespace {

// Far past the point where the capture drops its oldest half.
constexpr int kLines = 50000;

std::string LineText(int i) {
    // Lengths vary so a reused text is sometimes longer than the new one.
    return "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 7) * 9, 'x');
}

}  // namespace

TEST(DebugCapture, KeepsTheNewestLinesInOrderWithTheirOwnTexts) {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCapture();
    for (int i = 0; i < kLines; ++i)
        if (i % 3 == 0)
            engine::Debug::LogWarning(LineText(i));
        else
            engine::Debug::Log(LineText(i));
    const auto& lines = engine::Debug::Captured();
    ASSERT_FALSE(lines.empty());
    ASSERT_LT(lines.size(), static_cast<size_t>(kLines));
    const int first = kLines - static_cast<int>(lines.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        const int i = first + static_cast<int>(k);
        ASSERT_EQ(lines[k].message, LineText(i)) << k;
        ASSERT_EQ(lines[k].type, i % 3 == 0 ? engine::LogType::Warning : engine::LogType::Log) << k;
    }
    engine::Debug::ClearCapture();
}

TEST(DebugCapture, LogsWithoutAllocatingOnceFull) {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCapture();
    const std::string text = "a line long enough to live outside the string itself";
    for (int i = 0; i < kLines; ++i) engine::Debug::Log(text);
    const long long before = testsupport::allocationCount.load();
    for (int i = 0; i < kLines; ++i) engine::Debug::Log(text);
    EXPECT_EQ(testsupport::allocationCount.load() - before, 0);
    EXPECT_TRUE(engine::Debug::CaptureContains(text));
    engine::Debug::ClearCapture();
}
