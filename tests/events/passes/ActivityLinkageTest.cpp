// The activity list and the crossover open state against a devserver: the fetch, lookups, the
// countdown on the manual clock and the schedule's phases; the open rule with its resend, and the
// open state kept per account.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "events/im/IMActivityData.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageHelper.h"
#include "events/passes/LinkageManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "social/ArenaData.h"
#include "support/GameServerFixture.h"
#include "ui/RewardHelper.h"

namespace activity_linkage_test {

using nlohmann::ordered_json;

// Both managers are singletons that outlive a test, so they are reset on the way in and on the way
// out. The helpers turn calls that answer through a callback into plain return values by pumping
// frames until the answer is heard, and Direct reads the server's side without going through the
// managers.
class ActivityLinkageTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-activity-a");
        ::ActivityManager::ResetForTests();
        ::LinkageManager::ResetForTests();
    }
    void TearDown() override {
        ::ActivityManager::ResetForTests();
        ::LinkageManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Direct requests carry the token of whoever is signed in at the moment, so after a second
    // SignIn they read the second account. With no token the header value is empty.
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    // Loads the list and waits for its answer.
    int Load() {
        // -1 means no answer yet, because an empty list is a real answer of size 0.
        int heard = -1;
        ::ActivityManager::Instance()->LoadAllActivity(
            [&](const ::ActivityManager::ActivityList& list) { heard = static_cast<int>(list.size()); });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard >= 0; }));
        return heard;
    }
    // One entity put in the list as a fetch would leave it.
    std::shared_ptr<GameActivityEntity> Put(const std::string& id, float openIn, float expireIn) {
        // The entity is shared with the manager's list, so the test watches the same object that
        // the countdown changes. No server is asked.
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = id;
        entity->openExpireTime = openIn;
        entity->expireTime = expireIn;
        ::ActivityManager::Instance()->ActivityDatas.push_back(entity);
        return entity;
    }
    // A game root holding a fresh IM record, as the countdown marks it.
    IMActivityData& IMRecord() {
        // The record is owned by the game root, so the reference holds as long as that root keeps
        // it.
        auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->IMActivityData = std::make_shared<IMActivityData>();
        return *root->IMActivityData;
    }
    void WriteList(const ordered_json& list) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the next fetch.
        std::ofstream(DataDir().path() / "activities.json") << list.dump();
    }
    LinkageOpenState State() {
        // A separate flag is needed, because a closed state is a valid answer and looks like the
        // default one.
        bool heard = false;
        LinkageOpenState state;
        ::LinkageManager::Instance()->GetPlayerVedOzIdorActivityState([&](const LinkageOpenState& s) {
            heard = true;
            state = s;
        });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard; }));
        return state;
    }
};

