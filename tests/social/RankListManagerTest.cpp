// The leaderboard service against a devserver: which uploads go out with what values, the prize
// flags behind the red dot, the like rules and their giant points, and the start-of-game uploads
// reaching the lists.
#include "social/RankListManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/ExpeditionHelper.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "social/TFMgr.h"
#include "support/EngineFixture.h"
#include "support/GameServerFixture.h"
#include "ui/TipManager.h"

namespace rank_list_manager_test {

using nlohmann::ordered_json;
using Values = std::vector<ordered_json>;

// Within this namespace the fixture hides the class under test, which has the same name, so the
// tests write ::RankListManager for the real one and reach its instance through ranks().
class RankListManager : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp. Without this
        // check the lines below would go on and sign in after the base had given up.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        Fennick::AppCfg::isHttpLog = true;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        // Both values travel with the uploads and come back in the listed row, where tests compare
        // them literally. Changing them here means changing those expectations too.
        root->PlayerData->userName = "Ann";
        root->PlayerData->portraitPath = "Sprites/Soldier/A2";
        As("openA");
    }
    // The three managers are reached through static instances that outlive the fixture, so they
    // are reset here. Flags or scores would otherwise carry over from one test into the next.
    void TearDown() override {
        ::RankListManager::ResetForTests();
        ::TFMgr::ResetForTests();
        ::CrusadeManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Requests made through Direct use the token of the latest As call, so they read the account
    // of whoever signed in last.
    std::string DirectAuthorization() const override { return "Game-" + directToken; }

    // Switches the acting player. The sign-in and directToken have to change together, or Direct
    // would ask about a different player than the one the manager reports for. The returned id is
    // what likes and profile requests take.
    testsupport::DevServerPlayer As(const std::string& openId) {
        testsupport::DevServerPlayer p = SignIn(openId);
        directToken = p.token;
        return p;
    }
    static ::RankListManager& ranks() { return *::RankListManager::Instance(); }
    PlayerData& player() { return *root->PlayerData; }
    // Settles first, so an upload still on its way is counted and an empty result really means
    // that nothing was sent. Reading does not use the record up: a later call in the same test
    // sees the earlier posts too, in the order they went out. The check is an EXPECT because a
    // function that returns a value cannot hold an ASSERT.
    static Values Sent(const char* path, const char* key) {
        EXPECT_TRUE(testsupport::Settle());
        return testsupport::PostedField(path, key);
    }

    GameManager* root = nullptr;
    std::string directToken;
};

TEST_F(RankListManager, TheDevelopmentRewardFollowsTheRankBands) {
    // The pairs sit on both sides of the band edges, such as 5 with 400 and 6 with 300, or 50 with
    // 150 and 51 with nothing. Rank 0 means not listed and earns nothing.
    const std::pair<int, int> cases[] = {{1, 600},  {5, 400},  {6, 300},  {15, 300}, {16, 200},
                                         {30, 200}, {31, 150}, {50, 150}, {51, 0},   {0, 0}};
    for (auto [rank, points] : cases)
        EXPECT_EQ(::RankListManager::GetDevelopRankReward(rank), points) << rank;
}

