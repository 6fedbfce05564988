// The soldier type names by epoch and navy choice, and the level power of the power table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MilitaryFixture.h"
#include "military/MilitaryHelper.h"
#include "military/MilitaryPowerConfig.h"

namespace military_helper_test {

// Checks two lookups that other military code builds on: the display name of a soldier type, and
// the multiplier a level contributes to military power. The name tests need the fixture because an
// epoch of -1 is resolved through the player's military record. The power tests use a bare table
// object filled by hand.
class MilitaryHelper : public militarytest::MilitaryTest {};

TEST_F(MilitaryHelper, TypeNamesByEpochAndNavyChoice) {
    struct Case {
        int type;
        bool isNavy;
        int epoch;
        const char* name;
    };
    // The navy flag changes nothing for type 2 in epoch 5 but picks another name in epoch 7; types
    // 0 and 5 give an empty name.
    for (Case c : {Case{1, false, 1, "步兵"}, Case{2, true, 5, "远程"}, Case{3, false, 4, "骑兵"},
                   Case{4, false, 5, "炮兵"}, Case{2, false, 6, "装甲"}, Case{3, true, 6, "飞机"},
                   Case{4, false, 7, "火炮"}, Case{1, true, 7, "潜艇"}, Case{2, true, 7, "中型舰"},
                   Case{3, true, 7, "航母"}, Case{4, true, 7, "大型舰"}, Case{2, false, 8, "弓兵"},
                   Case{0, false, 1, ""}, Case{5, false, 1, ""}})
        EXPECT_EQ(::MilitaryHelper::GetName(c.type, c.isNavy, c.epoch), c.name)
            << c.type << " " << c.isNavy << " " << c.epoch;
    Epoch(3, 7);
    EXPECT_EQ(::MilitaryHelper::GetName(3, true, -1), "航母") << "-1: the type's own epoch";
}

TEST(MilitaryPowerConfig, LevelPowerMultipliesTheSegmentsUpToTheLevel) {
    MilitaryPowerConfig table;
    table.epochMaxLevel = {50, 100};
    table.epochList = {1.1f, 1.05f};
    table.multList4 = {0.1f, 0.2f, 0.3f, 0.4f};
    table.multList2 = {0.6f, 0.4f};
    // Doubles widened from the same floats, since the double 1.1 differs from 1.1f.
    const double a = 1.1f, b = 1.05f;
    struct Case {
        int level;
        double want;
    };
    // Level 150 stops at the last cap of 100, giving 50 levels of each rate; level -1 is not
    // clamped and divides once by the first rate.
    for (Case c : {Case{30, std::pow(a, 30)}, Case{60, std::pow(a, 50) * std::pow(b, 10)},
                   Case{150, std::pow(a, 50) * std::pow(b, 50)}, Case{0, 1}, Case{-1, 1 / a}})
        EXPECT_DOUBLE_EQ(table.GetLevelPower(c.level), c.want) << c.level;
    EXPECT_FLOAT_EQ(table.GetMultList4(0), 0.1f);
    EXPECT_FLOAT_EQ(table.GetMultList2(1), 0.4f);
    EXPECT_FLOAT_EQ(table.GetMultList2(2), 0);
}

}  // namespace military_helper_test
