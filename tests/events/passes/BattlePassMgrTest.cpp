// The battle pass manager against a devserver: the info read and its period change, the reward
// and level-up tables, point gains, claims that credit the ledger, buying points, and the
// period turning on the server clock.
#include "events/passes/BattlePassMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/MissionData.h"
#include "events/passes/BattlePassData.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "shop/PurchaseData.h"
#include "support/GameServerFixture.h"
#include "support/ShopRecord.h"

namespace battle_pass_mgr_test {

using nlohmann::ordered_json;
using Claims = ::BattlePassData::ClaimMap;

// Runs the manager against the devserver with a signed-in account. The fixture hides the manager's
// name here, so the tested class is written ::BattlePassMgr. Await turns the manager's callbacks
// into plain results, Script replaces a route's reply, and Direct asks the server itself, past the
// client's state.
class BattlePassMgr : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be checked before going on without a server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-pass-a");
        ::BattlePassMgr::ResetForTests();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // A blank record made in place, not read from the store; the restart test below swaps in a
        // loaded one because it needs the saved state.
        root->BattlePassData = std::make_shared<::BattlePassData>();
        root->PurchaseData = std::make_shared<::PurchaseData>();
        root->PlayerData = std::make_shared<::PlayerData>();
        root->MissionData = std::make_shared<::MissionData>();
        testsupport::ShopCatalogue();
    }
    void TearDown() override {
        ::BattlePassMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Reads the token at the time of the call, so direct requests follow a later SignIn.
    std::string DirectAuthorization() const override { return "Game-" + ::Http::token; }

    ::BattlePassMgr* mgr() { return ::BattlePassMgr::Instance(); }
    ::BattlePassData& record() { return *root->BattlePassData; }

    // Pumps until the callback has answered and returns its answer. Silence also returns false,
    // but it records a failure first, so an expected refusal can't pass merely because no reply
    // came.
    template <class Send>
    bool Await(Send send) {
        std::optional<bool> heard;
        send([&heard](bool ok) { heard = ok; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
        return heard.value_or(false);
    }
    bool ReadInfo() {
        return Await([this](auto cb) { mgr()->ReadInfo_v1(cb); });
    }
    bool Gain(int points) {
        return Await([this, points](auto cb) { mgr()->GainPoint(points, cb); });
    }
    int Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1); }
    // A canned info reply in which the period and the gold pass vary; level, points and claims are
    // those of an untouched pass. The tests call it again ahead of each read that needs it.
    void ScriptInfo(int curPeriod, bool gold) {
        Script(ApiService::GetBattlePassInfo_v1,
               ordered_json::array({{{"code", 1},
                                     {"data",
                                      {{"open", true},
                                       {"gold", gold},
                                       {"cutdownTime", 100},
                                       {"battlePassLevel", 0},
                                       {"battlePassPoint", 0},
                                       {"freeLevelRewardMap", ordered_json::object()},
                                       {"goldLevelRewardMap", ordered_json::object()},
                                       {"curPeriod", curPeriod}}}}}));
    }
    // The product ids unlocked for a single purchase, where the pack of an ended period shows up.
    std::vector<std::string>& Unlocked() { return root->PurchaseData->playOnlyOnce; }

    GameManager* root = nullptr;
};

TEST_F(BattlePassMgr, TheInfoReadTakesTheServersPassOverAndTheNextPeriodComesOnTheServerClock) {
    ASSERT_TRUE(ReadInfo());
    ASSERT_TRUE(mgr()->info);
    // Copied out as numbers, because the second read below brings a new info while the old period
    // and time are still needed.
    const int period = mgr()->info->curPeriod;
    const int left = mgr()->info->cutdownTime;
    EXPECT_GE(period, 1);
    EXPECT_GT(left, 0);
    // A period lasts 28 days, so no more than 2,419,200 seconds can be left.
    EXPECT_LE(left, 28 * 24 * 3600);
    EXPECT_EQ(record().BPState, 1);
    EXPECT_EQ(record().period, period);
    EXPECT_DOUBLE_EQ(::BattlePassMgr::cutdownSec, left);
    EXPECT_EQ(record().levelRewardMap["1"].size(), 30u) << "every level of the reward table";
    EXPECT_EQ(record().levelRewardMap["2"].size(), 30u);
    EXPECT_EQ(mgr()->missionMap.size(), 6u) << "the mission table is read once the period is known";
    EXPECT_EQ(record().missionMap.size(), 6u);
    EXPECT_TRUE(record().IsDitty());

    // 60 frames of half a second take 30 seconds off the countdown without another read.
    Frames(60, 0.5);
    EXPECT_DOUBLE_EQ(::BattlePassMgr::cutdownSec, left - 30.0);

    // Level 0 needs 10 points, so this lifts the pass to level 1; otherwise the check for level 0
    // after the turn would prove nothing.
    ASSERT_TRUE(Gain(10));
    // One second past the end, so the next period has already used up one of its 2,419,200 seconds
    // when it is read.
    AdvanceClock(left + 1);
    SignIn("open-pass-a");  // the access token ran out meanwhile
    ASSERT_TRUE(ReadInfo());
    EXPECT_EQ(record().period, period + 1);
    EXPECT_EQ(record().level, 0) << "a new period starts a fresh pass";
    // The server's clock runs on between the move and the read: a second may turn meanwhile.
    EXPECT_NEAR(::BattlePassMgr::cutdownSec, 28 * 24 * 3600 - 1, 2);
}

