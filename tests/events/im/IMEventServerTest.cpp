// The IM event's event-server calls against a devserver of its own: the group login and its fresh
// start, the score submission and its throttle, the rank reward bands, the settlement and the
// analytics events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IMServerFixture.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/passes/ActivityManager.h"
#include "hub/AvatarFrameConfig.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/NetTime.h"
#include "support/AnalyticsLines.h"
#include "support/GameServerFixture.h"
#include "support/RequestLog.h"
#include "warmap/WarData.h"

namespace im_event_server_test {

using nlohmann::ordered_json;

// Calls the event manager's server methods without any screen and compares what the callbacks get,
// what the player's record holds and what the server received. A login puts the player into a
// group, submissions give that group a score, and the settlement pays by the resulting rank, so
// the ranking cases open a period and log in first. Callback results sit in an optional, where
// empty means not called yet; where the answer may itself be nothing, a second optional inside
// keeps the two apart. Time is moved by hand: the client's clock for the throttle, the advanced
// clock for the event's end.
class IMEventServer : public imtest::IMServerFixture {};

TEST_F(IMEventServer, ANewGroupStartsTheEventAfreshBeforeTheCallbackAndASecondLoginKeepsIt) {
    Period(3600);
    ConfigManager::GetConfig()->useOfficialServer = true;  // the analytics are gated
    // These values stand for a game left over from an earlier group, so a reset that forgets a
    // field shows up.
    record().keyCount = 9;
    record().ticketCount = 7;
    record().objectDataDict["2"].level = 30;
    record().tindelCardList.push_back({});
    // The expected start comes from a default record, not from fixed numbers, so retuning the
    // starting amounts does not break the case.
    auto fresh = std::static_pointer_cast<IMActivityData>(IMActivityData().GetDefault());

    std::optional<std::optional<IMActivityPlayerInfo>> got;
    // -1 cannot be a real count, so a callback that never ran cannot pass for an empty record.
    int keysSeen = -1, ticketsSeen = -1, cardsSeen = -1, itemSeen = -1;
    im->ActivityLogin("3", [&](std::optional<IMActivityPlayerInfo> info) {
        got = info;
        // The values are read inside the callback because that is where the order shows. Read
        // after the wait, a reset that came too late would look the same.
        keysSeen = root->IMActivityData->keyCount;
        ticketsSeen = root->IMActivityData->ticketCount;
        cardsSeen = static_cast<int>(root->IMActivityData->tindelCardList.size());
        itemSeen = im->GetItemLevel(2);
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
    ASSERT_TRUE(*got);
    EXPECT_TRUE((*got)->newGroup);
    EXPECT_EQ(im->groupID, (*got)->groupId);
    EXPECT_EQ(keysSeen, fresh->keyCount);
    EXPECT_EQ(ticketsSeen, fresh->ticketCount);
    EXPECT_EQ(cardsSeen, static_cast<int>(fresh->tindelCardList.size()));
    // The default record may have no entry for item 2, in which case its level has to read 0.
    // count is asked first because operator[] would insert one.
    EXPECT_EQ(itemSeen, fresh->objectDataDict.count("2") ? fresh->objectDataDict["2"].level : 0);

    // 4 marks the running game; a second login that wrongly reset the record would put the
    // starting amount back.
    record().keyCount = 4;
    std::optional<IMActivityPlayerInfo> again = LogIn();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->newGroup);
    EXPECT_EQ(again->groupId, (*got)->groupId);
    EXPECT_EQ(root->IMActivityData->keyCount, 4) << "the same group keeps the game";

    const std::vector<std::string> logins = Tracked("activityLogin");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_NE(logins[0].find(R"("newGroup":true)"), std::string::npos) << logins[0];
    EXPECT_NE(logins[0].find(R"("extra":"")"), std::string::npos) << logins[0];

    // The login's body: the extra map as JSON text, the profile as the player record has it.
    testsupport::RequestLogOn requestLog;
    std::optional<std::optional<IMActivityPlayerInfo>> third;
    im->ActivityLogin(
        "3", [&](std::optional<IMActivityPlayerInfo> info) { third = info; },
        std::map<std::string, std::string>{{"from", "tile"}});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return third.has_value(); }));
    // The last body is the one with the extra map, as this login is the latest to be sent.
    const std::vector<std::string> bodies = SentBodies("gameActivity/playerLogin_v2");
    ASSERT_FALSE(bodies.empty());
    ordered_json body = ordered_json::parse(bodies.back());
    // The map travels as a string holding JSON, not as a nested object, so the comparison is with
    // text.
    EXPECT_EQ(body["extra"], R"({"from":"tile"})");
    EXPECT_EQ(body["activityId"], "3");
}

