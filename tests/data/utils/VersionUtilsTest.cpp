/*
 * Checks the ordering of dotted version texts, including ones that are malformed.
 */
#include "data/VersionUtils.h"

#include <gtest/gtest.h>

namespace version_utils_test {

// Parts compare as numbers, so 9 is below 10 and 02 equals 2. When one version is a prefix of the
// other, the shorter is less. A part that is empty, not a number or too large for an integer makes
// the answer false, whichever side it is on.
TEST(VersionUtils, LessThanComparesPartsAsIntegers) {
    struct Case {
        const char* version;
        const char* reference;
        bool less;
    };
    const Case cases[] = {
        {"1.1.9", "1.1.10", true},
        {"1.1.10", "1.1.9", false},
        {"1.2", "1.10", true},
        {"1.2", "1.2.0", true},
        {"1.2.0", "1.2", false},
        {"1.02", "1.2", false},
        {"1.2", "1.02", false},
        {"1.1.28", "1.1.28", false},
        {"0.0.0", "1.1.28", true},
        {"2", "10", true},
        {"1.x", "1.2", false},
        {"1.2", "1.x", false},
        {"x", "1", false},
        {"", "1", false},
        {"1..2", "1.0.3", false},
        {"1.-1", "1.0", true},
        {"1.99999999999", "1.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " < " + c.reference);
        EXPECT_EQ(VersionUtils::LessThan(c.version, c.reference), c.less);
    }
}

}  // namespace version_utils_test
