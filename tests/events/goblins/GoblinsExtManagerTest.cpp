// The Goblins meta layer over a game root with a fresh event record, and its event-server calls
// against a devserver of its own: rewards, gifts, the pass, the rank brackets, and two players
// logging in, scoring, ranking and settling a period.
#include "events/goblins/GoblinsExtManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GoblinsServerFixture.h"
#include "core/PlayerPrefsExtend.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/NetTime.h"
#include "platform/ADHelper.h"
#include "shop/Purchaser.h"
#include "support/AnalyticsLines.h"
#include "support/RequestLog.h"

namespace goblins_ext_test {

using nlohmann::ordered_json;

class GoblinsExtManager : public goblins_server_test::GoblinsServerFixture {};

TEST_F(GoblinsExtManager, TheTablesLoadInTheirOrderAndTheKindsGrantWhatTheyName) {
    ASSERT_EQ(ext->treasureList.size(), 3u);
    EXPECT_EQ(ext->treasureList[1].spritePath, "Goblins/Sprites/Store/Treasures/2_shadow");
    ASSERT_EQ(ext->GetBattlePassMissionList().size(), 20u);
    EXPECT_EQ(ext->GetBattlePassMission(20)->level, 20);
    EXPECT_EQ(ext->GetTreasureById(9), nullptr);
    ASSERT_EQ(ext->giftList.size(), 4u);
    EXPECT_EQ(ext->giftList[1].maxCount, 5);
    EXPECT_EQ(ext->giftList[1].cd, 300);

    for (GoblinRewardType chest :
         {GoblinRewardType::Treasure1, GoblinRewardType::Treasure2, GoblinRewardType::Treasure3})
        ext->GainReward(chest, 5, "test");
    ext->GainReward(GoblinRewardType::Gold, 10, "test");
    EXPECT_EQ(goblins().treasureKey, 0);
    EXPECT_EQ(goblins().expPointCount, 0);
    EXPECT_EQ(::GoblinsManager::Instance()->totalBenifits, BigNumber(::GoblinsManager::kStartBenifits))
        << "no occupied building earns, so ten minutes of it are 0";
    ext->GainReward({{GoblinRewardType::TreasureKey, 2},
                     {GoblinRewardType::ExpPoint, 7},
                     {GoblinRewardType::TurntableTicket, 3}},
                    "test");
    EXPECT_EQ(goblins().treasureKey, 2);
    EXPECT_EQ(goblins().expPointCount, 7);
    EXPECT_EQ(goblins().turntableCount, 3);
    EXPECT_EQ(ext->GetRewardItemPrefab(GoblinRewardType::Treasure2), "");
}

TEST_F(GoblinsExtManager, AKeyGiftTakesKeysOnlyWhenEnoughAreHeldElseFallsThrough) {
    const GoblinsGift chest = ext->giftList[0];  // Treasure1 for 100 diamonds
    ASSERT_EQ(chest.giftType, GoblinRewardType::Treasure1);
    goblins().treasureKey = 3;
    std::vector<bool> answers;
    ext->BuyNormalGift(
        chest, [&](bool ok) { answers.push_back(ok); }, 1);
    ext->BuyNormalGift(
        chest, [&](bool ok) { answers.push_back(ok); }, 10);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(goblins().treasureKey, 2) << "the tenfold opening with two keys takes nothing";

    // Without keys the chest is paid in diamonds, which this account lacks.
    goblins().treasureKey = 0;
    ext->BuyNormalGift(
        chest, [&](bool ok) { answers.push_back(ok); }, 1);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers[2]);
    EXPECT_EQ(goblins().treasureKey, 0);
    EXPECT_EQ(goblins().expPointCount, 0);
}