// The pack is unlocked when the info shows another period than the record's and the old one was
// period 2 without gold. A record with period 0, a gold pass or an ended period 4 unlocks nothing.
TEST_F(BattlePassMgr, APeriodEndedWithoutGoldUnlocksItsPackOnce) {
    const std::string packII =
        testsupport::ShopCatalogue()->getConfigByName(ShopProduct::遗落的伟Tindel礼包II)->iOSId;
    // The gold field is the record's state before the read; the scripted reply itself has no gold
    // in any case.
    struct Case {
        int oldPeriod;
        bool gold;
        bool unlocks;
    } cases[] = {{2, false, true}, {2, true, false}, {0, false, false}, {4, false, false}};
    for (const Case& c : cases) {
        // The list, the period and the gold flag are set anew for each case, since the read before
        // has overwritten the record and may have added the pack.
        Unlocked().clear();
        record().period = c.oldPeriod;
        record().isGold = c.gold;
        // The reply must name a different period than the record holds, or the case would not test
        // a change: 2 and 0 go to 4, and 4 goes to 5.
        ScriptInfo(c.oldPeriod == 4 ? 5 : 4, false);
        ASSERT_TRUE(ReadInfo());
        EXPECT_EQ(std::count(Unlocked().begin(), Unlocked().end(), packII), c.unlocks ? 1 : 0)
            << "old period " << c.oldPeriod << (c.gold ? " with gold" : "");
        // The size is checked beside the count so that another product's unlock would be noticed
        // too.
        EXPECT_EQ(Unlocked().size(), c.unlocks ? 1u : 0u);
    }
    // Two ways to a duplicate: the first read turns period 2 into 4 with the pack already in the
    // list, the second finds period 4 in both places and sees no change.
    record().period = 2;
    record().isGold = false;
    Unlocked() = {packII};
    ScriptInfo(4, false);
    ASSERT_TRUE(ReadInfo());
    ScriptInfo(4, false);
    ASSERT_TRUE(ReadInfo());
    EXPECT_EQ(Unlocked(), std::vector<std::string>{packII}) << "already unlocked, and then the period is 4";
}

// Reads both tables from scripted rows that hold a duplicate, a kind given as a number, an unknown
// kind and a need of the wrong type.
TEST_F(BattlePassMgr, TheRewardTableKeepsTheFirstRowOfALevelAndTrackAndSkipsUnknownKinds) {
    Script(ApiService::GetBattlePassRewardConfig_v1,
           ordered_json::array(
               {{{"code", 1},
                 {"data",
                  {{{"level", 3}, {"type", 2}, {"rewardType", "Diamond"}, {"amount", 5}, {"param", ""}},
                   {{"level", 3}, {"type", 2}, {"rewardType", "Coin"}, {"amount", 9}, {"param", ""}},
                   {{"level", 3}, {"type", 1}, {"rewardType", "10"}, {"amount", 1}, {"param", "3"}},
                   {{"level", 4}, {"type", 1}, {"rewardType", "Nothing"}, {"amount", 1}}}}}}));
    ASSERT_TRUE(Await([this](auto cb) { mgr()->ReadRewardConfig_v1(cb); }));
    ASSERT_TRUE(mgr()->rewardMap);
    const auto& table = *mgr()->rewardMap;
    // Level 3 has two gold rows, Diamond 5 and then Coin 9; the later one doesn't overwrite the
    // earlier.
    EXPECT_EQ(table.at(3).at(2), RewardConfig(GameRewardType::Diamond, 5));
    EXPECT_EQ(table.at(3).at(1), RewardConfig(GameRewardType::God, 1, "3")) << "a kind by its number";
    // The skipped row was level 4's only one, so the level gets no entry at all, and the log names
    // the kind.
    EXPECT_FALSE(table.contains(4));
    EXPECT_TRUE(engine::Debug::CaptureContains("Nothing"));
    // The callback still has to answer true when the table is already there, or a caller waiting
    // on it would hang.
    EXPECT_TRUE(Await([this](auto cb) { mgr()->ReadRewardConfig_v1(cb); }));
    EXPECT_EQ(Hits(ApiService::GetBattlePassRewardConfig_v1), 1) << "a filled table is not read again";

    // Level 1's type 2 row with 99 stands before its type 1 row with 15. The result is 15, so the
    // rows are chosen by type and not by their order.
    Script(ApiService::GetBattlePassUpgradeCond_v1,
           ordered_json::array({{{"code", 1},
                                 {"data",
                                  {{{"level", 0}, {"needPoint", 10}, {"type", 1}},
                                   {{"level", 1}, {"needPoint", 99}, {"type", 2}},
                                   {{"level", 1}, {"needPoint", 15}, {"type", 1}}}}}}));
    // This read takes no callback, so the test watches for the table itself.
    mgr()->ReadUpgradeCond_v1();
    ASSERT_TRUE(testsupport::PumpUntil([this] { return mgr()->upgradeCondMap.has_value(); }));
    EXPECT_EQ(*mgr()->upgradeCondMap, (std::map<int, int>{{0, 10}, {1, 15}}));
    // The reward and level-up tables are filled by now, and that is not enough: InitSuccess also
    // waits for the info.
    EXPECT_TRUE(mgr()->InitSuccess() == false) << "no info read yet";
}

