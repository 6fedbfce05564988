// The epoch competition's client: scores by kind and epoch, enrolment, the reward bands, the
// closing rule on the server clock, the login's in-flight and failure rules, and the opening of
// the competition screen.
#include "social/EpochComManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EpochComFixture.h"
#include "core/LogMgr.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "social/UI_EpochCompetition.h"
#include "support/AnalyticsLines.h"
#include "ui/UI_RewardShow.h"

namespace epochcomtest {

// This name hides the manager's own inside the tests, so they write ::EpochComManager for the real
// one.
class EpochComManager : public EpochComFixture {};

TEST_F(EpochComManager, ScoresFollowTheKindAndTheEpochAndZeroIsNotSent) {
    // A report is sent only with a group id in the record, so without this step every row would
    // send nothing.
    ASSERT_NO_FATAL_FAILURE(Enrol());
    ::EpochComManager& manager = Manager();
    struct Case {
        ECType type;
        int epoch, count;
        int sent;  ///< 0: nothing sent
    } cases[] = {
        {ECType::NextLevel, 5, 1, 200},  // score_nextLevel of epoch 4, the one completed
        {ECType::Tech, 5, 3, 75},        // three levels of one-click research: 3 x 25
        {ECType::Rev, 5, 7, 50},         // the count is ignored
        {ECType::Miracle, 2, 4, 40},    {ECType::NextLevel, 1, 1, 0},  // epoch 0 has no row
        {ECType::Rev, 11, 1, 0},                                       // past the table
        {ECType::Tech, 3, 0, 0},
    };
    // Filled in call order, and rows with 0 add no entry, so a report that should have been held
    // back makes the sent list longer than this one.
    std::vector<ordered_json> expected;
    for (const Case& c : cases) {
        // ReportScore takes the epoch from the player record, not as an argument, so it has to be
        // set before each call.
        root->PlayerData->epoch = c.epoch;
        manager.ReportScore(c.type, c.count);
        if (c.sent) expected.push_back(c.sent);
    }
    // Checked before the replies are awaited: the reports go out during the calls themselves. The
    // analytics lines below are written only for accepted replies and so need the Settle in
    // between.
    EXPECT_EQ(ReportedScores(), expected);
    ASSERT_TRUE(testsupport::Settle());
    std::vector<std::string> tracked;
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "epochCompetitionScore") tracked.push_back(line.data);
    // The replies may arrive in any order.
    std::sort(tracked.begin(), tracked.end());
    EXPECT_EQ(tracked, (std::vector<std::string>{
                           R"({"score":200,"type":"NextLevel"})", R"({"score":40,"type":"Miracle"})",
                           R"({"score":50,"type":"Rev"})", R"({"score":75,"type":"Tech"})"}))
        << "each accepted report";
}

TEST_F(EpochComManager, EnteringEpochTwoUnenrolledSendsNoScoreThenRegistersOnce) {
    ::EpochComManager& manager = Manager();
    // Entering epoch 2 completes epoch 1, so this report would be worth 50, the value the last
    // line gets once a group exists.
    root->PlayerData->epoch = 2;
    manager.ReportScore(ECType::NextLevel, 1);
    manager.Register();
    // Read while the registration is still unanswered, so the group id is not yet in the record.
    EXPECT_TRUE(ReportedScores().empty()) << "no group yet";
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(testsupport::PostedField("epochCompetition/register", "name"),
              std::vector<ordered_json>{"阿明"})
        << "the profile of the player record";
    EXPECT_FALSE(root->ArenaData->comGroupId.empty());
    bool logged = false;
    for (const auto& line : engine::Debug::Captured())
        logged = logged || line.message.find("epochcom comGroupId 11111: " + root->ArenaData->comGroupId) !=
                               std::string::npos;
    EXPECT_TRUE(logged);

    manager.Register();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(testsupport::PostedBodies("epochCompetition/register").size(), 1u) << "enrolled once";
    manager.ReportScore(ECType::NextLevel, 1);
    // Exactly one score: the report made before enrolment was dropped, not kept and sent later, or
    // a second 50 would stand here.
    EXPECT_EQ(ReportedScores(), std::vector<ordered_json>{50});
}

