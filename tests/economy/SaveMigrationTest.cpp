// The save-data migrations: which steps an old version runs, the version stamp, and the steps
// that repair the records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "economy/EconomyFixture.h"
#include "economy/MainMissionUtils.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "engine/base/Debug.h"
#include "events/passes/BattlePassData.h"
#include "hub/ClueManager.h"
#include "shop/LinkGiftManager.h"
#include "shop/PurchaseData.h"
#include "tutorial/GuideData.h"

namespace save_migration_test {

class SaveMigration : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        LinkGiftManager::ResetForTests();
        root->GuideData = std::make_shared<::GuideData>();
        root->MissionData = std::make_shared<::MissionData>();
        root->BattlePassData = std::make_shared<::BattlePassData>();
        root->PurchaseData = std::make_shared<::PurchaseData>();
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
    }
    void TearDown() override {
        LinkGiftManager::ResetForTests();
        EconomyTest::TearDown();
    }
    // The versions of the steps that ran, in order.
    std::vector<std::string> Migrate(const std::string& from) {
        engine::Debug::ClearCapture();
        root->onSaveVersionChnage(from, SaveDataMgr::SAVE_DATA_VERSION);
        std::vector<std::string> ran;
        const std::string prefix = "存档迁移 ";
        for (const engine::LogEntry& line : engine::Debug::Captured())
            if (line.message.rfind(prefix, 0) == 0) ran.push_back(line.message.substr(prefix.size()));
        return ran;
    }
};

TEST_F(SaveMigration, AStepRunsOnlyForOlderVersions) {
    const std::vector<std::string> all = {
        "1.1.0",  "1.1.6",  "1.1.8",  "1.1.9",  "1.1.10", "1.1.11", "1.1.12", "1.1.13", "1.1.14", "1.1.15",
        "1.1.16", "1.1.17", "1.1.18", "1.1.19", "1.1.20", "1.1.21", "1.1.22", "1.1.25", "1.1.27", "1.1.28"};
    struct Case {
        const char* from;
        size_t first;  // index into all of the first step run; all.size() when none
    };
    for (Case c : {Case{"0.0.0", 0}, Case{"1.1.9", 4}, Case{"1.1.26", 18}, Case{"1.1.28", 20},
                   Case{"1.1.x", 20}, Case{"", 20}}) {
        EXPECT_EQ(Migrate(c.from),
                  std::vector<std::string>(all.begin() + static_cast<long>(c.first), all.end()))
            << c.from;
        EXPECT_TRUE(engine::Debug::CaptureContains(std::string("存档版本改变,旧版本(") + c.from +
                                                   ") => 新版本(1.1.28) "));
    }
}