// The two fixtures are named after the managers they test, so inside this namespace the real
// managers need a leading ::.
class ActivityManager : public ActivityLinkageTest {};
class LinkageManager : public ActivityLinkageTest {
protected:
    // Waits for the opening to settle, since points are refused while the event is closed.
    void Open() {
        ::LinkageManager::Instance()->OpenPlayerVedOzIdorActivity();
        ASSERT_TRUE(testsupport::Settle());
    }
    bool Gain(int points) {
        // The optional keeps no answer apart from a refusal: the first fails the expectation, the
        // second is returned as false.
        std::optional<bool> heard;
        ::LinkageManager::Instance()->GainLinkagePoint(points, false, [&](bool ok) { heard = ok; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
        return heard.value_or(false);
    }
    bool Claim(int stage) {
        // The rewards passed in come from the same table the game uses, so the claim matches the
        // stage.
        std::optional<bool> heard;
        ::LinkageManager::Instance()->ClaimStageReward(stage, StageRewards(stage),
                                                       [&](bool ok) { heard = ok; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
        return heard.value_or(false);
    }
    std::map<std::string, bool> Stages() {
        std::optional<std::map<std::string, bool>> heard;
        ::LinkageManager::Instance()->GetStageRewardMap(
            [&](const std::map<std::string, bool>& m) { heard = m; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
        return heard.value_or(std::map<std::string, bool>{});
    }
    // Init has to run on the loaded table before a stage is looked up. The stage must exist,
    // because the result is dereferenced at once.
    static std::vector<RewardConfig> StageRewards(int stage) {
        auto config = engine::Resources::Load<::LinkageConfig>(::LinkageConfig::AssetPath);
        config->Init();
        return config->GetStageReward(std::to_string(stage))->reward.rewardList;
    }
    bool AwaitHits(const std::string& path, int count) {
        int frame = 0;
        // Hits is asked on each fifth frame only, since the modulo test comes first and cuts the
        // others short.
        return testsupport::PumpUntil([&] { return ++frame % 5 == 0 && Hits(path) >= count; }, 20);
    }
    // A kill and a start: the records come back from what the store committed.
    static void Restart() {
        // The memory goes first and the manager after it, so that the next use builds the manager
        // from the stored record.
        DropProcessMemory();
        ::LinkageManager::ResetForTests();
    }
    // Read from the server and not from the mirror. -1 marks a missing field, which 0 points would
    // hide.
    int ServerPoints() { return Direct("GET", "linkage/getGameData")["data"].value("linkagePoint", -1); }
    long long Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1LL); }
};

TEST_F(ActivityManager, TheListAnswersLookupsAndAFailedFetchKeepsIt) {
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("5"), nullptr) << "nothing before the fetch";
    ASSERT_GE(Load(), 2);
    auto draw = ::ActivityManager::Instance()->GetActivityByID("5");
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->IsOpen());
    EXPECT_NEAR(draw->expireTime, 14 * 24 * 3600, 60) << "the first 14-day window of a fresh server";
    EXPECT_NE(::ActivityManager::Instance()->GetActivityByID("7"), nullptr);
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("9"), nullptr) << "an id the server never lists";

    const int listed = static_cast<int>(::ActivityManager::Instance()->ActivityDatas.size());
    // The callback must still come after a failed fetch, and with the old list, or Load would wait
    // in vain.
    Script("activity/aliveActivity_v1", ordered_json::array({{{"code", 500}}}));
    EXPECT_EQ(Load(), listed) << "the list from before";
    // The same pointer, so the failure did not even rebuild the entities.
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("5"), draw);

    // Two entries with one id: both stay in the list, and a lookup returns the first.
    WriteList(ordered_json::array({{{"id", "5"}, {"expireTime", 1}}, {{"id", "5"}, {"expireTime", 2}}}));
    ASSERT_EQ(Load(), 2);
    EXPECT_FLOAT_EQ(::ActivityManager::Instance()->GetActivityByID("5")->expireTime, 1) << "the first of two";
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("7"), nullptr);
    EXPECT_NE(draw->expireTime, 1) << "an entity of an earlier fetch keeps its values";
    // An empty answer is a success and clears the list, unlike the failed fetch above.
    WriteList(ordered_json::array());
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("5"), nullptr);
}

