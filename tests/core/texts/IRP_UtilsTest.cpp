/*
 * Checks string helpers that cut a substring out, join mixed values into one text, and detect or
 * strip digits at the end. Table rows print their input on failure, which identifies the broken
 * row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/IRP_Utils.h"

namespace irp_utils_test {

// Each occurrence goes, not just a leading one: "Effect/fx_Effect/boom" loses "Effect/" twice and
// leaves "fx_boom". An empty part removes nothing.
TEST(IRP_Utils, ExceptTrimsScreenAndEffectPaths) {
    const struct {
        const char* str;
        const char* part;
        const char* want;
    } cases[] = {
        {"Prefabs/UI/UI_ChoiceProp", "Prefabs/UI/", "UI_ChoiceProp"},
        {"UI_ChoiceProp", "Prefabs/UI/", "UI_ChoiceProp"},
        {"Effect/fx_Effect/boom", "Effect/", "fx_boom"},
        {"prefabs/ui/UI_A", "Prefabs/UI/", "prefabs/ui/UI_A"},  // case-sensitive
        {"abc", "", "abc"},
        {"", "x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IRP_Utils::Except(c.str, c.part), c.want) << c.str;
}

TEST(IRP_Utils, SpellJoinsTextsAndValuesSkippingAbsentOnes) {
    EXPECT_EQ(IRP_Utils::Spell("Sprites/Card/", "star", 5), "Sprites/Card/star5");
    const char* missing = nullptr;
    std::optional<int> none;
    // The null pointer and the empty optional add no text and no separator.
    EXPECT_EQ(IRP_Utils::Spell("Goblins/Level", missing, 12, none, std::string("_"), 1.5),
              "Goblins/Level12_1.5");
    EXPECT_EQ(IRP_Utils::Spell("only"), "only");
}

// Digits alone trim to an empty text; a digit before a final letter, as in "A1b", doesn't count.
TEST(IRP_Utils, TrailingDigits) {
    const struct {
        const char* str;
        bool ends;
        const char* trimmed;
    } cases[] = {
        {"Build12", true, "Build"}, {"1234", true, ""}, {"", false, ""},
        {"A1b", false, "A1b"},      {"x0", true, "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IRP_Utils::EndWithNumber(c.str), c.ends) << c.str;
        EXPECT_EQ(IRP_Utils::RemoveEndNumber(c.str), c.trimmed) << c.str;
    }
}

}  // namespace irp_utils_test