// Rank 4 has no band of its own; 1 and 3 lie below it, so it takes 10, the first that reaches it.
// Rank 51 is beyond the last band and gets a null pointer, which callers must expect. Taking the
// first match relies on bands in rising order.
TEST_F(EpochComManager, ARankTakesItsExactBandElseTheFirstThatReachesIt) {
    ::EpochComManager& manager = Manager(Bands({1, 3, 10, 50}));
    ASSERT_EQ(manager.RewardTable().size(), 4u);
    struct Case {
        int rank, band;  ///< 0: none
    } cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 10}, {11, 50}, {50, 50}, {51, 0}};
    for (const Case& c : cases) {
        const RankRewardEntity* band = manager.GetRankReward(c.rank);
        EXPECT_EQ(band ? band->rank : 0, c.band) << c.rank;
    }
    // Loaded once: a second call asks nothing.
    const int asked = Hits("epochCompetition/RewardList");
    manager.LoadRankReward();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("epochCompetition/RewardList"), asked);
}

TEST_F(EpochComManager, AllThreeClaimedClosesTheCompetitionAMinuteLaterOnTheServerClock) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    ::EpochComManager& manager = Manager();
    // State 2 means claimed. Three of them leave nothing to collect, which is what starts the
    // closing.
    ScriptLogin(3, {2, 2, 2});
    // Clears any mark left by earlier steps, so the dirty check below can only be answered by the
    // login.
    root->ArenaData->ResetDirty();
    std::optional<EpochComLoginEntity> got;
    // The second argument asks for a refresh, which returns a held answer if there is one. None is
    // held yet, so this call still goes to the server.
    manager.Login([&](const EpochComLoginEntity& e) { got = e; }, true);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(root->ArenaData->comState, 1);
    EXPECT_TRUE(root->ArenaData->IsDitty());
    EXPECT_EQ(PlayerData::DecodeStamp(root->ArenaData->comCloseTime), kNow.AddSeconds(60));
    // The full minute is still open; the one extra tick below closes it. The record is not touched
    // in between, only the clock moves.
    NetTime::SetNowForTests(kNow.AddSeconds(60));
    EXPECT_TRUE(root->ArenaData->ShouldOpenCom());
    NetTime::SetNowForTests(kNow.AddSeconds(60).AddTicks(1));
    EXPECT_FALSE(root->ArenaData->ShouldOpenCom());

    // The countdowns run on real time, whatever the game speed.
    engine::Time::timeScale(2);
    // 60 frames are one real second, so 3600 falls to 3599 and 7200 to 7199. Counted in game time
    // at double speed, they would be 3598 and 7198, outside the tolerance of 0.05.
    Frames(60);
    engine::Time::timeScale(1);
    EXPECT_NEAR(manager.loginEntity->rewardTime, 3599, 0.05);
    EXPECT_NEAR(manager.loginEntity->restTime, 7199, 0.05);

    // A refresh hands back the held answer without asking again.
    const int asked = Hits("epochCompetition/login");
    int calls = 0;
    manager.Login([&](const EpochComLoginEntity& e) { calls += e.curDay == 3; }, true);
    // Checked without waiting for anything, so the callback must have run inside Login itself,
    // with the day 3 answer.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Hits("epochCompetition/login"), asked);
}

TEST_F(EpochComManager, TheLastClaimClosesTooAndItsRewardsShowWithoutAGrant) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    ::EpochComManager& manager = Manager();
    // Day 3 is still to be claimed, so this login leaves comState at 0, and the closing seen later
    // must come from the claim.
    ScriptLogin(3, {2, 2, 1});
    bool in = false;
    manager.Login([&](const EpochComLoginEntity&) { in = true; }, false);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return in; }));
    EXPECT_EQ(root->ArenaData->comState, 0);
    Script("epochCompetition/claimReward",
           ordered_json::array({{{"code", 1},
                                 {"data",
                                  {{"reward",
                                    {{{"type", "Diamond"}, {"amount", 300}, {"param", ""}},
                                     {{"type", "NoSuchKind"}, {"amount", 1}, {"param", ""}}}}}}}}));
    // Day 3 maps to rewardState_3, which goes from 1 to 2 and makes all three claimed. Of the two
    // scripted rewards only the Diamond one reaches the screen; the entry with the unknown kind is
    // left out and does not spoil the rest.
    manager.ClaimReward(3);
    ASSERT_TRUE(
        testsupport::PumpUntil([&] { return UIMgr::Instance()->FindUI<UI_RewardShow>() != nullptr; }));
    EXPECT_EQ(manager.loginEntity->rewardState_3, 2);
    EXPECT_EQ(root->ArenaData->comState, 1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_RewardShow>()->curRewardList,
              (std::vector<RewardConfig>{RewardConfig(GameRewardType::Diamond, 300)}));
    EXPECT_EQ(Hits("user/updateUserInfoCountry"), 0) << "the server credited it";
    EXPECT_EQ(testsupport::PostedBodies("epochCompetition/claimReward"),
              std::vector<std::string>{R"({"day":3})"});
}

