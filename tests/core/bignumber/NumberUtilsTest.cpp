/*
 * Checks which texts NumberUtils accepts as plain decimals and which as scientific notation, by
 * running one table of samples through both predicates.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/NumberUtils.h"

namespace number_utils_test {

TEST(NumberUtils, TextTests) {
    struct Case {
        const char* text;
        bool numeric, scientific;
    } cases[] = {
        {"123", true, true},       {"-1.5", true, true},    {"", true, true},       {"-", true, true},
        {"1.2.3", false, false},   {"1-2", false, false},   {"1.5e3", false, true}, {"1.5E-3", false, true},
        {"-1e+5", false, true},    {"+5", false, true},     {"1e", false, false},   {"1E", false, false},
        {"5.", true, false},       {"1e5e6", false, false}, {"1eE5", false, false}, {"1e5.5", false, true},
        {"1.5e-3-", false, false}, {"abc", false, false},   {" 1", false, false},
    };
    // Neither predicate covers the other: "1.5e3" passes isScientific alone, while "5." passes
    // isNumeric alone. An empty text and a lone "-" pass both.
    for (const Case& c : cases) {
        EXPECT_EQ(NumberUtils::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
        EXPECT_EQ(NumberUtils::isScientific(c.text), c.scientific) << '"' << c.text << '"';
    }
}

}  // namespace number_utils_test
