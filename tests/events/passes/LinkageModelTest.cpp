// The crossover model without a server: the stage needs built from the reward list, the extra
// enemy level, today's free challenges, the mission draw and the daily reset, the mission rows'
// table and progress, and the crossover rewards granted locally.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageHelper.h"
#include "events/passes/LinkageManager.h"
#include "support/EngineFixture.h"
#include "ui/RewardHelper.h"

namespace linkage_model_test {

// Base of the suites below. It needs no server: records and managers are made locally, and the
// save manager is reset around each test.
class LinkageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Forget();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The records are attached before MissionMgr is initialised and before a test can touch
        // progress counters or rewards that rely on them.
        root->PlayerData = std::make_shared<::PlayerData>();
        root->MissionData = std::make_shared<::MissionData>();
        MissionMgr::Instance()->Init();
        // Drops what the setup logged, so a message a test looks for comes from its own calls.
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        Forget();
        MissionMgr::ResetForTests();
        EngineTest::TearDown();
    }
    // Also serves as a restart in the middle of a test: the next Record() reads what was stored.
    // The live save manager's object is destroyed before the static state is reset, while it can
    // still be reached.
    static void Forget() {
        ::LinkageManager::ResetForTests();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
    }
    // Fetched again on each call, so it stays right after Forget(), whereas a reference kept from
    // before would not. The return type is the global LinkageData, because the fixture of that
    // name is declared further down; code below that point has to write ::LinkageData.
    static LinkageData& Record() { return *::LinkageManager::Instance()->GetLinkageData(); }
    // Missions "A" … in order, each of the given weight.
    static void Missions(const std::vector<int>& weights) {
        // Fills the map directly, bypassing the table that Init() reads. Insertion order matters
        // here, since the weighted draw walks the candidates in this order.
        auto& map = ::LinkageManager::Instance()->missionMap;
        map.clear();
        for (size_t i = 0; i < weights.size(); ++i) {
            EachLinkageMissionConfig m;
            m.id = std::string(1, static_cast<char>('A' + i));
            m.weight = weights[i];
            map.insert_or_assign(m.id, m);
        }
    }
    static std::vector<std::string> Today() {
        std::vector<std::string> ids;
        for (const auto& [id, claimed] : Record().todayMissionMap) ids.push_back(id);
        // Sorted because the order of a random draw is not fixed.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    GameManager* root = nullptr;
};

class LinkageConfig : public LinkageTest {
protected:
    static LinkageStageReward Stage(const char* stage, int need, int diamonds = 0) {
        LinkageStageReward r;
        r.stage = stage;
        r.needLinkagePoint = need;
        // With 0 diamonds the reward list stays empty, so only stages given an amount can be asked
        // for their reward.
        if (diamonds) r.reward.rewardList.push_back(RewardConfig(GameRewardType::Diamond, diamonds));
        return r;
    }
};
// TEST_F takes the suite name from a fixture class, so these empty classes exist to give each
// tested class its own suite. They hide the real classes of the same name, which is why the tests
// write the leading ::.
class LinkageHelper : public LinkageTest {};
class LinkageData : public LinkageTest {};
class LinkageMissionItemConfig : public LinkageTest {};
class RewardHelperLinkage : public LinkageTest {};

TEST_F(LinkageConfig, TheStageNeedsAreRunningSumsOfTheFirstEntryOfEachStage) {
    ::LinkageConfig config;
    // The sums run 100, 100 + 200 = 300, 300 + 300 = 600 and 600 + 400 = 1000. Counting the second
    // stage-2 entry would push the later needs up by 999.
    config.rewardList = {Stage("1", 100), Stage("2", 200, 5), Stage("2", 999, 7), Stage("3", 300),
                         Stage("4", 400)};
    config.Init();
    EXPECT_EQ(config.GetStageNeed("0"), 0);
    EXPECT_EQ(config.GetStageNeed("1"), 100);
    EXPECT_EQ(config.GetStageNeed("2"), 300);
    EXPECT_EQ(config.GetStageNeed("3"), 600);
    EXPECT_EQ(config.GetStageNeed("4"), 1000);
    EXPECT_EQ(config.totalLinkagePoint, 1000) << "the second stage-2 entry is skipped";
    ASSERT_NE(config.GetStageReward("2"), nullptr);
    EXPECT_EQ(config.GetStageReward("2")->reward.rewardList.at(0).amount, 5) << "the first entry's reward";
    config.Init();
    EXPECT_EQ(config.totalLinkagePoint, 1000) << "a second Init does not add up again";
}