TEST_F(EpochComManager, ALoginInFlightOrJustFailedSendsNothingMore) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    ::EpochComManager& manager = Manager();
    // The delay of 600 ms keeps the first login open while the next two calls are made.
    Script("epochCompetition/login", ordered_json::array({{{"stallMs", 600}}}));
    manager.Login(nullptr, false);
    EXPECT_TRUE(manager.LoginInFlight());
    // An opening needs a login of its own, and one is already under way, so the press is dropped
    // and not queued: the screen is still missing after everything has settled.
    manager.OpenEpochCompetitionUI();
    manager.Login(nullptr, true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("epochCompetition/login"), 1);
    EXPECT_EQ(manager.rankState, ::EpochComManager::RankState_None) << "the press did nothing";
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_EpochCompetition>(), nullptr);

    // A failed refresh login: the per-frame refresh waits 10 s of real time before asking again.
    manager.loginEntity.reset();
    Script("epochCompetition/login", ordered_json::array({{{"code", 500}, {"message", "忙"}}}));
    int called = 0;
    manager.Login([&](const EpochComLoginEntity&) { ++called; }, true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(manager.LoginInFlight());
    EXPECT_EQ(Hits("epochCompetition/login"), 2);
    // Five tries, one per second, the last about 4 s after the failure. None reaches the server,
    // and their callbacks are dropped, as the final count of 1 shows.
    for (int i = 0; i < 5; ++i) {
        manager.Login([&](const EpochComLoginEntity&) { ++called; }, true);
        Frames(60);  // one second
    }
    EXPECT_EQ(Hits("epochCompetition/login"), 2) << "not resent within 10 s";
    // Six more seconds bring the total to 11, past the wait of 10, so the next refresh may ask
    // again.
    Frames(6 * 60);
    manager.Login([&](const EpochComLoginEntity&) { ++called; }, true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("epochCompetition/login"), 3);
    EXPECT_EQ(called, 1) << "only the answered one";
}

// Opening asks for the login and then the rank lists, and shows the screen only if the lists
// contain the login's current day.
TEST_F(EpochComManager, OpeningShowsTheScreenOnlyWhenTheListsHoldTheDay) {
    ASSERT_NO_FATAL_FAILURE(Enrol());
    ::EpochComManager& manager = Manager();
    // The login says day 2 but the only list is for day 1, so the opening ends in
    // RankState_NotShow with two toasts and no screen.
    ScriptLogin(2, {1, 0, 0});
    ScriptLists({1});
    manager.OpenEpochCompetitionUI();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(manager.rankState, ::EpochComManager::RankState_NotShow);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"列表错误 day:2 list:1", "当前未开放!"}));
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_EpochCompetition>(), nullptr);

    // The toasts of the first attempt are cleared before the second one starts.
    TipManager::ResetForTests();
    Script("epochCompetition/rankList", ordered_json::array({{{"code", 500}}}));
    EXPECT_FALSE(manager.GetCanOpenEpochCom());
    manager.OpenEpochCompetitionUI();  // the login answer comes from the server
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(manager.rankState, ::EpochComManager::RankState_NotShow) << "a failed list";

    // Each scripted answer serves one request, and an opening logs in again, so both answers are
    // set anew. This time the lists include day 2.
    ScriptLogin(2, {1, 0, 0});
    ScriptLists({1, 2});
    manager.OpenEpochCompetitionUI();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(manager.GetCanOpenEpochCom());
    ASSERT_NE(UIMgr::Instance()->FindUI<UI_EpochCompetition>(), nullptr);
}

}  // namespace epochcomtest
