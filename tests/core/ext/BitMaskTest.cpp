/*
 * Checks BitMask, a growable set of bit indices kept in 32-bit words, and its text form. Index i
 * lives in word i / 32 at bit i % 32, and the text lists the words in hexadecimal, lowest word
 * first, with colons between them. The tests set and read bits, then pass masks through text and
 * word arrays and back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/BitMask.h"
#include "engine/base/Debug.h"

namespace bit_mask_test {

TEST(BitMask, NewMaskIsEmptyAndFalseEverywhere) {
    BitMask mask;
    EXPECT_EQ(mask.MaxIndex(), -1);
    EXPECT_EQ(mask.ToString(), "");
    for (int i : {0, 31, 32, 1000, -1}) EXPECT_FALSE(mask.GetMaskValue(i)) << i;
    // Clearing a bit beyond the stored words must not add any, so the mask stays empty.
    mask.SetMaskValue(100, false);
    EXPECT_EQ(mask.ToString(), "");
    EXPECT_EQ(mask.MaxIndex(), -1);
}

TEST(BitMask, SettingGrowsByWholeWords) {
    BitMask mask;
    engine::Debug::ClearCapture();
    mask.SetMaskValue(100, true);
    EXPECT_TRUE(engine::Debug::CaptureContains("u_idx = 3,m_idx = 4"));
    // 100 = 3 * 32 + 4, so four words are needed and the last holds 1 << 4, hexadecimal 10.
    // MaxIndex is the end of the storage, 4 * 32 - 1 = 127, not the highest bit set.
    EXPECT_EQ(mask.ToString(), "0:0:0:10");
    EXPECT_EQ(mask.MaxIndex(), 127);
    EXPECT_TRUE(mask.GetMaskValue(100));
    EXPECT_FALSE(mask.GetMaskValue(99));
    mask.SetMaskValue(100, false);
    EXPECT_EQ(mask.ToString(), "0:0:0:0");  // words stay
    mask.SetMaskValue(31, true);
    EXPECT_EQ(mask.ToString(), "80000000:0:0:0");
    mask.ResetAllValue();
    EXPECT_EQ(mask.ToString(), "");
    // A negative index is ignored on writing, just as it reads as false.
    mask.SetMaskValue(-1, true);
    EXPECT_EQ(mask.ToString(), "");
}

TEST(BitMask, StoredTextRoundTrip) {
    BitMask mask;
    mask.SetMaskValue(0, true);
    mask.SetMaskValue(33, true);
    EXPECT_EQ(mask.ToString(), "1:2");
    BitMask back = BitMask::From(mask.ToString());
    EXPECT_TRUE(back.GetMaskValue(0));
    EXPECT_TRUE(back.GetMaskValue(33));
    EXPECT_FALSE(back.GetMaskValue(1));
    EXPECT_EQ(back.GetTrueIndexList(), (std::vector<int>{0, 33}));
    EXPECT_EQ(back.ToString(), "1:2");

    struct Case {
        const char* text;
        const char* stored;
    } cases[] = {
        {"", ""}, {"ff", "FF"}, {" a : 1 ", "A:1"}, {"DEADBEEF:0", "DEADBEEF:0"}, {"00000001", "1"},
    };
    // Reading and writing again gives one normal form: capitals, no spaces and no leading zeros.
    for (const Case& c : cases) EXPECT_EQ(BitMask::From(c.text).ToString(), c.stored) << '"' << c.text << '"';
}

TEST(BitMask, BadWordsReadAsZeroAndKeepTheirPlace) {
    engine::Debug::ClearCapture();
    for (const char* text : {"1:zz:4", "1::4", "1:100000000:4", "1:-1:4"}) {
        BitMask mask = BitMask::From(text);
        EXPECT_EQ(mask.ToString(), "1:0:4") << text;
        // 66 = 2 * 32 + 2, the bit held by the third word's 4. Dropping the bad word instead of
        // zeroing it would shift that bit to index 34.
        EXPECT_TRUE(mask.GetMaskValue(66)) << text;
    }
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Warning), 4u);
}

TEST(BitMask, TrueIndexList) {
    std::vector<int> expected;
    for (int i = 32; i < 64; ++i) expected.push_back(i);
    EXPECT_EQ(BitMask::From("0:FFFFFFFF").GetTrueIndexList(), expected);
    const uint32_t words[] = {0x80000001u, 0u, 2u};
    // Word 0 has its lowest and highest bits set, giving 0 and 31; word 2 has bit 1, giving 2 * 32
    // + 1 = 65.
    EXPECT_EQ(BitMask::From(words).GetTrueIndexList(), (std::vector<int>{0, 31, 65}));
    EXPECT_EQ(BitMask::From(std::vector<uint32_t>{5}).ToString(), "5");
}

}  // namespace bit_mask_test