// The server works out the level and the client takes over its reply; on a refusal the level and
// the points stay as they were.
TEST_F(BattlePassMgr, APointGainLevelsUpOnTheServerAndARefusedOneLeavesTheRecord) {
    ASSERT_TRUE(ReadInfo());
    // The red-dot flag checked below needs the reward table: without one nothing counts as
    // claimable.
    ASSERT_TRUE(Await([this](auto cb) { mgr()->ReadRewardConfig_v1(cb); }));
    // 27 - 10 - 15 leaves 2 points at level 2.
    ASSERT_TRUE(Gain(27));  // level 0 needs 10, level 1 needs 15
    EXPECT_EQ(record().level, 2);
    EXPECT_EQ(record().point, 2);
    EXPECT_TRUE(::BattlePassMgr::refreshDirty);
    // The gain has only marked the flags for a refresh; the manager's next frame recomputes them.
    Frames(1);
    EXPECT_TRUE(::BattlePassMgr::haveCanClaimLevelReward) << "the free rewards of levels 1 and 2";

    Script(ApiService::GainBattlePassPoint_v1, ordered_json::array({{{"code", 500}, {"message", "busy"}}}));
    EXPECT_FALSE(Gain(1));
    EXPECT_EQ(record().level, 2);
    EXPECT_EQ(record().point, 2);
    // Not scripted: this refusal is the devserver's own answer.
    EXPECT_FALSE(Gain(0)) << "the devserver refuses a gain of nothing";
    EXPECT_EQ(record().point, 2);
}

// A mission's points with the reply stalled past the time-out, pressed again meanwhile, then a
// restart: the server adds them once and the stored record holds the mission one stage on, with
// the reply's level and points.
TEST_F(BattlePassMgr, AStalledMissionGainPressedAgainAndRestartedAdvancesTheMissionOnce) {
    // Loaded through the save manager, so that changes reach the store and can be read back after
    // the restart.
    root->BattlePassData = SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
    ASSERT_TRUE(ReadInfo());
    ::BattlePassMissionConfig row;
    // A mission of the test's own, added after ReadInfo has filled the table. SyncMission then
    // gives the record its progress entry, which the gain needs to advance a stage.
    row.id = "stall-mission";
    row.targetNeed = {1, 2, 3};
    row.gainPoint = {12, 12, 12};
    mgr()->missionMap.insert_or_assign(row.id, row);
    record().SyncMission(&mgr()->missionMap);
    Frames(2);

    const int sent = Hits(ApiService::GainBattlePassPoint_v1);
    // A fatal assertion inside Script would leave Script alone; the wrapper ends the test there
    // too.
    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::GainBattlePassPoint_v1, ordered_json::array({{{"stallMs", 16000}}})));
    std::optional<bool> first, second;
    mgr()->GainPoint(
        12, [&](bool ok) { first = ok; }, row.id);
    // The first request must have reached the server before the second press, so that the press
    // meets a change that is already out.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::GainBattlePassPoint_v1) > sent; }, 20));
    // Same points and same mission id as the open change: it joins that change and takes over its
    // answer, which is why the first callback stays unheard.
    mgr()->GainPoint(
        12, [&](bool ok) { second = ok; }, row.id);
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "open: the second press adds no change";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }, 40));
    EXPECT_EQ(second, true) << "the second press hears the open change's answer";
    EXPECT_FALSE(first.has_value());
    Frames(2);

    // Memory is dropped before the record is loaded, so the checks below see what was stored and
    // not what was still held.
    DropProcessMemory();
    root->BattlePassData = SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
    ASSERT_TRUE(record().missionMap.contains(row.id));
    // The mission has three stages, so one credit moves it from 0 to 1 and leaves it unclaimed.
    EXPECT_EQ(record().missionMap.find(row.id)->second.stage, 1);
    EXPECT_FALSE(record().missionMap.find(row.id)->second.isClaim);
    EXPECT_EQ(record().level, 1) << "10 points for level 1";
    EXPECT_EQ(record().point, 2);
    EXPECT_EQ(Hits(ApiService::GainBattlePassPoint_v1), sent + 2) << "the stalled try and its resend";
    // Asks the server for its own count. Points added twice would make 24, which is still level 1
    // but with 14 points, so the point check is the one that would catch it.
    ASSERT_TRUE(ReadInfo());
    EXPECT_EQ(record().level, 1) << "the server added the points once";
    EXPECT_EQ(record().point, 2);
}