TEST_F(RankListManager, TheCampaignProgressIsFlooredInSinglePrecision) {
    // 53 of 100 gives 52, because 0.53 as a float lies slightly below 0.53, and times 100 it stays
    // below 53 before the floor. Computing in double or multiplying first would give 53. With no
    // open level the result is 0 instead of a division by zero.
    struct Case {
        int level, open, percent;
    } cases[] = {{7, 20, 35}, {53, 100, 52}, {2, 34, 5}, {20, 20, 100}, {3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(::RankListManager::ClearWarLevelProgress(c.level, c.open), c.percent)
            << c.level << "/" << c.open;
}

TEST_F(RankListManager, AnEqualTindelScoreIsNotSentAndAHigherOneIsStoredAndSent) {
    const int score = ranks().CalculateTindelRankScore();
    // The score is computed rather than written down, so the test holds whatever the loaded player
    // data yields. Only its relation to CurTindelRankScore decides whether
    // TryReportTindelScoreToServer uploads.
    ranks().CurTindelRankScore = score;
    ranks().TryReportTindelScoreToServer();
    EXPECT_TRUE(Sent(ApiService::UpLoadTindelScore, "score").empty()) << "equal";
    // One below the computed score is the smallest gap that counts as higher. The upload must also
    // raise CurTindelRankScore, or the same score would go out again on the next try.
    ranks().CurTindelRankScore = score - 1;
    ranks().TryReportTindelScoreToServer();
    EXPECT_EQ(Sent(ApiService::UpLoadTindelScore, "score"), Values{score});
    EXPECT_EQ(ranks().CurTindelRankScore, score);
    EXPECT_EQ(Sent(ApiService::UpLoadTindelScore, "name"), Values{"Ann"}) << "the identity rides along";
    EXPECT_EQ(Sent(ApiService::UpLoadTindelScore, "avatarFrame"), Values{""}) << "no frame chosen";
}

TEST_F(RankListManager, TheDevelopmentScoreIsTheLevelSumByTenAndNothingWhileLocked) {
    player().objectLevel = {2, 3, 4};  // 9
    ranks().ReportDevelopScoreToServer();
    player().objectLevel = {10, 9};  // 19
    ranks().ReportDevelopScoreToServer();
    // The third report leaves no trace in the list below, which holds two values for three calls.
    // The sums 9 and 19 become 0 and 1 because the division by ten drops the remainder, and a
    // score of 0 is still sent.
    player().unlockDevRank = false;
    ranks().ReportDevelopScoreToServer();
    EXPECT_EQ(Sent(ApiService::UpLoadDevelopScore, "score"), (Values{0, 1}));
}

TEST_F(RankListManager, ACrusadeWinAtTheLastLevelAlsoSendsTheClearAndItsRankInfo) {
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    ASSERT_TRUE(settings);
    ::CrusadeManager* crusade = ::CrusadeManager::Instance();
    crusade->CurDifficulty(ExpeditionDifficulty::Common);
    // enterLevelIndex counts from 1 in this check: the last level is levelCount itself, so
    // levelCount - 1 is the level before it.
    crusade->enterLevelIndex = settings->levelCount - 1;
    ranks().ReportExpeditionDataToServer();
    ranks().ReportRankInfoExpeditionDataToServer();
    crusade->enterLevelIndex = settings->levelCount;
    ranks().ReportExpeditionDataToServer();
    ranks().ReportRankInfoExpeditionDataToServer();
    crusade->CurDifficulty(ExpeditionDifficulty::Difficult);
    ranks().ReportExpeditionDataToServer();
    ranks().ReportRankInfoExpeditionDataToServer();
    // Three rounds leave three fight uploads but two rank infos. The order is checked within one
    // path at a time, so nothing here fixes how the two kinds of upload interleave.
    EXPECT_EQ(Sent(ApiService::UpLoadFightScore, "type"), (Values{2, 3, 5}));
    EXPECT_EQ(Sent(ApiService::UpLoadFightScore, "typeValue"), (Values{0, 0, 0}));
    EXPECT_EQ(Sent(ApiService::UploadRankInfo, "type"), (Values{5, 6}));
}

// State 2 is the one that can be received, and one such prize among the three is enough: 1, 3, 2
// sets the flag through the third prize, while 3, 3, 1 has none. Since the second case follows the
// first, it also shows that a reply clears a flag set earlier.
TEST_F(RankListManager, APrizeStateOfCanReceiveSetsTheListsFlag) {
    struct Case {
        ordered_json body;
        bool flag;
    } cases[] = {
        {{{"first", 1}, {"second", 3}, {"third", 2}}, true},
        {{{"first", 3}, {"second", 3}, {"third", 1}}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(
            Script(ApiService::GetTindelReward, ordered_json::array({{{"code", 1}, {"data", c.body}}})));
        bool called = false;
        ranks().GetTindelReward([&] { called = true; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return called; }));
        EXPECT_EQ(ranks().TindelRankReward, c.flag) << c.body.dump();
        ASSERT_TRUE(ranks().TindelRewardBody);
        EXPECT_EQ(ranks().TindelRewardBody->third, c.body["third"].get<int>());
    }
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetTindelReward, ordered_json::array({{{"code", 500}}})));
    // Set by hand because the last case left it false. A failure path that cleared the flag would
    // otherwise go unnoticed.
    ranks().TindelRankReward = true;
    bool called = false;
    ranks().GetTindelReward([&] { called = true; });
    // Settle takes the place of waiting for the callback, which does not come on a failure. A
    // caller that has to act on failed loads cannot rely on it.
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_FALSE(called) << "a failure calls nobody";
    EXPECT_TRUE(ranks().TindelRankReward) << "and changes no flag";
}

