/*
 * Checks a preferences layer that cuts long strings into chunks: a value over the limit is spread
 * over chunk keys, and its own key holds a marker with their number. The tests write through the
 * layer and look at the store beneath it, or plant raw values there and read them through the
 * layer, so the stored layout is fixed as well as the round trip. They also cover the freeze that
 * drops writes. That switch is static, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefsExtend.h"
#include "engine/base/Debug.h"
#include "engine/base/Utf16.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using PPE = ::PlayerPrefsExtend;

namespace suite {

constexpr int kMax = PPE::strValueMaxLen;

class PlayerPrefsExtend : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PPE::ResetForTests();
    }
    void TearDown() override {
        PPE::ResetForTests();
        EngineTest::TearDown();
    }
    // Reads beneath the layer, where markers and chunks are visible. The default tells a missing
    // key from an empty value.
    static std::string Raw(const std::string& key) { return engine::PlayerPrefs::GetString(key, "<none>"); }
};

TEST_F(PlayerPrefsExtend, ChunkBoundaries) {
    struct Case {
        size_t length;
        std::string marker;
        std::vector<size_t> chunks;
    };
    // The limit itself still fits in one plain value; one unit more gives two chunks, of kMax and
    // 1.
    for (const Case& c :
         {Case{static_cast<size_t>(kMax), "", {}},
          Case{static_cast<size_t>(kMax) + 1, "[PPEsplit]2", {static_cast<size_t>(kMax), 1}}}) {
        std::string value(c.length, 'x');
        PPE::SetString("k", value);
        if (c.marker.empty()) {
            EXPECT_EQ(Raw("k").size(), c.length);
        } else {
            EXPECT_EQ(Raw("k"), c.marker);
            // A chunk's key is the prefix, its index and then the original key, such as
            // "[PPEsplit]0k".
            for (size_t i = 0; i < c.chunks.size(); ++i)
                EXPECT_EQ(Raw("[PPEsplit]" + std::to_string(i) + "k").size(), c.chunks[i]) << "chunk " << i;
        }
        EXPECT_EQ(PPE::GetString("k"), value) << c.length;
    }
}

TEST_F(PlayerPrefsExtend, LengthsCountUtf16UnitsAndASplitPairComesBackWhole) {
    // 9,999,998 units, then an emoji whose two halves straddle the boundary, then one more.
    std::string value(static_cast<size_t>(kMax) - 1, 'a');
    value += "😀b";
    // kMax - 1 letters, 2 units for the emoji, which is a surrogate pair in UTF-16, and 1 for the
    // b.
    ASSERT_EQ(engine::utf16::Length(value), static_cast<size_t>(kMax) + 2);
    PPE::SetString("e", value);
    EXPECT_EQ(Raw("e"), "[PPEsplit]2");
    EXPECT_EQ(PPE::GetString("e"), value);
}

// Chunks are counted in UTF-16 units, not bytes: a CJK character is three bytes and one unit.
TEST_F(PlayerPrefsExtend, ACjkValueIsSplitByItsUnitsNotItsBytes) {
    std::string zh;
    zh.reserve(3 * (static_cast<size_t>(kMax) + 1));
    for (int i = 0; i < kMax; ++i) zh += "汉";
    PPE::SetString("zh", zh);
    EXPECT_EQ(Raw("zh"), zh) << "the limit in units stays plain, though its bytes are three times as many";

    // One unit over the limit, so this single character becomes a chunk of its own.
    zh += "字";
    PPE::SetString("zh", zh);
    EXPECT_EQ(Raw("zh"), "[PPEsplit]2");
    const std::string first = Raw("[PPEsplit]0zh");
    EXPECT_EQ(engine::utf16::Length(first), static_cast<size_t>(kMax));
    EXPECT_EQ(first.size(), 3 * static_cast<size_t>(kMax));
    EXPECT_EQ(Raw("[PPEsplit]1zh"), "字");
    EXPECT_EQ(PPE::GetString("zh"), zh);
}

TEST_F(PlayerPrefsExtend, StaleChunksAreRemoved) {
    PPE::SetString("k", std::string(2 * static_cast<size_t>(kMax) + 5, 'a'));  // 3 chunks
    EXPECT_EQ(Raw("k"), "[PPEsplit]3");
    PPE::SetString("k", std::string(static_cast<size_t>(kMax) + 5, 'b'));  // 2 chunks
    // The number of chunks fell from 3 to 2, so index 2 is no longer covered by the marker and
    // nothing would read or delete it later.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("[PPEsplit]2k"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("[PPEsplit]1k"));
    PPE::SetString("k", "short");
    // A plain value has no marker to lead to the chunks, so both must go when it is written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("[PPEsplit]0k"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("[PPEsplit]1k"));
    EXPECT_EQ(PPE::GetString("k"), "short");
}

TEST_F(PlayerPrefsExtend, MarkersAndDefaults) {
    engine::PlayerPrefs::SetString("zero", "[PPEsplit]0");
    // A marker that counts 0 chunks is a stored value, so the answer is an empty string and not
    // the default.
    EXPECT_EQ(PPE::GetString("zero", "dflt"), "");
    EXPECT_EQ(PPE::GetString("missing", "dflt"), "dflt");
    // A count that points at missing chunks reads what exists and says so.
    engine::PlayerPrefs::SetString("broken", "[PPEsplit]2");
    engine::PlayerPrefs::SetString("[PPEsplit]0broken", "abc");
    EXPECT_EQ(PPE::GetString("broken"), "abc");
    EXPECT_TRUE(engine::Debug::CaptureContains("chunk 1", engine::LogType::Error));
    // Deleting goes by the marker and takes the chunks along, although chunk 1 never existed.
    PPE::DeleteKey("broken");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("broken"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("[PPEsplit]0broken"));
}

TEST_F(PlayerPrefsExtend, FreezeDropsWritesButNotDeletes) {
    PPE::SetString("s", "before");
    PPE::SetInt("i", 1);
    PPE::SetIsNotSetData(true);
    EXPECT_TRUE(engine::Debug::CaptureContains("SetIsNotSetData: True", engine::LogType::Warning));
    PPE::SetString("s", "after");
    PPE::SetInt("i", 2);
    PPE::SetFloat("f", 2.5f);
    PPE::Save();
    EXPECT_EQ(PPE::GetString("s"), "before");
    EXPECT_EQ(PPE::GetInt("i"), 1);
    // "f" had no value before the freeze, so the dropped write shows as a missing key and not as
    // an old value.
    EXPECT_FALSE(PPE::HasKey("f"));
    PPE::DeleteKey("s");
    EXPECT_FALSE(PPE::HasKey("s"));
}

TEST_F(PlayerPrefsExtend, DeleteAllWithAndWithoutAutoReset) {
    PPE::SetString("a", "1");
    PPE::DeleteAll(false);
    EXPECT_FALSE(PPE::HasKey("a"));
    // Without the automatic reset the wipe leaves writing frozen, so the write below is lost.
    EXPECT_TRUE(PPE::isNotSetData());
    PPE::SetString("a", "2");
    EXPECT_FALSE(PPE::HasKey("a"));

    // Lifts the freeze left by the first half; otherwise the next write would be dropped as well.
    PPE::ResetForTests();
    PPE::SetString("b", "1");
    PPE::DeleteAll(true);
    EXPECT_FALSE(PPE::HasKey("b"));
    EXPECT_FALSE(PPE::isNotSetData());
    PPE::SetString("b", "2");
    EXPECT_EQ(PPE::GetString("b"), "2");
}

}  // namespace suite
