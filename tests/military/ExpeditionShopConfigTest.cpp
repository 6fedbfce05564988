// The expedition shop table as the expedition reads it, the unlock epoch of a row and the seeding
// of the shop's bought states.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MilitaryFixture.h"
#include "cards/CardData.h"
#include "military/CrusadeManager.h"

namespace expedition_shop_config_test {

// Feeds small shop tables to the crusade manager and checks which rows survive and how a run's
// bought flags follow from them. Each test starts with a reset manager, an empty save and an empty
// card record, because the manager is a singleton that would carry rows from one test to the next.
// The parsed rows then go into the save's seeding, which also looks at the giants in the card
// record. The fixture shares its name with the row type, so the row type is written with a leading
// "::".
class ExpeditionShopConfig : public militarytest::MilitaryTest {
protected:
    void SetUp() override {
        MilitaryTest::SetUp();
        CrusadeManager::ResetForTests();
        crusade().crusadeSave = std::make_shared<CrusadeSaveData>();
        root->CardData = std::make_shared<CardData>();
    }
    void TearDown() override {
        CrusadeManager::ResetForTests();
        MilitaryTest::TearDown();
    }
    ::CrusadeManager& crusade() { return *::CrusadeManager::Instance(); }
};

TEST_F(ExpeditionShopConfig, TheTableReadsItsRowsAndLeavesOutTheMalformed) {
    crusade().ReadShopConfig(
        "id,rewardType,coe,needCoin,unlockCond\r\n"
        "caption\r\n"
        "1,GiantPoint,500,300,1,extra\r\n"
        "\n"
        "2,Giant,46,1500,4\n"
        "3,GiantProp,2,200\n"        // four fields
        "4,19,2,200,1\n"             // a number for the type
        "5,Nothing,2,200,1\n"        // no such type
        "6,GiantProp,2,a lot,1\n"    // no price
        "2,GiantProp,1,100,1\n"      // a repeated id
        "8,GiantPoint,many,100,1\n"  // giant points that are no number
        "7,GiantProp,3,250,6\n");
    // Rows 1, 2 and 7 remain: a sixth field is tolerated, and reading goes on after a malformed
    // row.
    ASSERT_EQ(crusade().shopConfig.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& [id, row] : crusade().shopConfig) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "7"})) << "table order";
    // The first row with id 2 wins; the later one with price 100 is dropped.
    const ::ExpeditionShopConfig& giant = crusade().shopConfig.find("2")->second;
    EXPECT_EQ(giant.rewardType, GameRewardType::Giant);
    EXPECT_EQ(giant.coe, "46");
    EXPECT_EQ(giant.needCoin, 1500);
    EXPECT_FALSE(giant.ReachUnlockCond(3));
    EXPECT_TRUE(giant.ReachUnlockCond(4));
    // One error each for rows 3, 4, 5, 6 and 8 and for the repeated 2; the blank line logs
    // nothing.
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 6u);

    crusade().ReadShopConfig("id\ncaption\n");
    EXPECT_TRUE(crusade().shopConfig.empty()) << "headers only";
}

TEST_F(ExpeditionShopConfig, SeedingAddsNewRowsAndClearsRowFiveWithoutGiantFortySix) {
    crusade().ReadShopConfig("h\nh\n1,GiantPoint,500,300,1\n5,Giant,46,1500,4\n8,Giant,33,2000,6\n");
    CrusadeSaveData& run = *crusade().crusadeSave;
    // Row 1 has no entry yet, so seeding has to add it as not bought.
    run.shopItemState = {{"5", true}, {"8", true}};
    run.InitShopItemState(crusade().shopConfig);
    EXPECT_EQ(run.shopItemState, (std::map<std::string, bool>{{"1", false}, {"5", false}, {"8", true}}))
        << "bought rows stay, but row 5 while giant 46 is not owned";
    run.shopItemState["5"] = true;
    root->CardData->giantStar.insert_or_assign("46", 1);
    run.InitShopItemState(crusade().shopConfig);
    EXPECT_TRUE(run.shopItemState.at("5"));
}

}  // namespace expedition_shop_config_test