// The video gift: a watched video stamps its cool-down; a reward that came without a video (the
// no-ads card) counts the purchase and leaves no cool-down.
TEST_F(GoblinsExtManager, AVideoGiftStampsItsCoolDownOnlyForAWatchedVideo) {
    const GoblinsGift video = ext->giftList[1];
    ASSERT_LT(video.price, 1);
    ADHelper::ResetForTests();
    Purchaser::ResetForTests();
    const engine::DateTime now = NetTime::Now();
    NetTime::SetNowForTests(now);
    std::vector<bool> answers;

    Purchaser::activeCards.insert(ShopCard::免广告卡);
    ext->BuyNormalGift(video, [&](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(answers, std::vector<bool>{true});
    const GiftSave adFree = goblins().giftBuyTimeDict.at(video.id);
    EXPECT_EQ(adFree.buyCount, 1);
    EXPECT_EQ(adFree.buyTime, engine::DateTime::MinValue) << "no cool-down after an ad-free reward";
    ASSERT_EQ(video.giftType, GoblinRewardType::ExpPoint);
    EXPECT_EQ(goblins().expPointCount, video.count);

    Purchaser::activeCards.clear();
    ext->BuyNormalGift(video, [&](bool ok) { answers.push_back(ok); });
    if (answers.size() == 1) ADHelper::Instance()->RewardShowFinish(true, false);  // the video ends
    ASSERT_EQ(answers, (std::vector<bool>{true, true}));
    const GiftSave watched = goblins().giftBuyTimeDict.at(video.id);
    EXPECT_EQ(watched.buyCount, 2);
    EXPECT_EQ(watched.buyTime, now) << "the video starts the cool-down";
    EXPECT_EQ(goblins().expPointCount, 2 * video.count);

    ADHelper::ResetForTests();
    Purchaser::ResetForTests();
}

TEST_F(GoblinsExtManager, ThePassOpensFromTheScoreAndClaimsOnlyOpenLevels) {
    EXPECT_FALSE(ext->CanClaimBPReward(1, BattlePassType::Free)) << "level 1 is not open yet";
    goblins().unlockBPLevel = 2;
    EXPECT_TRUE(ext->CanClaimBPReward(2, BattlePassType::Gold));
    EXPECT_FALSE(ext->CanClaimBPReward(3, BattlePassType::Free));
    EXPECT_TRUE(ext->ClaimBPReward(2, BattlePassType::Free));
    EXPECT_FALSE(ext->ClaimBPReward(2, BattlePassType::Free));
    EXPECT_FALSE(ext->CanClaimBPReward(2, BattlePassType::Free));
    EXPECT_TRUE(ext->CheckBPReward()) << "level 1 is still unclaimed";

    // Score 0 with a first row that needs 0 opens level 1; a score below every row opens none.
    ext->battlePassMissionList[0].UpgradeTask = 0;
    goblins().ResetDirty();
    ext->CheckBattlePassUnlock();
    EXPECT_EQ(goblins().unlockBPLevel, 1);
    EXPECT_FALSE(goblins().hasUnlockLevel);
    EXPECT_FALSE(goblins().IsDitty()) << "the unlock is written with the record's next save";
    ext->battlePassMissionList[0].UpgradeTask = 10;
    ext->CheckBattlePassUnlock();
    EXPECT_EQ(goblins().unlockBPLevel, 0);

    ConfigManager::GetConfig()->useOfficialServer = true;  // the event's counters are gated
    engine::AnalyticsSdk::ClearLinesForTests();
    goblins().playTime = 0;
    ext->SendPlayTimeCounter();
    EXPECT_FALSE(goblins().IsDitty()) << "nothing to report, nothing saved";
    goblins().playTime = 3;
    ext->SendPlayTimeCounter();
    EXPECT_EQ(goblins().playTime, 0);
    std::vector<std::string> sent;
    for (const testsupport::AnalyticsLine& line : testsupport::AnalyticsLines())
        if (line.eventId == "activityEmpires") sent.push_back(line.data);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("actTime":3)"), std::string::npos) << sent[0];
}

TEST_F(GoblinsExtManager, RankBracketsAndTheFirstUnownedFrameOfRankOne) {
    EXPECT_FALSE(ext->GetRankRewardConfig(1)) << "before the table arrived";
    RankTable(
        ordered_json::array({Band(1, "Diamond", 500), Band(3, "Diamond", 300), Band(10, "Diamond", 100)}));
    ASSERT_TRUE(ext->GetRankRewardConfig(1));
    EXPECT_EQ(
        *ext->GetRankRewardConfig(1),
        (std::vector<RewardConfig>{{GameRewardType::Diamond, 500}, {GameRewardType::AvatarFrame, 1, "10"}}));
    EXPECT_EQ(*ext->GetRankRewardConfig(2), (std::vector<RewardConfig>{{GameRewardType::Diamond, 300}}));
    EXPECT_EQ(*ext->GetRankRewardConfig(11), std::vector<RewardConfig>{});
    root->PlayerData->UnLockedAvatarFrame = {10};
    EXPECT_EQ(ext->GetRankRewardConfig(1)->back(), (RewardConfig{GameRewardType::AvatarFrame, 1, "11"}));
    root->PlayerData->UnLockedAvatarFrame = {10, 11, 12};
    EXPECT_EQ(ext->GetRankRewardConfig(1)->size(), 1u) << "every frame owned";

    ext->LoadRankRewardList("4");
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/LoadAllRankReward"), 1) << "loaded once";
}

TEST_F(GoblinsExtManager, TwoPlayersScoreRankAndSettleAPeriod) {
    Period(3600);
    std::optional<IMActivityPlayerInfo> first = LogIn(false);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->newGroup);
    const std::string group = ext->groupID;
    EXPECT_EQ(group, first->groupId);
    ASSERT_TRUE(Submit(40));

    testsupport::DevServerPlayer b = SignIn("open-goblins-b");
    ASSERT_TRUE(LogIn(false));
    ASSERT_TRUE(Submit(25));
    std::optional<IMRankBody> ranking;
    ext->LoadRankList("4", [&](const IMRankBody& body) { ranking = body; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ranking.has_value(); }));
    ASSERT_EQ(ranking->rankList.size(), 2u);
    EXPECT_EQ(ranking->rankList[0].id, a.id);
    EXPECT_EQ(ranking->rankList[0].detail, "40");
    ASSERT_TRUE(ranking->player);
    EXPECT_EQ(ranking->player->rank, 2);

    // A refresh login keeps the group and the record, whatever the server says.
    goblins().treasureKey = 4;
    std::optional<IMActivityPlayerInfo> refreshed = LogIn(true);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(ext->GetGoblinsScore(), 25);
    EXPECT_EQ(root->GoblinsSaveData->treasureKey, 4);

    // Past the period's end: nothing more is sent, the check answers 1, the claim counts once.
    AdvanceClock(3601);
    ActivityManager::Instance()->ActivityDatas[0]->expireTime = 0;
    ext->SubmitActivityResult("4", 10, [](bool) { ADD_FAILURE() << "an ended activity never answers"; });
    std::optional<IMRewardState> state = Check();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->receiveState, 1);
    EXPECT_EQ(state->rank, 2);
    EXPECT_TRUE(Receive());
    EXPECT_FALSE(Receive()) << "a second claim is refused";
    EXPECT_EQ(Check()->receiveState, 2);

    // The next period's first login starts a new group and a fresh record.
    Period(3600);
    std::optional<IMActivityPlayerInfo> next = LogIn(false);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->newGroup);
    EXPECT_NE(ext->groupID, group);
    EXPECT_EQ(root->GoblinsSaveData->treasureKey, 0) << "the record starts again";
    (void)b;
}

