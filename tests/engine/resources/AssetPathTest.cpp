/*
 * Runs relative paths through AssetPath::Confine against a fixed root and expects either a joined,
 * normalised path with nothing logged, or no path and exactly one error. A second check reads the
 * text of such an error. Debug's capture is shared between cases, so it is cleared before each
 * one.
 */
#include "engine/base/AssetPath.h"

#include <gtest/gtest.h>

#include "engine/base/Debug.h"

namespace asset_path_test {

using engine::AssetPath;
using engine::Debug;
using engine::LogType;

TEST(AssetPath, KeepsPathsInsideTheirRoot) {
    struct Case {
        std::string relative;
        const char* confined;  // null: refused
    };
    // Dots are refused as a whole segment, not as characters: "a/..b/c.." passes, while "a/../b"
    // is refused although it would end up under the root.
    const Case cases[] = {
        {"a/b.txt", "/root/a/b.txt"},
        {"./a//b/", "/root/a/b"},
        {"中文/名字", "/root/中文/名字"},
        {"a/..b/c..", "/root/a/..b/c.."},
        {"..", nullptr},
        {"a/../b", nullptr},
        {"a/..", nullptr},
        {"/etc/passwd", nullptr},
        {"a\\b", nullptr},
        {"..\\x", nullptr},
        {std::string("a\0/b", 4), nullptr},
        {"", nullptr},
        {"./", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        Debug::ClearCapture();
        auto path = AssetPath::Confine("/root", c.relative);
        if (c.confined) {
            ASSERT_TRUE(path);
            EXPECT_EQ(path->string(), c.confined);
            EXPECT_EQ(Debug::Captured().size(), 0u);
        } else {
            EXPECT_FALSE(path);
            EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
        }
    }
}

TEST(AssetPath, RefusalLogShowsControlBytes) {
    Debug::ClearCapture();
    // The length 3 keeps the NUL in the string; without it the constructor would stop there and
    // hand over a plain "x".
    EXPECT_FALSE(AssetPath::Segments(std::string("x\0y", 3)));
    EXPECT_TRUE(Debug::CaptureContains("refused \"x\\x00y\": holds a NUL", LogType::Error));
}

}  // namespace asset_path_test