TEST_F(ActivityManager, TheTimersCountDownInStepsOfJustOverASecond) {
    // Activity 5 is open with half a second to go. Activity 4 is still 3 s from its opening and
    // has no end set, so it gives a timer that runs beside one that rests at 0.
    WriteList(ordered_json::array(
        {{{"id", "5"}, {"expireTime", 0.5}, {"openExpireTime", 0}, {"rewardExpireTime", 10}},
         {{"id", "4"}, {"openExpireTime", 3}, {"expireTime", 0}}}));
    ASSERT_EQ(Load(), 2);
    auto draw = ::ActivityManager::Instance()->GetActivityByID("5");
    auto later = ::ActivityManager::Instance()->GetActivityByID("4");
    ASSERT_TRUE(draw && later);
    EXPECT_TRUE(draw->IsOpen());
    EXPECT_FALSE(later->IsOpen());
    ::ActivityManager::Instance()->cacheTime = 0;
    // The gathered time was set to 0 because the frames pumped during the fetch count too. After
    // 61 frames it is 61/60 s, just over one second, but it is handed over in the frame after
    // that.
    Frames(61);
    EXPECT_FLOAT_EQ(draw->expireTime, 0.5f) << "no step before just over a second";
    Frames(2);
    // The whole gathered time is taken off and not a flat second: 0.5 - 1.0167 = -0.5167. The
    // timer is not held at 0.
    EXPECT_NEAR(draw->expireTime, 0.5 - 61.0 / 60, 1e-4);
    EXPECT_FALSE(draw->IsOpen());
    EXPECT_NEAR(draw->rewardExpireTime, 10 - 61.0 / 60, 1e-4);
    EXPECT_FLOAT_EQ(later->expireTime, 0) << "a timer at 0 stays there";
    EXPECT_NEAR(later->openExpireTime, 3 - 61.0 / 60, 1e-4);
}

TEST_F(ActivityManager, ATimerEndsBetweenZeroAndMinusOneStepAndOnlyTheIMEventsEndMarksItsReward) {
    // The reward is marked when a step takes the IM event, id 3, from above zero to below it: 0.5
    // - 1.02 = -0.52. Starting at or under zero does not count, and neither does landing on zero
    // exactly, as 1.5 - 1.5 does.
    struct Case {
        const char* what;
        const char* id;
        float expireIn;
        double step;
        float expireAfter;
        int claimState;
    } cases[] = {
        {"the IM event's end passes", "3", 0.5f, 1.02, -0.52f, 1},
        {"another activity's end passes", "4", 0.5f, 1.02, -0.52f, 0},
        {"an end the server sent as zero", "3", 0.f, 1.02, 0.f, 0},
        {"an end the server sent as passed", "3", -3.f, 1.02, -3.f, 0},
        {"a step that lands on zero", "3", 1.5f, 1.5, 0.f, 0},
    };
    IMActivityData& im = IMRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::ActivityManager::Instance()->ActivityDatas.clear();
        im.rewardClaimState = 0;
        // Cleared before the step, so that the dirty flag below tells whether this very step wrote
        // to the record.
        im.ResetDirty();
        auto entity = Put(c.id, 0, c.expireIn);
        // With the opening already reached, being open depends on the end time alone.
        EXPECT_EQ(entity->IsOpen(), c.expireIn > 0);
        // The manager's own step: the gathered time is handed over on the next frame.
        ::ActivityManager::Instance()->cacheTime = c.step;
        // One frame is enough, because the gathered time set above is already past the threshold.
        Frames(1);
        EXPECT_FLOAT_EQ(entity->expireTime, c.expireAfter);
        EXPECT_FALSE(entity->IsOpen());
        EXPECT_EQ(im.rewardClaimState, c.claimState);
        // The record is marked for saving just when the claim state changed; the other cases leave
        // it untouched.
        EXPECT_EQ(im.IsDitty(), c.claimState == 1);
    }
    // Once below zero it stays there.
    ::ActivityManager::Instance()->ActivityDatas.clear();
    // No mark to watch here: a negative timer must be left alone even by a long step.
    auto ended = Put("3", 0, -0.52f);
    ::ActivityManager::Instance()->CheckActivityTime(5);
    EXPECT_FLOAT_EQ(ended->expireTime, -0.52f);
}

