/*
 * Checks UTF-8 strings handled as if they were UTF-16: lengths, positions and ordering go by
 * 16-bit units, so an emoji counts as two. Malformed bytes and lone surrogates turn into U+FFFD,
 * which kFffd holds as UTF-8 for the expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Utf16.h"

namespace utf16_test {

namespace utf16 = engine::utf16;

namespace {
const std::string kFffd = "\xEF\xBF\xBD";
}

TEST(Utf16, LengthCountsCodeUnits) {
    struct Case {
        std::string text;
        size_t units;
    };
    // "a😀b" is 1 + 2 + 1 = 4 units. For malformed text the count is that of the replacements. The
    // literal before "a" is split because a hex escape would take the a as a further digit.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"中文", 2},
        {"😀", 2},
        {"a😀b", 4},
        {"é", 1},
        {"\xFF", 1},      // not a lead byte
        {"\xE4\xB8", 1},  // a cut "中": one replacement for the whole subpart
        {"\xE4\xB8"
         "a",
         2},
        {"\xED\xA0\x80", 3},      // an encoded surrogate is three bad bytes
        {"\xC0\x80", 2},          // overlong
        {"\xF0\x9F\x98", 1},      // a cut emoji
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(utf16::Length(c.text), c.units) << c.text;
}

TEST(Utf16, ConversionsRoundTripAndReplaceLoneSurrogates) {
    const std::string text = "Tindels 中文 😀 é";
    const std::u16string u = utf16::ToUtf16(text);
    EXPECT_EQ(u.size(), utf16::Length(text));
    EXPECT_EQ(utf16::ToUtf8(u), text);
    EXPECT_EQ(utf16::ToUtf16("😀"), std::u16string(u"\xD83D\xDE00"));
    EXPECT_EQ(utf16::ToUtf8(std::u16string(u"\xD83D") + u"a"), kFffd + "a");
    EXPECT_EQ(utf16::ToUtf8(std::u16string(u"a\xDE00")), "a" + kFffd);
    EXPECT_EQ(utf16::ToUtf8(std::u16string(u"\xDE00\xD83D")), kFffd + kFffd);  // reversed pair
    // Malformed input does not round trip: the byte 0xFF comes back as the three bytes of U+FFFD.
    EXPECT_EQ(utf16::ToUtf8(utf16::ToUtf16("\xFFz")), kFffd + "z");
}

TEST(Utf16, SubstringInCodeUnits) {
    struct Case {
        std::string text;
        size_t start, count;
        std::string cut;
    };
    // The units of "a😀b" are a at 0, the surrogate halves at 1 and 2, and b at 3. A count past the
    // end is cut short, and a start at or past the end gives an empty string.
    const Case cases[] = {
        {"a😀b", 1, 2, "😀"},
        {"a😀b", 0, 2, "a" + kFffd},            // high half kept alone
        {"a😀b", 2, utf16::npos, kFffd + "b"},  // low half kept alone
        {"中文abc", 1, 3, "文ab"},
        {"中文abc", 0, 100, "中文abc"},
        {"abc", 1, utf16::npos, "bc"},
        {"abc", 3, 1, ""},
        {"abc", 9, 1, ""},
        {"中", 5, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16::Substring(c.text, c.start, c.count), c.cut) << c.text << " " << c.start;
}

TEST(Utf16, IndexOfAndLastIndexOf) {
    EXPECT_EQ(utf16::IndexOf("a😀b中", "b"), 3);
    // 1 for a, 2 for the emoji and 1 for b put this at 4; a byte offset would be 6.
    EXPECT_EQ(utf16::IndexOf("a😀b中", "中"), 4);
    EXPECT_EQ(utf16::IndexOf("a😀b中", "😀"), 1);
    EXPECT_EQ(utf16::IndexOf("abcabc", "c", 3), 5);
    EXPECT_EQ(utf16::IndexOf("中文中", "中", 1), 2);
    EXPECT_EQ(utf16::IndexOf("abc", ""), 0);
    EXPECT_EQ(utf16::IndexOf("abc", "", 2), 2);
    // An empty needle is found at the start position up to and including the length; beyond it the
    // answer is -1.
    EXPECT_EQ(utf16::IndexOf("abc", "", 3), 3);
    EXPECT_EQ(utf16::IndexOf("abc", "x"), -1);
    EXPECT_EQ(utf16::IndexOf("abc", "a", 4), -1);
    EXPECT_EQ(utf16::IndexOf("中", "", 2), -1);
    EXPECT_EQ(utf16::LastIndexOf("中a中b", "中"), 2);
    EXPECT_EQ(utf16::LastIndexOf("😀x😀", "😀"), 3);
    // An empty needle gives the last unit, 2, and not the length, 3; in an empty text it gives 0.
    EXPECT_EQ(utf16::LastIndexOf("abc", ""), 2);
    EXPECT_EQ(utf16::LastIndexOf("", ""), 0);
    EXPECT_EQ(utf16::LastIndexOf("abc", "z"), -1);
}

TEST(Utf16, CompareOrdinalUsesCodeUnitOrder) {
    EXPECT_LT(utf16::CompareOrdinal("a", "b"), 0);
    EXPECT_GT(utf16::CompareOrdinal("b", "a"), 0);
    EXPECT_EQ(utf16::CompareOrdinal("abc", "abc"), 0);
    EXPECT_LT(utf16::CompareOrdinal("ab", "abc"), 0);
    EXPECT_LT(utf16::CompareOrdinal("B", "a"), 0);
    EXPECT_LT(utf16::CompareOrdinal("中", "文"), 0);
    // A surrogate (0xD83D) sorts before U+FF01, although its UTF-8 bytes sort after.
    EXPECT_LT(utf16::CompareOrdinal("😀", "\xEF\xBC\x81"), 0);
    // Shows that plain byte order gives the opposite answer (0xF0 against 0xEF), so CompareOrdinal
    // cannot simply compare the UTF-8 bytes.
    EXPECT_GT(std::string("😀").compare("\xEF\xBC\x81"), 0);
}

}  // namespace utf16_test