TEST_F(LinkageConfig, TheAuthoredAssetHasFourStagesDailyCountsAndComicPages) {
    auto config = engine::Resources::Load<::LinkageConfig>(::LinkageConfig::AssetPath);
    ASSERT_TRUE(config);
    // The stage total is computed by Init, not stored as a plain field, so it has to run before
    // the checks.
    config->Init();
    EXPECT_EQ(config->initSkillList, std::vector<int>{1});
    EXPECT_EQ(config->dailyChallengeCount, 3);
    EXPECT_EQ(config->dailyAddBattleCount, 2);
    EXPECT_EQ(config->dailyMissionCount, 3);
    EXPECT_EQ(config->totalLinkagePoint, 1000);
    EXPECT_EQ(config->comicList.size(), 2u);
    EXPECT_EQ(config->GetStageReward("1")->reward.rewardList.at(0).type, GameRewardType::Diamond);
    EXPECT_EQ(config->GetStageReward("2")->reward.rewardList.at(0).type, GameRewardType::Giant);
    EXPECT_EQ(config->GetStageReward("4")->reward.rewardList.at(0).type, GameRewardType::God);
}

TEST_F(LinkageHelper, TheExtraEnemyLevelIsThePreviousEntrysOnceThePointsPassIt) {
    // The asset: (100, 1), (300, 2), (600, 3).
    const struct {
        // The comparison is strict: 100 points still give 0 and 101 give 1; 300 stay at 1 and 301
        // give 2. Beyond the last entry the level stays at 3.
        int points, level;
    } cases[] = {{0, 0}, {50, 0}, {100, 0}, {101, 1}, {300, 1}, {301, 2}, {700, 3}};
    for (const auto& c : cases) {
        Record().linkagePoint = c.points;
        EXPECT_EQ(::LinkageHelper::GetEnemyExLevel(), c.level) << c.points;
    }
}

TEST_F(LinkageHelper, AChallengeIsLeftWhileTodaysWinsAreBelowTheDailyCount) {
    // The limit of 3 is the asset's dailyChallengeCount. A count above it, such as 4, must be
    // refused as well, not just an exact match.
    for (int wins : {0, 1, 2, 3, 4}) {
        Record().todayChallengeCount = wins;
        EXPECT_EQ(::LinkageHelper::CanChallenge(), wins < 3) << wins;
    }
}

TEST_F(LinkageHelper, TodaysMissionsAreDoneWhenEveryOneIsClaimedOrThereAreNone) {
    EXPECT_TRUE(::LinkageHelper::FinsihTodayMission()) << "an empty map";
    Record().todayMissionMap.insert_or_assign("A", true);
    Record().todayMissionMap.insert_or_assign("B", false);
    EXPECT_FALSE(::LinkageHelper::FinsihTodayMission());
    // Marks B as claimed, which completes the day together with A. The unknown id in the next call
    // must be ignored, since a new entry would change what counts as today's missions.
    Record().SyncTodayMissionMap("B");
    Record().SyncTodayMissionMap("Z");
    EXPECT_TRUE(::LinkageHelper::FinsihTodayMission());
    EXPECT_FALSE(Record().todayMissionMap.contains("Z")) << "an id not of today is not added";
}

TEST_F(LinkageHelper, TheDrawTakesTheFirstCandidateWhoseRunningWeightReachesR) {
    // The weights add up to 10, with running totals A 0, B 5, C 8, D 10. A drawn mission leaves
    // the pool. For r = 5, 1, 0: B is reached at 5; of A 0, C 3, D 5 the first to reach 1 is C;
    // then 0 takes A.
    Missions({0, 5, 3, 2});
    std::vector<const EachLinkageMissionConfig*> all;
    // These pointers refer to entries inside missionMap, so the map must not change while the list
    // is in use.
    for (const auto& [id, m] : ::LinkageManager::Instance()->missionMap) all.push_back(&m);
    const struct {
        std::vector<int> rs;
        std::vector<std::string> drawn;
    } cases[] = {
        {{0, 0, 0}, {"A", "B", "C"}},     // r = 0 takes the first, weight 0 included
        {{10, 10, 10}, {"D", "C", "B"}},  // r = sum takes the last whose total reaches it
        {{5, 1, 0}, {"B", "C", "A"}},
    };
    for (const auto& c : cases) {
        size_t n = 0;
        std::vector<int> sums;
        auto drawn = ::LinkageHelper::DrawMissions(all, 3, [&](int sum) {
            sums.push_back(sum);
            // Capped at the sum still in the pool, which shrinks with each draw. The row of tens
            // thus becomes 10, 8 and 5 and picks the last candidate each time.
            return std::min(c.rs[n++], sum);
        });
        EXPECT_EQ(drawn, c.drawn);
    }
    EXPECT_TRUE(::LinkageHelper::DrawMissions(all, 9, [](int) { return 0; }).size() == 4)
        << "no more than the candidates";
}

TEST_F(LinkageHelper, TheNextDayDrawsOnlyTheMissionsNotOfToday) {
    Missions({1, 1, 1, 1, 1});
    Record().InitTodayMissionMap();
    const std::vector<std::string> first = Today();
    ASSERT_EQ(first.size(), 3u);
    Record().InitTodayMissionMap();
    const std::vector<std::string> second = Today();
    // Five missions minus the three of the first day leave two, so the second day comes out short
    // rather than repeating one.
    ASSERT_EQ(second.size(), 2u);
    for (const std::string& id : second)
        EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << id << " was yesterday's";
}