TEST_F(ActivityManager, At60FramesASecondAStepRunsEvery61FramesAndNoneWhileSuspended) {
    auto entity = Put("5", 0, 100);
    auto manager = ::ActivityManager::Instance();
    manager->cacheTime = 0;
    // 61 frames to gather and one more to apply. The applying frame also begins the next
    // gathering, which is why the following step comes 61 frames later and not 62.
    Frames(62);
    const float first = entity->expireTime;
    EXPECT_NEAR(first, 100 - 61.0 / 60, 1e-4) << "61 frames of 1/60 s gathered";
    Frames(60);
    EXPECT_FLOAT_EQ(entity->expireTime, first);
    Frames(1);
    EXPECT_NEAR(entity->expireTime, 100 - 2 * 61.0 / 60, 1e-4);

    engine::Time::timeScale(2);
    // One frame of 1/60 s was gathered before the scale changed. At double speed a frame adds 1/30
    // s, so 30 of them bring the sum to 1/60 + 30/30 = 61/60, and the 31st applies it.
    Frames(32);
    EXPECT_NEAR(entity->expireTime, 100 - 3 * 61.0 / 60, 1e-4) << "game time follows the scale: 31 frames";
    // The scale is put back before the pause is tried, so that the pause alone explains what
    // stands still.
    engine::Time::timeScale(1);

    const float before = entity->expireTime;
    const double gathered = manager->cacheTime;
    engine::Application::SetPaused(true);
    // Five seconds' worth of frames, which would make several steps if the manager were running.
    Frames(300);
    EXPECT_FLOAT_EQ(entity->expireTime, before);
    EXPECT_DOUBLE_EQ(manager->cacheTime, gathered) << "nothing gathered in the background";
    engine::Application::SetPaused(false);
}

TEST_F(ActivityManager, UnlockAllOpensEveryFetchedActivityWhileIsOpenFollowsTheTimes) {
    auto* tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
    // A copy is changed and put in place, so the shared config object itself stays as it was.
    auto config = std::make_shared<::Config>(*::ConfigManager::GetConfig());
    config->unlockAll = true;
    tables->Config = config;
    WriteList(
        ordered_json::array({{{"id", "4"}, {"opening", false}, {"openExpireTime", 30}, {"expireTime", 90}}}));
    // The list is fetched after the switch is set, since unlocking is applied to what a fetch
    // brings in.
    ASSERT_EQ(Load(), 1);
    auto goblins = ::ActivityManager::Instance()->GetActivityByID("4");
    ASSERT_NE(goblins, nullptr);
    // The server sent opening as false and the switch turned it true. IsOpen still says no,
    // because 30 s remain before the opening.
    EXPECT_TRUE(goblins->opening);
    EXPECT_FALSE(goblins->IsOpen());
}

TEST_F(ActivityManager, TheSchedulesPhasesReadBackAndARefetchAfterTheEndShowsTheNext) {
    // Times are given relative to now: activity 4 opened a minute ago and runs another hour, while
    // activity 1 ended a minute ago and is in its reward period.
    Direct("POST", "test/activities",
           {{"id", "4"}, {"openIn", -60}, {"expireIn", 3600}, {"rewardIn", 7200}, {"nextOpenIn", 86400}});
    Direct("POST", "test/activities",
           {{"id", "1"}, {"openIn", -7200}, {"expireIn", -60}, {"rewardIn", 3600}, {"nextOpenIn", 86400}});
    Load();
    auto goblins = ::ActivityManager::Instance()->GetActivityByID("4");
    auto boss = ::ActivityManager::Instance()->GetActivityByID("1");
    ASSERT_TRUE(goblins && boss);
    EXPECT_TRUE(goblins->IsOpen());
    EXPECT_TRUE(goblins->opening);
    // A few seconds of slack cover the real time between setting the schedule and the fetch.
    EXPECT_NEAR(goblins->expireTime, 3600, 5);
    EXPECT_FALSE(boss->IsOpen()) << "in its reward period";
    EXPECT_FLOAT_EQ(boss->expireTime, 0);
    EXPECT_NEAR(boss->rewardExpireTime, 3600, 5);

    // This moves the server's clock one second past the end of activity 4. The client learns of it
    // from the next fetch.
    AdvanceClock(3601);
    Load();
    auto later = ::ActivityManager::Instance()->GetActivityByID("4");
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->IsOpen()) << "past its end";
    EXPECT_FLOAT_EQ(later->expireTime, 0);
    // 7200 - 3601 = 3599 s of the reward period are left, counted from the moment the schedule was
    // set.
    EXPECT_NEAR(later->rewardExpireTime, 3599, 5);
    EXPECT_NEAR(later->nextOpenExpireTime, 86400 - 3601, 5);
    EXPECT_NEAR(goblins->expireTime, 3600, 5) << "the entity of the earlier fetch no longer counts";
    auto bossLater = ::ActivityManager::Instance()->GetActivityByID("1");
    ASSERT_NE(bossLater, nullptr);
    EXPECT_FLOAT_EQ(bossLater->rewardExpireTime, 0) << "its reward period is over";
    EXPECT_NEAR(bossLater->nextOpenExpireTime, 86400 - 3601, 5);
}