TEST_F(IMEventServer, AFailedLoginCallsBackWithNothing) {
    Script("gameActivity/playerLogin_v2", ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    root->IMActivityData->keyCount = 6;
    EXPECT_FALSE(LogIn());
    // A failed login sets no group and leaves the record alone; only a reply that names a new
    // group starts the game afresh.
    EXPECT_TRUE(im->groupID.empty());
    EXPECT_EQ(root->IMActivityData->keyCount, 6);
}

TEST_F(IMEventServer, AMissingOrEndedActivitySendsNothingAndNeverCallsBack) {
    ActivityManager::Instance()->ActivityDatas.clear();
    // The callback fails the case if it is ever called, since a dropped submission stays silent
    // and does not report false.
    im->SubmitIMActivityResult("3", im->IMScoreResult(), [](bool) { ADD_FAILURE() << "no activity"; });
    Period(3600);
    // The activity is still in the list, but with no time left it counts as ended, for the direct
    // submission as well as for the level-up one.
    ActivityManager::Instance()->ActivityDatas[0]->expireTime = 0;
    im->SubmitIMActivityResult("3", im->IMScoreResult(), [](bool) { ADD_FAILURE() << "ended"; });
    im->SendObjectLevelResult();
    // A request sent by mistake gets time to reach the server before the count is taken.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 0);
}

TEST_F(IMEventServer, LevelUpSubmissionsAreThrottledToOnePerFiveSecondsAndShowTheRank) {
    Period(3600);
    ASSERT_TRUE(LogIn());
    const int loginsBefore = Hits("gameActivity/playerLogin_v2");
    im->PowerPerSec = BigNumber::Parse("2.5e6");

    // The client's clock is fixed so the throttle can be hit exactly: sent at 0 s, dropped at 2 s,
    // sent again at 5 s. The fifth second itself already counts as free.
    engine::DateTime now = engine::DateTime(2026, 12, 1, 12, 0, 0);
    ::NetTime::SetNowForTests(now);
    testsupport::RequestLogOn requestLog;
    im->SendObjectLevelResult();
    ::NetTime::SetNowForTests(now + engine::TimeSpan::FromSeconds(2));
    im->SendObjectLevelResult();
    ASSERT_TRUE(testsupport::Settle());
    // A successful submission triggers another login, which brings the new rank, so the case waits
    // for that follow-up before it counts the requests.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("gameActivity/playerLogin_v2") > loginsBefore; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 1);
    EXPECT_EQ(Hits("gameActivity/playerLogin_v2"), loginsBefore + 1) << "a login again after the success";
    const std::vector<std::string> bodies = SentBodies("gameActivity/submitActivity_v2");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(ordered_json::parse(bodies[0])["activityResult"],
              ordered_json({{"result", BigNumber::Parse("2.5e6").ToString()}}))
        << "the output per second, not the power held";

    ::NetTime::SetNowForTests(now + engine::TimeSpan::FromSeconds(5));
    im->SendObjectLevelResult();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 2) << "5 s later";

    // The closing submission of the main screen goes around the throttle.
    std::optional<bool> ok;
    // The clock still stands at the moment of the last accepted submission, so this one could not
    // pass if the throttle applied to it.
    im->SubmitIMActivityResult("3", im->IMScoreResult(), [&](bool r) { ok = r; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(Hits("gameActivity/submitActivity_v2"), 3);
}

TEST_F(IMEventServer, TheBandsKeepTheServerOrderAndRankOneAddsTheFirstFrameLacking) {
    EXPECT_FALSE(im->GetRankRewardConfig(1)) << "before the table";
    // The band holds an entry without a type, which must be skipped without losing the valid one
    // behind it, whose amount is a number and not text.
    ordered_json skipped = Band(3, "", "5");
    skipped["list"].push_back({{"type", "Diamond"}, {"amount", 300}, {"param", ""}});
    RankTable(ordered_json::array(
        {Band(1, "Diamond", "800"), skipped, Band(10, "GiantPoint", 100), Band(50, "Diamond", "100")}));
    // A band's rank is its upper end, and a player gets the first band that reaches their rank:
    // rank 2 falls in the band of 3 and rank 11 in the band of 50.
    ASSERT_TRUE(im->GetRankRewardConfig(2));
    EXPECT_EQ(*im->GetRankRewardConfig(2), (std::vector<RewardConfig>{{GameRewardType::Diamond, 300}}))
        << "the empty type is skipped, a numeric amount read";
    EXPECT_EQ(*im->GetRankRewardConfig(11), (std::vector<RewardConfig>{{GameRewardType::Diamond, 100}}));
    // Past the last band the answer is an empty list, not an empty optional. The optional stays
    // empty only while no table is loaded, so callers can tell no reward from not known yet.
    EXPECT_EQ(*im->GetRankRewardConfig(51), std::vector<RewardConfig>{});

    std::vector<int> frames;
    for (const AvatarFrame& f : ConfigManager::Instance()->AvatarFrameConfig->GetAllAFByGroup("IMactivity"))
        frames.push_back(f.id);
    // Two frames are needed to see the choice move on from an owned one to the next.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(*im->GetRankRewardConfig(1),
              (std::vector<RewardConfig>{{GameRewardType::Diamond, 800},
                                         {GameRewardType::AvatarFrame, 1, std::to_string(frames[0])}}));
    // Rank 1 adds the first frame in configuration order that the player does not own, judged at
    // each call and not when the table was loaded.
    root->PlayerData->UnLockedAvatarFrame = {frames[0]};
    EXPECT_EQ(im->GetRankRewardConfig(1)->back(),
              (RewardConfig{GameRewardType::AvatarFrame, 1, std::to_string(frames[1])}));
    root->PlayerData->UnLockedAvatarFrame = frames;
    EXPECT_EQ(im->GetRankRewardConfig(1)->size(), 1u) << "every frame owned";

    im->LoadIMRankRewardList("3");
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("gameActivity/LoadAllRankReward"), 1) << "loaded once";
}