// A kill's submit whose reply stalls past the client's time-out is sent again under its one
// request id, and the server counts the score once.
TEST_F(GoblinsExtManager, ASubmitResentAfterALostReplyCountsOnce) {
    Period(3600);
    ASSERT_TRUE(LogIn(false));
    testsupport::RequestLogOn log;
    Script(ApiService::SubmitIMActivity, ordered_json::array({{{"stallMs", 16000}}}));
    std::optional<bool> ok;
    ext->SubmitActivityResult("4", 30, [&](bool r) { ok = r; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }, 40));
    EXPECT_TRUE(*ok) << "the resend hears the kept success";
    EXPECT_EQ(Hits(ApiService::SubmitIMActivity), 2) << "the stalled try and its resend";
    const std::vector<std::string> ids =
        testsupport::PostedHeader(ApiService::SubmitIMActivity, "X-Request-Id");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_FALSE(ids[0].empty());
    EXPECT_EQ(ids[0], ids[1]);

    ASSERT_TRUE(Submit(5)) << "the next kill is a change of its own";
    std::optional<IMRankBody> ranking;
    ext->LoadRankList("4", [&](const IMRankBody& body) { ranking = body; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ranking.has_value(); }));
    ASSERT_TRUE(ranking->player);
    EXPECT_EQ(ranking->player->detail, "35");
}