TEST_F(ActivityManager, TheArenaRewardIsAskedOnlyWithASeasonAndAFailureAnswersNull) {
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->ArenaData = std::make_shared<::ArenaData>();
    // A null state is itself an answer, so a flag is needed to tell it from silence.
    struct Heard {
        bool called = false;
        std::shared_ptr<RewardData> state;
    };
    auto ask = [&] {
        // Shared with the callback, because ask returns before the answer comes and the callback
        // must still have somewhere to write.
        auto heard = std::make_shared<Heard>();
        ::ActivityManager::Instance()->CheckArenaReward([heard](std::shared_ptr<RewardData> state) {
            heard->called = true;
            heard->state = std::move(state);
        });
        return heard;
    };

    auto none = ask();
    // No frame has been pumped, so the answer was given inside the call.
    EXPECT_TRUE(none->called) << "without a season the answer comes at once";
    EXPECT_EQ(none->state, nullptr);
    EXPECT_EQ(Hits("arena/user/checkReward"), 0);

    root->ArenaData->arenaId = "season-1";
    // Three answers used in turn: a reward waiting, a success without one, and a failure. The
    // second and third must stay apart for the caller: an object with no reward against null.
    Script("arena/user/checkReward",
           ordered_json::array(
               {{{"code", 1},
                 {"data", {{"arenaPoint", 40}, {"arenaReward", {{"rank", 3}, {"expireTime", 60}}}}}},
                {{"code", 1}, {"data", {{"arenaPoint", 40}}}},
                {{"code", 500}}}));
    auto waiting = ask();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return waiting->called; }));
    ASSERT_NE(waiting->state, nullptr);
    ASSERT_TRUE(waiting->state->arenaReward.has_value());
    EXPECT_EQ(waiting->state->arenaReward->rank, 3);

    auto settled = ask();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return settled->called; }));
    ASSERT_NE(settled->state, nullptr);
    EXPECT_FALSE(settled->state->arenaReward.has_value()) << "no reward waits";

    auto failed = ask();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return failed->called; }));
    EXPECT_EQ(failed->state, nullptr);
    // One request for each question with a season, so the failed one was not sent again.
    EXPECT_EQ(Hits("arena/user/checkReward"), 3);
}

TEST_F(LinkageManager, TheOpenStateIsKeptPerAccount) {
    EXPECT_FALSE(State().open) << "closed until the account opens it";
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 0) << "never sent, so not sent again";
    bool confirmed = false;
    ::LinkageManager::Instance()->OpenPlayerVedOzIdorActivity([&](bool ok) { confirmed = ok; });
    // The wish to open is noted at once, before the server has answered, so that a lost answer can
    // be made good later.
    EXPECT_TRUE(::LinkageManager::Instance()->GetLinkageData()->requestOpenActivity);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(confirmed);
    LinkageOpenState state = State();
    EXPECT_TRUE(state.Running());
    EXPECT_NEAR(state.duringTime, 7 * 24 * 3600, 60);
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 1) << "confirmed, not sent again";

    SignIn("open-activity-b");
    // The default is true, so a reply without the field would fail the check and not slip through.
    EXPECT_FALSE(Direct("GET", "linkage/getPlayerVedOzIdorActivityOpenState")["data"].value("open", true))
        << "another account's opening is not this one's";
    SignIn("open-activity-a");
    // One second past the seven days, on the server's clock.
    AdvanceClock(7 * 24 * 3600 + 1);
    EXPECT_FALSE(State().open) << "a week after the opening";
}