TEST_F(RankListManager, TheRedPointShowsWhileALikeOrAPrizeIsLeft) {
    EXPECT_TRUE(ranks().NeedShowRedPoint()) << "a fresh day has likes";
    for (RankListType t : {RankListType::TindelRank, RankListType::BattleRank, RankListType::DevelopRank})
        EXPECT_TRUE(ranks().CheckCanLikeActionByType(t));
    ranks().SaveLikeAction(RankListType::TindelRank);
    ranks().SaveLikeAction(RankListType::BattleRank);
    EXPECT_FALSE(ranks().CheckCanLikeActionByType(RankListType::TindelRank));
    // Two of the three likes are used, and the one left on the development list keeps the dot on.
    EXPECT_TRUE(ranks().NeedShowRedPoint());
    ranks().SaveLikeAction(RankListType::DevelopRank);
    EXPECT_TRUE(player().IsDitty());
    EXPECT_FALSE(ranks().NeedShowRedPoint()) << "all liked, no prize";
    // With the likes used up, a single prize flag has to bring the dot back by itself. Each flag
    // is cleared before the next step so that it cannot hide the result of that step.
    ranks().BattleRankReward = true;
    EXPECT_TRUE(ranks().NeedShowRedPoint());
    ranks().BattleRankReward = false;
    ranks().DevelopRankReward = true;
    EXPECT_TRUE(ranks().NeedShowRedPoint());
    player().DailyReset();
    ranks().DevelopRankReward = false;
    EXPECT_TRUE(ranks().NeedShowRedPoint()) << "the daily reset gives the likes back";
}

TEST_F(RankListManager, ALikeEarnsTenGiantPointsAndARefusedOneLeavesTheLikeOpen) {
    // B has to sign in and upload first, because the report goes out for the current player.
    // Signing in as A afterwards makes A the one who likes.
    testsupport::DevServerPlayer b = As("openB");
    ranks().ReportTindelScoreToServer();  // B is on the board
    ASSERT_TRUE(testsupport::Settle());
    testsupport::DevServerPlayer a = As("openA");

    int liked = 0;
    // A like for one's own id ends without the callback and does not use up the list's like, which
    // is why B can still be liked next.
    ranks().ReportLikeAction(a.id, RankListType::TindelRank, [&] { ++liked; });
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(liked, 0) << "oneself";
    EXPECT_TRUE(ranks().CheckCanLikeActionByType(RankListType::TindelRank));

    ranks().ReportLikeAction(b.id, RankListType::TindelRank, [&] { ++liked; });
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(liked, 1);
    EXPECT_FALSE(ranks().CheckCanLikeActionByType(RankListType::TindelRank));
    // The total is read from the server for A, who signed in last. The default of -1 keeps a
    // missing field apart from a real 0.
    EXPECT_EQ(Direct("GET", "user/getUserInfoCountry")["data"].value("greatPoint", -1), 10);

    // CheckCanLikeActionByType already says no here, yet ReportLikeAction still sends. The callers
    // have to ask first, and the server's refusal is the second barrier.
    ranks().ReportLikeAction(b.id, RankListType::TindelRank, [&] { ++liked; });
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(liked, 1) << "the server refuses the day's second like of the list";

    std::optional<RankUserBody> profile;
    ranks().GetRankPlayerInfo(b.id, [&](const RankUserBody& body) { profile = body; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return profile.has_value(); }));
    EXPECT_EQ(profile->likeNum, 1);
}

