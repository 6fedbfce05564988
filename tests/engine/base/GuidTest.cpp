/*
 * Checks that Guid makes random identifiers, writes and reads its text forms, and refuses bad
 * text. TryParse reports failure and leaves its output alone, while Parse logs one error and
 * returns Guid::Empty, so the result of Parse alone does not tell bad text from a real all-zero
 * value.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Guid.h"

namespace guid_test {

using engine::Guid;

TEST(Guid, NewGuidIsRandomVersion4InDForm) {
    // The fixed 4 is the version digit. The digit after the third hyphen holds the variant, whose
    // top two bits are 10, so only 8, 9, a or b can occur.
    const std::regex d("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid g = Guid::NewGuid();
        const std::string text = g.ToString();
        EXPECT_TRUE(std::regex_match(text, d)) << text;
        EXPECT_EQ(g.ToString("D"), text);
        EXPECT_NE(g, Guid::Empty);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Guid, TextFormsAndRoundTrip) {
    const Guid g = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(g.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid().ToString("N"), std::string(32, '0'));
    // Bytes follow the order of the text; storing the first group little-endian would put 0x5B
    // here.
    EXPECT_EQ(g.Bytes()[0], 0x0F);
    EXPECT_EQ(g.Bytes()[15], 0x0E);

    const char* same[] = {
        "0f8fad5b-d9cb-469f-a165-70867728950e",     "0f8fad5bd9cb469fa16570867728950e",
        "{0f8fad5b-d9cb-469f-a165-70867728950e}",   "(0f8fad5b-d9cb-469f-a165-70867728950e)",
        "  0f8fad5b-d9cb-469f-a165-70867728950e\n",
    };
    for (const char* text : same) {
        Guid parsed;
        ASSERT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, g) << text;
    }
    const Guid n = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(n.ToString()), n);
    EXPECT_EQ(Guid::Parse(n.ToString("N")), n);
}

TEST(Guid, MalformedTextIsRefused) {
    // Brackets must match, and braces are refused around the form without hyphens.
    const char* bad[] = {
        "",
        "0f8fad5b-d9cb-469f-a165-70867728950",    // short
        "0f8fad5b-d9cb-469f-a165-70867728950e0",  // long
        "0f8fad5bd9cb-469f-a165-70867728950e-",   // hyphens misplaced
        "0f8fad5g-d9cb-469f-a165-70867728950e",   // not hex
        "{0f8fad5b-d9cb-469f-a165-70867728950e)",
        "{0f8fad5bd9cb469fa16570867728950e}",
    };
    for (const char* text : bad) {
        // Starts from a random value, so a failed parse that wrote Empty would be noticed.
        Guid parsed = Guid::NewGuid();
        const Guid before = parsed;
        EXPECT_FALSE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, before);
    }
    engine::Debug::ClearCapture();
    EXPECT_EQ(Guid::Parse("nope"), Guid::Empty);
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 1u);
}

}  // namespace guid_test