TEST_F(LinkageManager, AnUnconfirmedOpenRequestIsSentAgainBeforeTheState) {
    Script("linkage/openPlayerVedOzIdorActivity", ordered_json::array({{{"code", 500}}}));
    ::LinkageManager::Instance()->OpenPlayerVedOzIdorActivity();
    ASSERT_TRUE(testsupport::Settle());
    // The request is on record but not confirmed, and this pair of facts is what makes the next
    // state query send it again.
    ASSERT_FALSE(::LinkageManager::Instance()->GetLinkageData()->openActivityResult);

    // The resend fails again: a closed state, and the state is not asked.
    Script("linkage/openPlayerVedOzIdorActivity", ordered_json::array({{{"code", 500}}}));
    // Counted beforehand, to show that a failed resend ends the query before the state is asked.
    const int asked = Hits("linkage/getPlayerVedOzIdorActivityOpenState");
    EXPECT_FALSE(State().open);
    EXPECT_EQ(Hits("linkage/getPlayerVedOzIdorActivityOpenState"), asked);

    EXPECT_TRUE(State().Running()) << "the resend succeeds, then the state answers";
    // The first try, the failed resend and the one that went through.
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 3);
    EXPECT_TRUE(::LinkageManager::Instance()->GetLinkageData()->openActivityResult);
}

TEST_F(LinkageManager, PointsArePaidWhileOpenAndAStageIsClaimedOnceAtItsNeed) {
    EXPECT_FALSE(Gain(50)) << "not open yet";
    // A refused gain must not move the local total either.
    EXPECT_EQ(::LinkageManager::Instance()->GetLinkageData()->linkagePoint, 0);
    Open();
    EXPECT_TRUE(Gain(60));
    // Stage 1 needs 100 points; 60 are not enough, and 60 + 50 = 110 are.
    EXPECT_FALSE(Claim(1)) << "60 of 100";
    EXPECT_TRUE(Gain(50));
    EXPECT_EQ(::LinkageManager::Instance()->GetLinkageData()->linkagePoint, 110);
    EXPECT_EQ(ServerPoints(), 110);

    std::optional<bool> can;
    ::LinkageManager::Instance()->CanClaimStageReward(300, [&](bool ok) { can = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return can.has_value(); }));
    EXPECT_FALSE(*can);

    const long long before = Diamonds();
    ASSERT_TRUE(Claim(1));
    // The stage's diamonds are booked after the claim has answered, so the balance is read once
    // everything has settled.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(Claim(1)) << "once";
    EXPECT_EQ(Diamonds(), before + 100) << "the stage's diamonds once, under its crossover label";
    const auto stages = Stages();
    // The map lists all stages of the table, claimed or not.
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_TRUE(stages.at("1"));
    EXPECT_FALSE(stages.at("2"));

    // The sync mirrors the server's total, which is authoritative.
    ::LinkageManager::Instance()->GetLinkageData()->linkagePoint = 5;
    std::optional<bool> synced;
    ::LinkageManager::Instance()->SyncLinkagePoint([&](bool ok) { synced = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return synced.has_value(); }));
    // The server's 110 replaces the local 5 and is not added to it.
    EXPECT_EQ(::LinkageManager::Instance()->GetLinkageData()->linkagePoint, 110);
}