// One request for a like and its reward: a reply that stalls past the time-out is resent under
// the like's id, so the giant points are booked once and the list's like is used once.
TEST_F(RankListManager, ALikeWhoseReplyStallsIsCountedAndPaidOnce) {
    testsupport::DevServerPlayer b = As("openB");
    ranks().ReportTindelScoreToServer();
    ASSERT_TRUE(testsupport::Settle());
    testsupport::DevServerPlayer a = As("openA");
    // Hits counts from the start of the test, so the check further down compares against this
    // baseline.
    const int hits = Hits(ApiService::Like);
    Script(ApiService::Like, ordered_json::array({{{"stallMs", 16000}}}));
    int liked = 0;
    ranks().ReportLikeAction(b.id, RankListType::TindelRank, [&] { ++liked; });
    // The journal keeps the like until it is settled, so an empty journal marks the end of the
    // resend. The larger limit leaves room for the stalled try and the one after it.
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(liked, 1);
    EXPECT_EQ(Hits(ApiService::Like), hits + 2) << "the stalled try and its resend";
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 0) << "no second request for the reward";
    EXPECT_FALSE(ranks().CheckCanLikeActionByType(RankListType::TindelRank));
    EXPECT_EQ(Direct("GET", "user/getUserInfoCountry")["data"].value("greatPoint", -1), 10);
    std::optional<RankUserBody> profile;
    ranks().GetRankPlayerInfo(b.id, [&](const RankUserBody& body) { profile = body; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return profile.has_value(); }));
    EXPECT_EQ(profile->likeNum, 1);
}

TEST_F(RankListManager, TheStartUploadsReachTheListsAndTheDevelopmentFlag) {
    // SetUp has already signed in as openA. Signing in again gives the test the id that the listed
    // row is compared with.
    testsupport::DevServerPlayer a = As("openA");
    ranks().Init();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Sent(ApiService::UploadRankInfo, "type"), (Values{1, 3, 4}));
    EXPECT_EQ(Sent(ApiService::UpLoadFightScore, "type"), Values{1});
    ASSERT_TRUE(ranks().TindelRewardBody) << "the prize states were loaded";
    ASSERT_TRUE(ranks().BattleRewardBody);
    EXPECT_FALSE(ranks().DevelopRankReward);

    std::optional<CommonRankBody> list;
    // The row can carry Ann and her portrait only if the uploads from Init reached the board, so
    // this reads the result back through the server.
    ranks().GetTindelRank([&](const CommonRankBody& body) { list = body; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return list.has_value(); }));
    ASSERT_TRUE(list->rankTindelVo);
    EXPECT_EQ(list->rankTindelVo->userId, a.id);
    EXPECT_EQ(list->rankTindelVo->name, "Ann");
    EXPECT_EQ(list->rankTindelVo->avatar, "Sprites/Soldier/A2");

    std::optional<std::vector<TotalRankBody>> total;
    ranks().GetTotalRank([&](const std::vector<TotalRankBody>& rows) { total = rows; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return total.has_value(); }));
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_EQ(total->size(), 2u) << "the Tindel and the battle row";
    EXPECT_EQ((*total)[1].type, 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("好友数据拉取成功"));
}

TEST_F(RankListManager, ANameLongerThanTheRenameAllowsIsRefusedAndTheBoardKeepsTheLastGoodOne) {
    As("openA");
    // Fetches the board anew on each call, so it shows what the server holds and not what the
    // client last sent. A missing own row becomes "(none)", which fails the comparison without
    // dereferencing an empty value.
    auto listedName = [&] {
        std::optional<CommonRankBody> list;
        ranks().GetTindelRank([&](const CommonRankBody& body) { list = body; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return list.has_value(); }));
        return list && list->rankTindelVo ? list->rankTindelVo->name : std::string("(none)");
    };
    // Each of these characters is one UTF-16 unit but three bytes in UTF-8, so a check on the byte
    // length would see 45 and refuse a name that is allowed.
    const std::string fifteen = "一二三四五六七八九十一二三四五";
    player().userName = fifteen;
    ranks().ReportTindelScoreToServer();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(listedName(), fifteen) << "15 UTF-16 units, the rename's limit";

    // Taken before the refused upload, so that exactly one new toast can be shown.
    const size_t tips = TipManager::Shown().size();
    player().userName = fifteen + "六";
    ranks().ReportTindelScoreToServer();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(TipManager::Shown().size(), tips + 1) << "the refusal is toasted";
    EXPECT_EQ(listedName(), fifteen) << "nothing of the refused upload was kept";
}

}  // namespace rank_list_manager_test
