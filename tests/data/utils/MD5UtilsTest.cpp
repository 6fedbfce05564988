/*
 * Checks MD5 digests of text, files, raw bytes and streams, and the change test built on them. The
 * inputs holding "abc" must all give the same lower-case hex digest, whatever route they take.
 * Input that cannot be digested gives an empty string, and the change test compares that like any
 * other digest.
 */
#include "data/MD5Utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Debug.h"
#include "support/EngineFixture.h"

namespace md5_utils_test {

using engine::Debug;
using engine::LogType;

namespace {
constexpr const char* kAbcDigest = "900150983cd24fb0d6963f7d28e17f72";
}

TEST(MD5Utils, DigestsTextFileBytesAndStream) {
    testsupport::TempDir dir;
    std::string file = (dir.path() / "level.json").string();
    std::ofstream(file, std::ios::binary) << "abc";

    EXPECT_EQ(MD5Utils::GetMD5FromContent("abc"), kAbcDigest);
    EXPECT_EQ(MD5Utils::GetMD5("abc", MD5Type::FromContent), kAbcDigest);
    EXPECT_EQ(MD5Utils::GetMD5(file, MD5Type::FromFile), kAbcDigest);
    // The explicit length keeps both bytes; without it the string would end at the leading zero
    // byte.
    EXPECT_EQ(MD5Utils::GetMD5FormByte(std::string("\0\1", 2)), "441077cc9e57554dd476bdfb8b8b8102");
    std::istringstream stream("xxabc");
    // The digest covers the stream from its current position, so the two leading x characters do
    // not count.
    stream.seekg(2);
    EXPECT_EQ(MD5Utils::GetMD5FromStream(stream), kAbcDigest);
    EXPECT_EQ(MD5Utils::GetMD5FromContent("中"), "aed1dfbc31703955e64806b799b67645");
    // A value outside the enum gives an empty digest.
    EXPECT_EQ(MD5Utils::GetMD5("abc", static_cast<MD5Type>(7)), "");
}

// Empty text gives an empty string, not the digest MD5 defines for zero bytes, so callers cannot
// tell it from a missing file by the result alone.
TEST(MD5Utils, MissingFileAndEmptyTextGiveEmptyDigests) {
    Debug::ClearCapture();
    EXPECT_EQ(MD5Utils::GetMD5FromFile("/nonexistent/tindels.md5"), "");
    EXPECT_TRUE(Debug::CaptureContains("文件不存在：/nonexistent/tindels.md5", LogType::Log));
    EXPECT_EQ(MD5Utils::GetMD5FromContent(""), "");
    EXPECT_TRUE(Debug::CaptureContains("文件内容为空", LogType::Log));
}

TEST(MD5Utils, IsModifyFileComparesIgnoringCase) {
    EXPECT_FALSE(MD5Utils::IsModifyFile("abc", "900150983CD24FB0D6963F7D28E17F72", MD5Type::FromContent));
    EXPECT_TRUE(MD5Utils::IsModifyFile("abd", kAbcDigest, MD5Type::FromContent));
    // An empty digest counts as modified unless the reference is empty too.
    EXPECT_TRUE(MD5Utils::IsModifyFile("", kAbcDigest, MD5Type::FromContent));
    EXPECT_FALSE(MD5Utils::IsModifyFile("", "", MD5Type::FromContent));
    // A missing file has an empty digest, which differs from the reference and so counts as
    // modified.
    EXPECT_TRUE(MD5Utils::IsModifyFile("/nonexistent/x", kAbcDigest, MD5Type::FromFile));
}

}  // namespace md5_utils_test