TEST_F(LinkageData, TheDailyResetClearsTheDaysCountsAndEnemyAndDrawsAnew) {
    Missions({1, 1, 1, 1, 1});
    ::LinkageData& r = Record();
    r.todayChallengeCount = 3;
    r.dailyAddBattleCount = 2;
    r.refreshCount = 1;
    r.enemyGroup = "army";
    // These two are running totals across days, so unlike the four values above they must survive
    // the reset.
    r.challengeCount = 7;
    r.linkagePoint = 450;
    r.ResetData();
    EXPECT_EQ(r.todayChallengeCount, 0);
    EXPECT_EQ(r.dailyAddBattleCount, 0);
    EXPECT_EQ(r.refreshCount, 0);
    EXPECT_TRUE(r.enemyGroup.empty());
    EXPECT_EQ(r.challengeCount, 7);
    EXPECT_EQ(r.linkagePoint, 450);
    EXPECT_EQ(r.todayMissionMap.size(), 3u);
    for (const auto& [id, claimed] : r.todayMissionMap) EXPECT_FALSE(claimed);
}

TEST_F(LinkageData, AFirstStartOwnsTheStartingSkillsAndTheMissionMapTravelsInOrder) {
    EXPECT_EQ(Record().skillList, std::vector<int>{1}) << "the asset's initSkillList";
    EXPECT_TRUE(::LinkageData().skillList.empty()) << "construction alone owns none";
    // Inserted in descending order on purpose: a map sorted by key would put 1001 first after
    // loading, and the check on begin() would fail.
    Record().todayMissionMap.insert_or_assign("1004", false);
    Record().todayMissionMap.insert_or_assign("1001", true);
    ::LinkageManager::Instance()->SaveLinkageData();
    // Forces the write now, because Forget() destroys the save manager and the record is then read
    // back from the store.
    SaveDataMgr::Instance()->WriteDirtyNow();
    Forget();
    const auto& map = Record().todayMissionMap;
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, "1004");
    EXPECT_TRUE(map.find("1001")->second);
}

TEST_F(LinkageMissionItemConfig, TheTableIsReadOnceFirstIdWinsAndProgressReadsTheCounter) {
    ::LinkageManager* linkage = ::LinkageManager::Instance();
    linkage->Init();
    ASSERT_EQ(linkage->missionMap.size(), 6u);
    EXPECT_EQ(linkage->missionMap.begin()->first, "1001");
    const EachLinkageMissionConfig* harvest = linkage->GetConfig("1001");
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(harvest->finishAmount, 3);
    EXPECT_FALSE(harvest->IsFinish());
    // The mission keeps no progress of its own: raising the counter to its finishAmount of 3 is
    // enough for the same config object to report it finished.
    root->MissionData->dailyHarvestCarrotCounter = 3;
    EXPECT_TRUE(harvest->IsFinish());
    EXPECT_EQ(linkage->GetConfig("4242"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有此任务配置：4242"));
    // A changed weight serves as a marker: if the second Init read the table again, the authored
    // value would replace 77.
    linkage->missionMap.begin()->second.weight = 77;
    linkage->Init();
    EXPECT_EQ(linkage->missionMap.begin()->second.weight, 77) << "not read again";
    EXPECT_TRUE(linkage->CanRefresh());
    linkage->RefreshMission();
    EXPECT_FALSE(linkage->CanRefresh());
}

TEST_F(RewardHelperLinkage, TheGuestHerosSkillsAreAddedOnceAndOtherKindsHaveTheirTexts) {
    // The starting skill 1 is already owned. Skill 3 is granted twice but listed once, so a
    // repeated grant is harmless and the list ends as 1, 3, 4.
    RewardHelper::GetReward(GameRewardType::LinakgeSkill3, 1, "");
    RewardHelper::GetReward(GameRewardType::LinakgeSkill3, 1, "");
    RewardHelper::GetReward(GameRewardType::LinakgeSkill4, 1, "");
    EXPECT_EQ(Record().skillList, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(RewardHelper::GetDes_New(GameRewardType::Diamond, 100, ""), "x100");
    EXPECT_EQ(RewardHelper::GetDes_New(GameRewardType::ArenaPoint, 7, ""), "x7");
    EXPECT_EQ(RewardHelper::GetDes_New(GameRewardType::AdTicket, 7, ""), "");
    EXPECT_EQ(RewardHelper::GetImg(GameRewardType::AdTicket, ""), nullptr);
    EXPECT_NE(RewardHelper::GetImg(GameRewardType::Diamond, ""), nullptr);
    // An id that the configuration does not know is logged, and the call still returns normally.
    RewardHelper::GetReward(GameRewardType::Giant, 1, "nope");
    EXPECT_TRUE(engine::Debug::CaptureContains("配置中没有此伟人：nope"));
}

}  // namespace linkage_model_test