TEST_F(SaveMigration, AStartedRecordWithoutAVersionRunsAllAndIsStamped) {
    PlayerPrefsExtend::ResetForTests();
    SaveDataMgr::ResetForTests();
    SaveDataMgr* saves = SaveDataMgr::Instance();
    std::vector<std::string> seen;
    saves->JudgeSaveVersionChange([&](const std::string& from, const std::string& to) {
        seen = {from, to};
        root->onSaveVersionChnage(from, to);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0.0.0", "1.1.28"}));
    EXPECT_TRUE(engine::Debug::CaptureContains("存档迁移 1.1.0"));
    SaveDataMgr::ResetForTests();
    EXPECT_EQ(SaveDataMgr::Instance()->GetVersion()->saveDataVersion, "1.1.28");

    seen.clear();
    SaveDataMgr::Instance()->JudgeSaveVersionChange([&](const std::string& from, const std::string& to) {
        seen = {from, to};
    });
    EXPECT_TRUE(seen.empty()) << "a second start runs nothing";
}

TEST_F(SaveMigration, TheRevolutionCompensationSumsTheEpochsBeforeTheLast) {
    record().epoch = 3;
    root->MissionData->revCompensate = 7;
    Migrate("1.1.17");
    EXPECT_EQ(root->MissionData->revCompensate, 7) << "below epoch 4 nothing changes";

    record().epoch = 5;
    int sum = 0;
    for (int epoch = 1; epoch <= 3; ++epoch)
        if (const MainMissionReach* reach =
                MainMissionUtils::GetMainMissionReach(epoch, MainMissionType::RevolutionCount))
            sum += reach->reachCount;
    ASSERT_GT(sum, 0);
    Migrate("1.1.17");
    EXPECT_EQ(root->MissionData->revCompensate, sum);
}

TEST_F(SaveMigration, MilestonesAboveTheTableMoveOntoTheGeneratedGrid) {
    const int c1 = tables->getObjectMaxConfigLevel(1);
    const int c2 = tables->getObjectMaxConfigLevel(2);
    record().objectLevel = std::vector<int>(10, 0);
    record().industryUnlock = std::vector<int>(10, 0);
    struct Case {
        int id, level, taken, want;
    };
    const std::vector<Case> cases = {
        {1, c1 + 500, c1 + 449, c1 + 300},
        {2, c2 + 500, c2 + 449, c2 + 300},
        {3, tables->getObjectMaxConfigLevel(3) + 400, tables->getObjectMaxConfigLevel(3) + 299,
         tables->getObjectMaxConfigLevel(3)},
        {4, tables->getObjectMaxConfigLevel(4) + 10, tables->getObjectMaxConfigLevel(4) - 5,
         tables->getObjectMaxConfigLevel(4) - 5},  // a pending advance inside the table stays
    };
    for (const Case& c : cases) {
        record().objectLevel[static_cast<size_t>(c.id - 1)] = c.level;
        record().industryUnlock[static_cast<size_t>(c.id - 1)] = c.taken;
    }
    const int checks = ClueManager::Instance()->giantUpgradeChecks;
    Migrate("1.1.19");
    for (const Case& c : cases)
        EXPECT_EQ(record().industryUnlock[static_cast<size_t>(c.id - 1)], c.want) << c.id;
    EXPECT_EQ(ClueManager::Instance()->giantUpgradeChecks, checks + 1);
    EXPECT_EQ(LinkGiftManager::Instance()->giftStateChecks, 1);
}

TEST_F(SaveMigration, OldResearchIsCountedAgainAndTheGeneratedBlocksFromTheirIds) {
    record().maxIntensifyID = 12;
    record().lockIntensifyCache = {4};
    Migrate("1.1.8");
    const auto migrated = root->intensifyAddition;

    root->intensifyAddition.reset();
    record().maxIntensifyID = 0;
    record().lockIntensifyCache.clear();
    for (int id = 1; id <= 12; ++id)
        if (id != 4) root->getIntensify(id, false);
    EXPECT_EQ(migrated, root->intensifyAddition);

    record().maxIntensifyID = 15031;
    record().lockIntensifyCache = {15020};
    record().CacheIntensifiesConfig = {"x"};
    Migrate("1.1.10");
    EXPECT_EQ(record().formulaGenerationCount, 3);
    EXPECT_TRUE(record().CacheIntensifiesConfig.empty());
}

TEST_F(SaveMigration, ActivatedMiraclesGoBackToTheUnlockedOnes) {
    record().unlockEquipDic = {3};
    record().equipmentDic = {3, 5};
    root->MiracleSaveData->MiracleEntities.push_back(MiracleEntity{});
    Migrate("1.1.26");
    EXPECT_EQ(record().unlockEquipDic, (std::vector<int>{3, 5}));
    EXPECT_TRUE(record().equipmentDic.empty());
    EXPECT_TRUE(root->MiracleSaveData->MiracleEntities.empty());
}

TEST_F(SaveMigration, ThePassAndTheCachedOrdersAreEmptied) {
    root->BattlePassData->missionMap["1"] = ::BattlePassData::EachMissionData{"1", 2, false, true};
    root->PurchaseData->JsonUnknownMembers().members()["cacheOrderAndPurchaseData"] = {{"o1", "p"}};
    Migrate("1.1.22");
    EXPECT_TRUE(root->BattlePassData->missionMap.empty());
    EXPECT_FALSE(root->BattlePassData->enterNewBP);
    EXPECT_TRUE(root->PurchaseData->JsonUnknownMembers().members()["cacheOrderAndPurchaseData"].empty());
    EXPECT_TRUE(root->BattlePassData->IsDitty());
    EXPECT_TRUE(root->PurchaseData->IsDitty());
}

}  // namespace save_migration_test
