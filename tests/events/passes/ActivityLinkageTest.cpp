// The activity list and the crossover open state against a devserver: the fetch, lookups and the
// countdown; the open rule with its resend, and the open state kept per account.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "events/passes/ActivityManager.h"
#include "events/passes/LinkageManager.h"
#include "support/GameServerFixture.h"

namespace activity_linkage_test {

using nlohmann::ordered_json;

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
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    // Loads the list and waits for its answer.
    int Load() {
        int heard = -1;
        ::ActivityManager::Instance()->LoadAllActivity(
            [&](const ::ActivityManager::ActivityList& list) { heard = static_cast<int>(list.size()); });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return heard >= 0; }));
        return heard;
    }
    void WriteList(const ordered_json& list) {
        std::ofstream(DataDir().path() / "activities.json") << list.dump();
    }
    LinkageOpenState State() {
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

class ActivityManager : public ActivityLinkageTest {};
class LinkageManager : public ActivityLinkageTest {};

TEST_F(ActivityManager, TheListAnswersLookupsAndAFailedFetchKeepsIt) {
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("5"), nullptr) << "nothing before the fetch";
    ASSERT_EQ(Load(), 2);
    auto draw = ::ActivityManager::Instance()->GetActivityByID("5");
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->IsOpen());
    EXPECT_FLOAT_EQ(draw->expireTime, 7 * 24 * 3600);
    EXPECT_NE(::ActivityManager::Instance()->GetActivityByID("7"), nullptr);
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("3"), nullptr);

    Script("activity/aliveActivity_v1", ordered_json::array({{{"code", 500}}}));
    EXPECT_EQ(Load(), 2) << "the list from before";

    WriteList(ordered_json::array({{{"id", "5"}, {"expireTime", 1}}, {{"id", "5"}, {"expireTime", 2}}}));
    ASSERT_EQ(Load(), 2);
    EXPECT_FLOAT_EQ(::ActivityManager::Instance()->GetActivityByID("5")->expireTime, 1) << "the first of two";
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("7"), nullptr);
    EXPECT_NE(draw->expireTime, 1) << "an entity of an earlier fetch keeps its values";
    WriteList(ordered_json::array());
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(::ActivityManager::Instance()->GetActivityByID("5"), nullptr);
}

TEST_F(ActivityManager, TheTimersCountDownInStepsOfJustOverASecond) {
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
    Frames(61);
    EXPECT_FLOAT_EQ(draw->expireTime, 0.5f) << "no step before just over a second";
    Frames(2);
    EXPECT_NEAR(draw->expireTime, 0.5 - 61.0 / 60, 1e-4);
    EXPECT_FALSE(draw->IsOpen());
    EXPECT_NEAR(draw->rewardExpireTime, 10 - 61.0 / 60, 1e-4);
    EXPECT_FLOAT_EQ(later->expireTime, 0) << "a timer at 0 stays there";
    EXPECT_NEAR(later->openExpireTime, 3 - 61.0 / 60, 1e-4);
}

TEST_F(LinkageManager, TheOpenStateIsKeptPerAccount) {
    EXPECT_FALSE(State().open) << "closed until the account opens it";
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 0) << "never sent, so not sent again";
    bool confirmed = false;
    ::LinkageManager::Instance()->OpenPlayerVedOzIdorActivity([&](bool ok) { confirmed = ok; });
    EXPECT_TRUE(::LinkageManager::Instance()->GetLinkageData()->requestOpenActivity);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(confirmed);
    LinkageOpenState state = State();
    EXPECT_TRUE(state.Running());
    EXPECT_NEAR(state.duringTime, 7 * 24 * 3600, 60);
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 1) << "confirmed, not sent again";

    SignIn("open-activity-b");
    EXPECT_FALSE(Direct("GET", "linkage/getPlayerVedOzIdorActivityOpenState")["data"].value("open", true))
        << "another account's opening is not this one's";
    SignIn("open-activity-a");
    AdvanceClock(7 * 24 * 3600 + 1);
    EXPECT_FALSE(State().open) << "a week after the opening";
}

TEST_F(LinkageManager, AnUnconfirmedOpenRequestIsSentAgainBeforeTheState) {
    Script("linkage/openPlayerVedOzIdorActivity", ordered_json::array({{{"code", 500}}}));
    ::LinkageManager::Instance()->OpenPlayerVedOzIdorActivity();
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_FALSE(::LinkageManager::Instance()->GetLinkageData()->openActivityResult);

    // The resend fails again: a closed state, and the state is not asked.
    Script("linkage/openPlayerVedOzIdorActivity", ordered_json::array({{{"code", 500}}}));
    const int asked = Hits("linkage/getPlayerVedOzIdorActivityOpenState");
    EXPECT_FALSE(State().open);
    EXPECT_EQ(Hits("linkage/getPlayerVedOzIdorActivityOpenState"), asked);

    EXPECT_TRUE(State().Running()) << "the resend succeeds, then the state answers";
    EXPECT_EQ(Hits("linkage/openPlayerVedOzIdorActivity"), 3);
    EXPECT_TRUE(::LinkageManager::Instance()->GetLinkageData()->openActivityResult);
}

}  // namespace activity_linkage_test