TEST_F(IMEventServer, AFailedTableLeavesTheBandsUnloadedUntilTheNextTry) {
    Script("gameActivity/LoadAllRankReward", ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    im->LoadIMRankRewardList("3");
    ASSERT_TRUE(testsupport::Settle());
    // A failed load leaves the optional empty and not an empty table, so the next call sends a
    // request again; a loaded table would suppress it.
    EXPECT_FALSE(im->GetRankRewardConfig(5));
    im->LoadIMRankRewardList("3");
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_TRUE(im->GetRankRewardConfig(5)) << "the devserver's own table";
    EXPECT_FALSE(im->GetRankRewardConfig(5)->empty());
}

TEST_F(IMEventServer, TheSettlementIsCheckedAndClaimedOnceWithItsCounter) {
    Period(3600);
    // The counters checked at the end are sent only with this setting on.
    ConfigManager::GetConfig()->useOfficialServer = true;
    ASSERT_TRUE(LogIn());
    std::optional<bool> ok;
    im->SubmitIMActivityResult("3", {{"result", "1.5e3"}}, [&](bool r) { ok = r; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
    ASSERT_TRUE(*ok);

    auto check = [&] {
        std::optional<std::optional<IMRewardState>> got;
        im->CheckIMRankReward("3", [&](std::optional<IMRewardState> s) { got = s; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        // A check that never answered and one that answered with nothing both come back empty, and
        // the failed wait above tells them apart in the log.
        return got.value_or(std::nullopt);
    };
    auto claim = [&] {
        std::optional<bool> done;
        im->ReceiveIMRankReward("3", [&](bool r) { done = r; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    };
    // While the event runs nothing is due. The state becomes 1 after its end and 2 once claimed.
    EXPECT_EQ(check()->receiveState, 0);
    AdvanceClock(3601);
    std::optional<IMRewardState> state = check();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->receiveState, 1);
    EXPECT_EQ(state->rank, 1);
    EXPECT_TRUE(claim());
    // The server refuses the repeat, and the state of 2 below confirms that the first claim
    // stands.
    EXPECT_FALSE(claim());
    EXPECT_EQ(check()->receiveState, 2);

    im->SendIMCounter("结算", 1);
    // This form names an item as well, and its text arrives in the line's own field beside the
    // type.
    im->SendIMCounter("抽奖", "抽奖-转盘", 0);
    const std::vector<std::string> sent = Tracked("activityRemake");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find(R"("imRank":1)"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find(R"("arenaID":")" + im->groupID), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find(R"("bePro":"抽奖-转盘")"), std::string::npos) << sent[1];
    EXPECT_NE(sent[1].find(R"("ifHaveBattlePass":false)"), std::string::npos) << sent[1];
}

TEST_F(IMEventServer, DiamondGiftsListAndBuyThroughTheServer) {
    Period(3600);
    std::optional<std::optional<std::vector<IMDiamondGift>>> gifts;
    im->GetIMDiamondGifts([&](std::optional<std::vector<IMDiamondGift>> g) { gifts = g; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return gifts.has_value(); }));
    ASSERT_TRUE(*gifts);
    ASSERT_EQ((*gifts)->size(), 3u);
    EXPECT_EQ((*gifts)->at(1).RewardType(), IMRewardType::Ticket);
    std::optional<bool> ok;
    im->BuyIMDiamondGift((*gifts)->at(1), [&](bool r) { ok = r; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
    // The callback still comes when the purchase is refused, with false, so a caller waiting on it
    // is released.
    EXPECT_FALSE(*ok) << "no diamonds held";
}

// A diamond gift whose reply stalls past the time-out, with the store closed meanwhile: the
// resend under its id is answered with the kept reply, the diamonds are spent once under the
// gift's purchase label, and the journal's action grants the tickets once and saves them with the day's
// count.
class IMDiamondGiftBuy : public IMEventServer {
protected:
    // The case first gives its player diamonds through the update call, so its devserver is
    // started with that player on the list allowed to do so.
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", "open-im-a"};
    }
};

TEST_F(IMDiamondGiftBuy, AGiftWhoseReplyStallsIsPaidAndGrantedOnce) {
    Period(3600);
    ASSERT_TRUE(LogIn());
    // 1000 diamonds cover the gift's price of 120 more than twice, so a double charge would
    // succeed and show up in the balance.
    const ordered_json give = {
        {"modifyMap", ordered_json::array({{{"type", 1}, {"num", 1000}, {"mode", 1}}})}};
    ASSERT_EQ(Direct("POST", ApiService::UpdateUserInfo, give).value("code", 0), 1);
    std::optional<std::optional<std::vector<IMDiamondGift>>> gifts;
    im->GetIMDiamondGifts([&](std::optional<std::vector<IMDiamondGift>> g) { gifts = g; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return gifts.has_value() && gifts->has_value(); }));
    const IMDiamondGift gift = (*gifts)->at(1);
    ASSERT_EQ(gift.RewardType(), IMRewardType::Ticket);
    const int tickets = root->IMActivityData->ticketCount;
    Script(ApiService::BuyDiamondGift, ordered_json::array({{{"stallMs", 16000}}}));
    std::optional<bool> heard;
    im->BuyIMDiamondGift(gift, [&](bool ok) { heard = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::BuyDiamondGift) == 1; }));
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left";
    // Counted before the wait, so that only a read-back made after the purchase can end it.
    const int readBacks = Hits(ApiService::GetUserInfo);
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(readBacks));
    // The caller hears of success even though the first try timed out; it is told how the purchase
    // ended, not how one request did.
    EXPECT_EQ(heard, true);
    EXPECT_EQ(Hits(ApiService::BuyDiamondGift), 2) << "the stalled try and its resend";
    // 1000 - 120 = 880; paying for both tries would leave 760.
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"].value("diamond", -1), 880);
    // The server books the spend under "购买" + the id of the gift the client bought, once.
    EXPECT_EQ(gift.giftId, "imDiamond2");
    EXPECT_EQ(Direct("GET", "test/ledgerDay")["data"]["spent"],
              ordered_json({{"购买imDiamond2", {{"1", 120}}}}));
    EXPECT_EQ(root->IMActivityData->ticketCount, tickets + gift.rewardCount);
    EXPECT_EQ(im->GetDailyBuyGiftCount(gift.giftId), 1);
    Frames(2);  // the save manager's fixed steps
    std::string error;
    // The record is decoded from the stored text, not taken from memory, so the tickets and the
    // day's count are shown to have been written together.
    std::shared_ptr<IMActivityData> stored = SaveDataMgr::Instance()->DecodePlayerData<IMActivityData>(
        PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(IMActivityData().GetFileName())), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->ticketCount, tickets + gift.rewardCount) << "granted once and saved";
    EXPECT_EQ(stored->giftDailyBuyCountDict[gift.giftId], 1);
}

}  // namespace im_event_server_test
