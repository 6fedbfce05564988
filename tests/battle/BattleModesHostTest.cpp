// The campaign exit's offline-reward request on the Douyin host stand-in, where the feed service
// can accept it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "boot/LoadSceneManager.h"
#include "data/PlayerData.h"
#include "engine/core/SceneManager.h"
#include "hub/DailyMissionData.h"
#include "platform/MiniGameHostFixture.h"
#include "tutorial/GuideData.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace battle_modes_host_test {

// One subscription entry whose scene "5" and template "t_off" come back in the expected request,
// play 5 ["t_off"].
constexpr const char* kOfflineConfig =
    R"([{"TempId": "t_off", "Id": 1, "Scene": "5", "TriggerInterval": 14400,
         "RequestSub2List": [["2", "3-1", "3-4", "3-9"]], "TriggerIdList": [1]}])";

class BattleModesOnTheHost : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // gtest still calls TearDown after a skipped or failed SetUp, so TearDown uses only static
        // resets and not the pointers set below.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareScreens();
        engine::SceneManager::RegisterScene("Main", [] {});
        root->WarData = std::make_shared<WarData>();
        root->GuideData = std::make_shared<GuideData>();
        root->DailyMissionData = std::make_shared<DailyMissionData>();
        mgr = BattleManager::Instance();
    }
    void TearDown() override {
        // A static flag that a campaign exit raises; left up, it would leak into the next test.
        WarManager::exitFromBattle = false;
        BattleManager::ResetForTests();
        LoadSceneManager::ResetForTests();
        UIMgr::ResetForTests();
        MiniGameHostTest::TearDown();
    }
    // A campaign battle left through the HUD, up to the main scene's loaded step.
    void LeaveACampaignBattle() {
        mgr->SetBattleMode(BattleMode::PVE);
        mgr->ExitBattleScene(false, false);
        // An ASSERT inside a helper leaves only the helper, so the test itself runs on after a
        // timeout.
        ASSERT_TRUE(testsupport::PumpUntil([this] { return !mgr->underExiting; }));
    }
    // The host's call log keeps growing during a test, so this returns every request made so far
    // and not just those of the last battle.
    std::vector<std::string> FeedRequests() const {
        std::vector<std::string> out;
        for (const auto& call : engine::MiniGameHost::Current().calls)
            if (call.op == "requestFeedSubscribe") out.push_back(call.args);
        return out;
    }
    int Asked() const { return root->PlayerData->getCommonCount("RequestOfflineRewardFromExitBattleCount"); }

    BattleManager* mgr = nullptr;
};

// Counted only once the feed service took it, and asked at most once per player.
TEST_F(BattleModesOnTheHost, TheOfflineRewardRequestAfterACampaignBattleIsMadeOncePerPlayer) {
    // With an empty config there is no request to make. The attempt must not use up the player's
    // single one.
    DirectOutcomeManager::Instance()->ResetConfig("[]");
    LeaveACampaignBattle();
    EXPECT_TRUE(FeedRequests().empty());
    EXPECT_EQ(Asked(), 0) << "nothing to ask for: not counted";

    DirectOutcomeManager::Instance()->ResetConfig(kOfflineConfig);
    LeaveACampaignBattle();
    EXPECT_EQ(FeedRequests(), std::vector<std::string>{R"(play 5 ["t_off"])"});
    EXPECT_EQ(Asked(), 1);

    // The config would still allow a request here, so only the player's stored count can hold it
    // back.
    LeaveACampaignBattle();
    EXPECT_EQ(FeedRequests().size(), 1u) << "once per player";
    EXPECT_EQ(Asked(), 1);
}

}  // namespace battle_modes_host_test
