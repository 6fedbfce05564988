/*
 * Checks the values a new settings object starts with and how a JSON text is laid over them. The
 * first test writes a new object to JSON and walks the members, so that even fields it doesn't
 * name are covered. The second reads a partial text with nested tables and checks that keys left
 * out keep their defaults.
 */
#include "data/Config.h"

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"

namespace config_test {

TEST(Config, NewAssetDefaults) {
    Config c;
    EXPECT_EQ(c.Language, Language::ZH_CN);
    EXPECT_EQ(c.EditorPlatForm, SPlatform::Editor);
    EXPECT_EQ(c.configEnv, ConfigEnv::Release);
    EXPECT_EQ(c.GameActivity, GameActivity::None);

    // Every switch is off but these three, and every unlock threshold is 0.
    std::vector<std::string> on;
    int thresholds = 0;
    std::string json = engine::ToJson(c);
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(json);
    for (auto& [key, value] : j.items()) {
        if (value.is_boolean() && value.get<bool>()) on.push_back(key);
        // openActivity and openCheatButton share the prefix but are switches, so the number test
        // keeps them out of the thresholds.
        if ((key.starts_with("unlock") || key.starts_with("open")) && value.is_number()) {
            ++thresholds;
            EXPECT_EQ(value.get<int>(), 0) << key;
        }
    }
    // The ordered JSON keeps the order of writing, so this list must follow the order in which the
    // fields are written.
    EXPECT_EQ(on, (std::vector<std::string>{"openActivity", "OpenDiamondBag", "useOfficialServer"}));
    // The count catches a threshold that was added or renamed, which the loop alone would let
    // pass.
    EXPECT_EQ(thresholds, 20);

    struct Case {
        const char* field;
        double value;
    };
    const Case constants[] = {
        {"washCost", 100},
        {"maxLevelUp", 2000},
        {"techEffectTime", 10800},
        {"collectDiamondCoolingTime", 300},
        {"BasePower", 1000},
        {"TechnologyResetTime", 10800},
        {"TechnologyCDLimit", 3},
        {"DoubleBenefitTime", 21600},
        {"DoubleBenefitResetTime", 300},
        {"DoubleBenefitLimitTime", 172800},
        {"RevolutionStartUnit", 12},
        {"RevolutionThresholdScale", 4},
        {"RevolutionConstant_f", 2},
        {"offlineLimitTime", 21600},
        {"ADLoadResetTime", 30},
        {"forcingRevolutionTime", 86400},
        {"adTicketLimit", 10},
        {"adTicketResetTime", 30},
        {"SceneCameraResolutionRatio", 0.9},
        {"dailySuperRevolutionCount", 0},
        {"offlineMinTime", 0},
        {"offlineDoubleTime_again", 0},
        {"awardDiamond", 0},
    };
    // at() throws on an unknown name, so a misspelt field fails instead of reading as 0.
    for (const Case& k : constants) EXPECT_DOUBLE_EQ(j.at(k.field).get<double>(), k.value) << k.field;
    EXPECT_TRUE(c.moneyUnit.empty());
    EXPECT_TRUE(c.cameraHeight.empty());
    EXPECT_FALSE(c.BossReward);
}

TEST(Config, ReadsNestedTablesAndKeepsDefaultsForMissingKeys) {
    Config c;
    ASSERT_TRUE(engine::FromJson(R"({"Language":1,"openCheatButton":true,"moneyUnit":["K","M"],
        "Stores":[{"id":3,"rewardType":1,"rewardCoe":"1","rewardNumber":5,"cost":10,"requireEpoch":2}],
        "BossReward":{"stageReward":["coins_1"],"BossStages":[{"index":1,"HpStages":[{"index":1,"stage":[1]}]}]},
        "MedicineInfos":[{"id":1,"type":1,"value":2}]})",
                                 c));
    // Enums are read from their numbers: 1 is EN here, and Diamond for the reward type below.
    EXPECT_EQ(c.Language, Language::EN);
    EXPECT_TRUE(c.openCheatButton);
    EXPECT_EQ(c.washCost, 100);
    EXPECT_EQ(c.moneyUnit.size(), 2u);
    ASSERT_EQ(c.Stores.size(), 1u);
    EXPECT_EQ(c.Stores[0].rewardType, GameRewardType::Diamond);
    // Ends the test here if the optional table wasn't read, since the next line looks inside it.
    ASSERT_TRUE(c.BossReward);
    EXPECT_EQ(c.BossReward->BossStages[0].HpStages[0].stage[0], 1);
    EXPECT_EQ(c.MedicineInfos[0].type, MedicineType::IncreaseInRevenue);
}

}  // namespace config_test