// Each crossover change with its reply stalled past the time-out, pressed again meanwhile (the
// open change is sent again under its id), then a restart: the server counts it once, the device's
// record holds it once, and a press after the restart pays nothing more.
TEST_F(LinkageManager, AStalledChangePressedAgainAndRestartedIsPaidOnceOnBothSides) {
    // One kind of change: how it is pressed, the route whose requests are counted, and the check
    // that both sides hold it once.
    struct Site {
        const char* name;
        const char* route;
        std::function<void(std::function<void(bool)>)> press;
        std::function<void()> expectPaidOnce;
    };
    Open();
    ::LinkageManager* linkage = ::LinkageManager::Instance();
    linkage->Init();
    // Init must have read the mission table first, or there would be no missions to draw and no
    // first entry to take.
    linkage->GetLinkageData()->InitTodayMissionMap();
    const std::string mission = linkage->GetLinkageData()->todayMissionMap.begin()->first;
    const long long diamonds = Diamonds();
    // The order matters: the 120 points of the first site are what allow the stage claim of the
    // second, which needs 100.
    const std::vector<Site> sites = {
        {"a mission's points", ApiService::GainLinkagePoint,
         [mission](std::function<void(bool)> heard) {
             ::LinkageManager::Instance()->GainLinkagePoint(120, false, heard, {{"mission", mission}});
         },
         [&, mission] {
             EXPECT_EQ(ServerPoints(), 120);
             // The data is fetched again inside the check, because the restart has replaced the
             // record that was there before.
             auto data = ::LinkageManager::Instance()->GetLinkageData();
             ASSERT_TRUE(data->todayMissionMap.contains(mission));
             EXPECT_EQ(data->linkagePoint, 120);
             // The mission's mark and its points are stored by one change, so after a restart
             // neither may be found without the other.
             EXPECT_TRUE(data->todayMissionMap.find(mission)->second);
         }},
        {"a stage's rewards", ApiService::ClaimStageReward,
         [](std::function<void(bool)> heard) {
             ::LinkageManager::Instance()->ClaimStageReward(1, StageRewards(1), heard);
         },
         [&] {
             EXPECT_TRUE(Stages().at("1"));
             EXPECT_EQ(Diamonds(), diamonds + 100);
             EXPECT_EQ(ServerPoints(), 120);
         }},
    };
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const int sent = Hits(site.route);
        ASSERT_NO_FATAL_FAILURE(Script(site.route, ordered_json::array({{{"stallMs", 16000}}})));
        std::optional<bool> first, second;
        site.press([&](bool ok) { first = ok; });
        // The second press has to come after the first request has reached the server, while its
        // reply is stalled.
        ASSERT_TRUE(AwaitHits(site.route, sent + 1));
        site.press([&](bool ok) { second = ok; });
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "open: the second press adds no change";
        // The stalled try has to time out and its resend has to be answered before the journal is
        // empty.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }, 40));
        EXPECT_EQ(second, true) << "the second press hears the open change's answer";
        // The second press took the place of the first as listener, so the first callback is not
        // called.
        EXPECT_FALSE(first.has_value());
        ASSERT_TRUE(testsupport::Settle());

        // Dropping the memory makes the checks read what was committed and not what the answer
        // left in memory.
        Restart();
        site.expectPaidOnce();
        EXPECT_EQ(Hits(site.route), sent + 2) << "the stalled try and its resend under one id";
    }
    // A claim pressed after the restart is refused and pays nothing more.
    std::optional<bool> again;
    sites[1].press([&](bool ok) { again = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return again.has_value(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(again, false);
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "a final refusal drops the entry";
    // The totals are compared with the same starting values as before, so a second payment would
    // show here.
    sites[1].expectPaidOnce();
}

// A stage's ledger kinds go through the journal from its settle, committed with it: killed while
// their booking's reply stalls, the next start resends them under their ids and the ledger holds
// them once, next to the stage's skill, once, in the reloaded record.
TEST_F(LinkageManager, AStagesLedgerKindsKilledWhileTheirReplyStallsAreBookedOnceAtTheNextStart) {
    auto userInfo = [this](const char* key) {
        return Direct("GET", ApiService::GetUserInfo)["data"].value(key, -1LL);
    };
    Open();
    // Enough points for stage 3, whose rewards include points that the ledger books.
    ASSERT_TRUE(Gain(600));
    const long long expedition = userInfo("expeditionPoint"), arena = userInfo("arenaPoint");
    const int sent = Hits(ApiService::UpdateUserInfo);
    // The ledger's route is stalled and not the claim's, so the claim itself succeeds and its
    // bookings are caught halfway.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    std::optional<bool> claimed;
    ::LinkageManager::Instance()->ClaimStageReward(3, StageRewards(3), [&](bool ok) { claimed = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }));
    EXPECT_EQ(claimed, true);
    // The claim was already answered with yes, so from here on the two entries are what guarantees
    // the bookings.
    ASSERT_EQ(::ChangeJournal::All().size(), 2u) << "the expedition and arena points, kept with the settle";
    const int reads = Hits(ApiService::GetUserInfo);
    // Two entries will settle, so two read-backs are expected and held.
    HoldReadBack(2);

    Restart();
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
    // The first booking went out twice and the second once, which makes three.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 3) << "the stalled booking resent, then the other";
    // Both read-backs have to be through first, because userInfo uses the same route and could
    // take an answer meant for them.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::GetUserInfo) >= reads + 2; }, 10));
    EXPECT_EQ(userInfo("expeditionPoint"), expedition + 100);
    EXPECT_EQ(userInfo("arenaPoint"), arena + 100);
    const std::vector<int>& skills = ::LinkageManager::Instance()->GetLinkageData()->skillList;
    // The skill was granted with the settle and must not be added again by the resends.
    EXPECT_EQ(std::count(skills.begin(), skills.end(), 3), 1);
}

TEST_F(LinkageManager, AResentGainPaysOnceAndTheCheatPathIsRefused) {
    Open();
    int answered = 0;
    // Both requests carry the same fixed id and are sent without waiting, as a repeat after a lost
    // reply would be.
    for (int i = 0; i < 2; ++i)
        MonoExtension::PostRaw(
            HttpUtils::Instance(), "linkage/getLinkagePoint", {{"linkagePoint", 40}, {"isCheatGain", false}},
            [&](const HttpEnvelope& res) { answered += res.code == ResultCode::Success; }, false, false,
            false, "linkage-gain-once");
    // Both must hear success, since the sender of a repeat cannot know that the first one counted.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return answered == 2; }));
    EXPECT_EQ(ServerPoints(), 40) << "the same request id answered twice, paid once";

    std::optional<bool> cheat;
    ::LinkageManager::Instance()->GainLinkagePoint(500, true, [&](bool ok) { cheat = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return cheat.has_value(); }));
    // The event is open and the points would be allowed, so the refusal comes from the cheat flag.
    EXPECT_FALSE(*cheat);
    EXPECT_EQ(ServerPoints(), 40);
    // Sent straight to the server, whose own check must turn down a stage that does not exist.
    EXPECT_EQ(Direct("POST", "linkage/claimStageReward", {{"stage", 9}})["code"], 422);
}

TEST_F(LinkageManager, AResetBeforeTheTableIsReadLeavesNoMissionsAndTheNextDrawFindsThem) {
    ::LinkageManager* linkage = ::LinkageManager::Instance();
    // The precondition of the test: the table has not been read, so the reset has nothing to draw
    // from.
    ASSERT_TRUE(linkage->missionMap.empty());
    linkage->GetLinkageData()->ResetData();
    EXPECT_TRUE(linkage->GetLinkageData()->todayMissionMap.empty());
    linkage->Init();
    // The empty draw was not taken as final, so once the table is read the day gets its three
    // missions.
    linkage->GetLinkageData()->InitTodayMissionMap();
    EXPECT_EQ(linkage->GetLinkageData()->todayMissionMap.size(), 3u);
}

}  // namespace activity_linkage_test