// The refusals come first, then a quick claim of the free track, then a gold claim once the server
// has the gold pass.
TEST_F(BattlePassMgr, ClaimsNeedTheLevelAndTheGoldPassAndCreditTheServerKeptKinds) {
    ASSERT_TRUE(ReadInfo());
    // 10 + 15 use up the 25 points exactly: level 2 with 0 points.
    ASSERT_TRUE(Gain(25));  // level 2
    ASSERT_TRUE(Await([this](auto cb) { mgr()->ReadRewardConfig_v1(cb); }));
    // Takes the reward from the table just read, so that the claim names what the pass really
    // gives at that level and track.
    auto claim = [this](int level, BattlePassType type) {
        const RewardConfig reward = mgr()->rewardMap->at(level).at(static_cast<int>(type));
        return Await(
            [this, level, type, reward](auto cb) { mgr()->ClaimLevelReward(level, type, reward, cb); });
    };
    EXPECT_FALSE(claim(1, BattlePassType::Gold)) << "no gold pass";
    EXPECT_FALSE(claim(3, BattlePassType::Free)) << "level not reached";

    std::optional<std::vector<RewardConfig>> claimed;
    mgr()->QuickClaim([&claimed](const auto& list) { claimed = list; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return claimed.has_value(); }));
    // Levels 1 and 2 are reached and the gold pass is missing, which leaves two free rewards, in
    // level order.
    ASSERT_EQ(claimed->size(), 2u);
    EXPECT_EQ((*claimed)[0], RewardConfig(GameRewardType::Coin, 30));
    EXPECT_EQ((*claimed)[1], RewardConfig(GameRewardType::Diamond, 20));
    EXPECT_TRUE(record().levelRewardMap["1"]["1"]) << "marked in the claim's reply";
    EXPECT_TRUE(record().levelRewardMap["1"]["2"]);
    EXPECT_EQ(Diamonds(), 20) << "level 2's free reward is 20 diamonds; level 1's coins stay with the client";
    EXPECT_FALSE(claim(2, BattlePassType::Free)) << "claimed once";

    // Gives the gold pass on the server alone. The client's record has not been refreshed when the
    // next claim succeeds; the read further down brings isGold.
    Direct("POST", "test/battlePassGold", ordered_json::object());
    EXPECT_TRUE(claim(1, BattlePassType::Gold));
    // The 20 from before and 50 for gold level 1.
    EXPECT_EQ(Diamonds(), 70);
    ASSERT_TRUE(ReadInfo());
    EXPECT_TRUE(record().isGold);
    EXPECT_EQ(record().levelRewardMap["2"]["1"], true);
    EXPECT_EQ(record().levelRewardMap["1"]["2"], true);
    // Gold level 2 was never claimed, so the server's map must still show it open.
    EXPECT_EQ(record().levelRewardMap["2"]["2"], false);
}

TEST_F(BattlePassMgr, BuyingPointsWithoutDiamondsAnswersFalseWithTheCode) {
    mgr()->GetDiamond2BP();
    // The rate is -1 until the server's price has arrived.
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::BattlePassMgr::diamon2BpPointRate() != -1; }));
    EXPECT_EQ(::BattlePassMgr::diamon2BpPointRate(), 20);
    std::optional<std::pair<bool, std::string>> heard;
    // Three points at 20 diamonds cost 60 and this account has none, so the server refuses with
    // 409, which reaches the callback as text.
    mgr()->BuyBPPointByDiamond(3, [&heard](bool ok, const std::string& code) { heard = {ok, code}; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
    EXPECT_FALSE(heard->first);
    EXPECT_EQ(heard->second, "409");
    EXPECT_TRUE(engine::Debug::CaptureContains("兑换征战令点数失败: code = 409"));
    EXPECT_EQ(Direct("POST", ApiService::BattlePassCheat_v1, {{"type", 2}})["code"], 403)
        << "debug grants only for the allowed accounts";
    EXPECT_EQ(Direct("POST", ApiService::BattlePassCheat, {{"type", 2}})["code"], 403);
}

}  // namespace battle_pass_mgr_test
