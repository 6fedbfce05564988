#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "net/GlobalMgr.h"
#include "support/EngineFixture.h"
#include "ui/RewardHelper.h"

namespace {

using T = GameRewardType;
using Grant = ::RewardHelper::LocalGrant;

class RewardHelper : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::RewardHelper::ResetForTests();
        GlobalMgr::ResetForTests();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        ::RewardHelper::ResetForTests();
        GlobalMgr::ResetForTests();
        EngineTest::TearDown();
    }
    // Records the result callback and the local grants seen at that moment.
    std::function<void(bool)> Recorder() {
        return [this](bool ok) {
            results.push_back(ok);
            grantsAtResult = ::RewardHelper::LocalGrants().size();
        };
    }
    std::vector<bool> results;
    size_t grantsAtResult = 99;
};

TEST_F(RewardHelper, ServerKeptKindsFirstThenLocalOnes) {
    ::RewardHelper::GainReward({{T::Diamond, "50"}, {T::Coin, "3"}}, Recorder(), GetRewardType::InviteFriend);
    ASSERT_EQ(GlobalMgr::Pending().size(), 1u);
    EXPECT_EQ(GlobalMgr::Pending()[0].modifyMap,
              (std::vector<ModifyUserInfoBody>{{UserInfoType::Diamond, 50, UpdateMode::Gain}}));
    EXPECT_EQ(GlobalMgr::Pending()[0].getType, "InviteFriend");
    EXPECT_TRUE(::RewardHelper::LocalGrants().empty());  // nothing local before the server confirms
    GlobalMgr::CompletePending(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(grantsAtResult, 0u);  // result is told before the local grant
    EXPECT_EQ(::RewardHelper::LocalGrants(),
              (std::vector<Grant>{{T::Coin, "180", "Normal"}}));  // minutes of income
}

TEST_F(RewardHelper, FailedServerStepGrantsNothingLocally) {
    ::RewardHelper::GainReward({{T::GiantPoint, "5"}, {T::Iron, "2"}, {T::Giant, "1001"}}, Recorder(), "x");
    EXPECT_EQ(GlobalMgr::Pending()[0].modifyMap,
              (std::vector<ModifyUserInfoBody>{{UserInfoType::GiantPoint, 5, UpdateMode::Gain}}));
    GlobalMgr::CompletePending(false);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(::RewardHelper::LocalGrants().empty());
}

TEST_F(RewardHelper, LocalOnlyMapsGrantAtOnce) {
    ::RewardHelper::GainReward({{T::Coin, "2"}, {T::Iron, "7"}, {T::Giant, "1001"}, {T::AdTicket, "1"}},
                               Recorder(), GetRewardType::ADFinish_Dinner);
    EXPECT_TRUE(GlobalMgr::Pending().empty());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(grantsAtResult, 3u);
    EXPECT_EQ(::RewardHelper::LocalGrants(), (std::vector<Grant>{{T::Coin, "120", "Normal"},
                                                                 {T::Iron, "7", "获得奖励"},
                                                                 {T::Giant, "1001", "ADFinish_Dinner"}}));
}

TEST_F(RewardHelper, OwnedCardBecomesGiantPointsOnTheServer) {
    ::RewardHelper::OwnsCard = [](const std::string& id) { return id == "1001"; };
    ::RewardHelper::OwnedCardPoints = [](const std::string&) { return 40; };
    ::RewardHelper::GainReward({{T::Giant, "1001"}, {T::Giant, "1002"}}, Recorder(), "x");
    ASSERT_EQ(GlobalMgr::Pending().size(), 1u);
    EXPECT_EQ(GlobalMgr::Pending()[0].modifyMap,
              (std::vector<ModifyUserInfoBody>{{UserInfoType::GiantPoint, 40, UpdateMode::Gain}}));
    GlobalMgr::CompletePending(true);
    EXPECT_EQ(::RewardHelper::LocalGrants(), (std::vector<Grant>{{T::Giant, "1002", "x"}}));
}

TEST_F(RewardHelper, ListFormMergesAmountsPerKind) {
    auto map = ::RewardHelper::ConvertListToDictionary_MergeValues(
        {{T::Iron, 2, ""}, {T::Coin, 1, ""}, {T::Iron, 5, ""}});
    EXPECT_EQ(map, (::RewardHelper::RewardMap{{T::Iron, "7"}, {T::Coin, "1"}}));
}

TEST_F(RewardHelper, Lookups) {
    EXPECT_NE(::RewardHelper::GetIcon(T::Coin, ""), nullptr);
    EXPECT_EQ(::RewardHelper::GetIcon(T::ArenaPoint, "3"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("得到奖励icon出错：ArenaPoint-3", engine::LogType::Error));
    EXPECT_EQ(::RewardHelper::GetDes(T::Diamond, "20"), "20");
    EXPECT_EQ(::RewardHelper::GetDes(T::ExpeditionPoint, "4"), "");
    EXPECT_EQ(::RewardHelper::GetDes_(T::Iron, "5", 1), "+5");
    EXPECT_EQ(::RewardHelper::GetDes_(T::Diamond, "5", 1), "+5");
    EXPECT_EQ(::RewardHelper::GetDes_(T::Diamond, "5", 2), "+5<color=#FF0000>(x2)</color>");
    EXPECT_EQ(::RewardHelper::GetPrefabPath(T::GiantPoint), "Prefabs/UI/UI_GiantPoint");
    EXPECT_EQ(::RewardHelper::GetPrefabPath(T::Giant), "");
}

}  // namespace
