/*
 * Runs RegexUnescape over a table of escapes and their expected bytes, then over malformed
 * escapes, for which the returned optional must be empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/RegexUnescape.h"

namespace regex_unescape_test {

using engine::RegexUnescape;

TEST(RegexUnescape, EscapeTable) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Backslashes are doubled for C++, so "a\\nb" is the four characters a, \, n, b. In "\\1234"
    // octal 123 is 0x53, 'S', and the 4 stays text; octal 400 is 256, whose low 8 bits are 0.
    const Case cases[] = {
        {"plain 中文", "plain 中文"},
        {"a\\nb", "a\nb"},
        {"\\t\\r\\f\\v\\a\\e\\b", "\t\r\f\v\a\x1B\b"},
        {"\\\\", "\\"},
        {"\\\"", "\""},
        {"{\\\"a\\\":\\\"x\\\\y\\\"}", "{\"a\":\"x\\y\"}"},
        {"\\u4e2d\\u6587", "中文"},
        {"\\ud83d\\ude00", "😀"},
        {"\\ud83d!", "\xEF\xBF\xBD!"},  // a lone surrogate half cannot be UTF-8
        {"\\x41\\x7a", "Az"},
        {"\\101", "A"},
        {"\\0", std::string(1, '\0')},
        {"\\1234", "S4"},                 // at most three octal digits
        {"\\400", std::string(1, '\0')},  // only the low 8 bits
        {"\\cA\\ca\\c[", "\x01\x01\x1B"},
        {"\\/\\{\\.\\ \\#", "/{. #"},
        {"abc\\", "abc"},  // a trailing backslash is dropped
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> r = RegexUnescape(c.in);
        // Must stop here on an empty result, because the next line dereferences it.
        ASSERT_TRUE(r.has_value()) << c.in;
        EXPECT_EQ(*r, c.out) << c.in;
    }
}

TEST(RegexUnescape, MalformedEscapesGiveNothing) {
    // One bad escape spoils the whole text: "ok\\z" gives nothing, not "ok".
    const char* bad[] = {"\\q",   "\\d",   "\\w",     "\\8", "\\_",  "\\x4",
                         "\\xZZ", "\\u12", "\\u12G4", "\\c", "\\c1", "ok\\z"};
    for (const char* text : bad) EXPECT_FALSE(RegexUnescape(text).has_value()) << text;
}

}  // namespace regex_unescape_test