// A chest paid in diamonds whose reply stalls past the time-out: the resend under its id is
// answered with the kept reply, the diamonds are spent once, and the journal's action opens the
// chest rolled before the payment, once, and saves it.
class GoblinsDiamondGift : public GoblinsExtManager {
protected:
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", "open-goblins-a"};
    }
};

TEST_F(GoblinsDiamondGift, AChestWhosePaymentStallsIsPaidAndOpenedOnce) {
    const ordered_json give = {
        {"modifyMap", ordered_json::array({{{"type", 1}, {"num", 1000}, {"mode", 1}}})}};
    ASSERT_EQ(Direct("POST", ApiService::UpdateUserInfo, give).value("code", 0), 1);
    const GoblinsGift chest = ext->giftList[0];  // Treasure1 for 100 diamonds
    ASSERT_EQ(chest.giftType, GoblinRewardType::Treasure1);
    goblins().treasureKey = 0;
    const int exp = goblins().expPointCount;
    const GoblinsChestOpen open = ext->RollChest(ext->treasureList[0], 1);
    ASSERT_GT(open.exp, 0);
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}}));
    std::optional<bool> heard;
    ext->BuyNormalGift(
        chest, [&](bool ok) { heard = ok; }, 1, open);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 2; }));
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left";
    EXPECT_EQ(goblins().expPointCount, exp) << "nothing opened before the answer";
    const int readBacks = Hits(ApiService::GetUserInfo);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(readBacks));
    EXPECT_EQ(heard, true);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 3) << "the funding, the stalled try and its resend";
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"].value("diamond", -1), 1000 - chest.price);
    EXPECT_EQ(goblins().expPointCount, exp + open.exp);
    Frames(2);  // the save manager's fixed steps
    std::string error;
    std::shared_ptr<GoblinsSaveData> stored = SaveDataMgr::Instance()->DecodePlayerData<GoblinsSaveData>(
        PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(GoblinsSaveData().GetFileName())), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->expPointCount, exp + open.exp) << "opened once and saved";
}

// A turntable spin's diamond prize whose ledger reply stalls past the time-out, answered in this
// run or killed while it stalls and resent at the next start: the ledger books it once, under the
// turntable's label, and the reloaded record holds the ticket spent once.
TEST_F(GoblinsExtManager, ATurntableDiamondPrizeWhoseReplyStallsIsPaidOnceAcrossARestart) {
    auto serverDiamonds = [this] {
        return Direct("GET", ApiService::GetUserInfo)["data"].value("diamond", -1LL);
    };
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed while it stalls" : "answered");
        goblins().turntableCount = 2;
        const long long before = serverDiamonds();
        const int hits = Hits(ApiService::UpdateUserInfo);
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
        // What the wheel does at the press: the ticket, then the prize before the wheel turns.
        ext->UseTurnTable([this] { ext->GainReward(GoblinRewardType::Diamond, 20, "GoblinTurntalbe"); });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == hits + 1; }));
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "committed with the ticket before it left";
        EXPECT_EQ(::ChangeJournal::All()[0].body.value("getType", ""), "GoblinTurntalbe");
        const int readBacks = Hits(ApiService::GetUserInfo);
        HoldReadBack();
        if (killed) {
            DropProcessMemory();
            ::ChangeJournal::Instance()->ResendOpen();
        }
        // Until the settle's read-back took the held answer, or the reads below would.
        ASSERT_TRUE(AwaitSettledChange(readBacks));
        EXPECT_EQ(serverDiamonds(), before + 20);
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), hits + 2)
            << "the stalled try and its resend under one id";
        Frames(2);  // the save manager's fixed steps

        DropProcessMemory();
        root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
        EXPECT_EQ(goblins().turntableCount, 1);
        ::ChangeJournal::Instance()->ResendOpen();
        ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 40));
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), hits + 2) << "nothing left to send";
        EXPECT_EQ(serverDiamonds(), before + 20);
    }
}

}  // namespace goblins_ext_test
