// The friends-and-mentors service: its two badges, its caches around fetches that fail or
// overlap, the name it reports, and the feature played by three accounts on a devserver.
#include "social/TFMgr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "net/ApiService.h"
#include "platform/AppCfg.h"
#include "social/TFService.h"
#include "support/EngineFixture.h"
#include "support/GameServerFixture.h"

namespace tf_mgr_test {

using nlohmann::ordered_json;

FriendItemData Friend(int isClaimReward) {
    FriendItemData f;
    f.friendId = "f";
    f.isClaimReward = isClaimReward;
    return f;
}

class TFMgr : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        Fennick::AppCfg::isHttpLog = true;
    }
    void TearDown() override {
        ::TFMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + directToken; }

    // The client speaks as this account from now on.
    testsupport::DevServerPlayer As(const std::string& openId) {
        testsupport::DevServerPlayer p = SignIn(openId);
        directToken = p.token;
        return p;
    }
    // Runs an action until its answer arrived; its code.
    template <class Send>
    int Act(Send send) {
        std::optional<int> code;
        send([&code](const HttpEnvelope& e) { code = e.code; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return code.has_value(); }));
        return code.value_or(0);
    }
    template <class T, class Fetch>
    std::optional<T> Get(Fetch fetch) {
        std::optional<std::optional<T>> got;
        fetch([&got](const std::optional<T>& r) { got = r; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    std::optional<FriendListBody> Friends() {
        return Get<FriendListBody>([](auto cb) { ::TFMgr::Instance()->GetFriendData(cb); });
    }

    std::string directToken;
};

TEST_F(TFMgr, APourRewardWaitsOnlyWhereAFriendsPoursAreClaimable) {
    ::TFMgr* mgr = ::TFMgr::Instance();
    EXPECT_FALSE(mgr->hasPourReward()) << "no reply yet";
    struct Case {
        std::vector<int> states;
        bool expected;
    } cases[] = {{{}, false}, {{2}, false}, {{0, 2}, false}, {{1}, true}, {{2, 0, 1}, true}};
    for (const Case& c : cases) {
        FriendListBody body;
        for (int s : c.states) body.friendList.push_back(Friend(s));
        mgr->friendData = body;
        EXPECT_EQ(mgr->hasPourReward(), c.expected) << testing::PrintToString(c.states);
    }
}

TEST_F(TFMgr, ATeacherRewardWaitsForAnUnclaimedEpochTheDiscipleReached) {
    ::TFMgr* mgr = ::TFMgr::Instance();
    EXPECT_FALSE(mgr->hasTeacherReward()) << "no reply yet";
    struct Case {
        int epoch;
        engine::OrderedMap<std::string, bool> state;
        bool expected;
    } cases[] = {
        {3, {{"1", true}, {"2", true}, {"3", false}}, true},
        {2, {{"1", true}, {"2", true}, {"3", false}}, false},
        {9, {{"1", true}, {"8", false}}, true},   // above teacherRewardAmount still counts
        {3, {{"x", false}, {"1", false}}, true},  // a key that is no epoch is skipped
        {3, {{"2x", false}}, false},
    };
    for (const Case& c : cases) {
        DiscipleItemData d;
        d.discipleEpoch = c.epoch;
        d.epochClaimState = c.state;
        mgr->teacherData = DiscipleListBody{"", {d}};
        EXPECT_EQ(mgr->hasTeacherReward(), c.expected) << c.epoch;
    }
    mgr->teacherData = DiscipleListBody{};
    EXPECT_FALSE(mgr->hasTeacherReward()) << "no disciples";
}

TEST_F(TFMgr, AFailedFetchLeavesItsCacheNoneAndAnEmptyNameIsSentAsNoName) {
    As("open-a");
    ::TFMgr* mgr = ::TFMgr::Instance();
    ASSERT_TRUE(Friends());
    ASSERT_TRUE(mgr->friendData);
    EXPECT_EQ(SentBodies(ApiService::GetFriendList),
              std::vector<std::string>{R"({"userName":"无名氏","avatar":"","avatarFrame":"","epoch":0})"});

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetFriendList, ordered_json::array({{{"code", 500}}})));
    std::optional<std::optional<FriendListBody>> got;
    mgr->GetFriendData([&](const std::optional<FriendListBody>& r) { got = r; });
    EXPECT_FALSE(mgr->friendData) << "none as soon as the fetch is sent";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->has_value());
    EXPECT_FALSE(mgr->friendData) << "a failure sets nothing";
    EXPECT_FALSE(mgr->hasPourReward());

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetDiscipleList, ordered_json::array({{{"code", 500}}})));
    EXPECT_FALSE(Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); }));
    EXPECT_FALSE(mgr->teacherData);
    EXPECT_TRUE(Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); }));
    EXPECT_TRUE(mgr->teacherData) << "a later success fills it";
}

TEST_F(TFMgr, OfTwoOverlappingFetchesTheLastReplyWins) {
    As("open-a");
    ::TFMgr* mgr = ::TFMgr::Instance();
    ordered_json late = {{"friendList", {{{"friendId", "late"}, {"isClaimReward", 1}}}}};
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetFriendList,
                                   ordered_json::array({{{"code", 1}, {"data", late}, {"stallMs", 1500}}})));
    int replies = 0;
    mgr->GetFriendData([&](const std::optional<FriendListBody>&) { ++replies; });
    testsupport::PumpUntil([] { return false; }, 0.2);  // the first is asked before the second
    mgr->GetFriendData([&](const std::optional<FriendListBody>&) { ++replies; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return replies == 1; }));
    ASSERT_TRUE(mgr->friendData);
    EXPECT_TRUE(mgr->friendData->friendList.empty()) << "the unstalled reply came first";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return replies == 2; }));
    ASSERT_TRUE(mgr->friendData);
    ASSERT_EQ(mgr->friendData->friendList.size(), 1u);
    EXPECT_EQ(mgr->friendData->friendList[0].friendId, "late");
    EXPECT_TRUE(mgr->hasPourReward());
}

TEST_F(TFMgr, RegisterKeepsTheNameOnlyWhileThePlayerHasNoneAndLeavesTheCache) {
    As("open-a");
    GameManager* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->PlayerData->userName = "";
    root->PlayerData->epoch = 3;
    ::TFMgr* mgr = ::TFMgr::Instance();
    int finished = 0;
    mgr->Register("阿明", [&] { ++finished; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(root->PlayerData->userName, "阿明");
    EXPECT_FALSE(mgr->friendData) << "a registration is no friend list fetch";
    mgr->Register("阿强", [&] { ++finished; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished == 2; }));
    EXPECT_EQ(root->PlayerData->userName, "阿明") << "a held name stays";
    std::vector<std::string> sent = SentBodies(ApiService::GetFriendList);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], R"({"userName":"阿明","avatar":"Sprites/Soldier/A1","avatarFrame":"","epoch":3})");

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetFriendList, ordered_json::array({{{"code", 500}}})));
    mgr->Register("阿亮", [&] { ++finished; });
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(finished, 2) << "a failure does not finish";
}

TEST_F(TFMgr, ThreePlayersBefriendPourClaimAndTeach) {
    using S = TFService;
    ::TFMgr* mgr = ::TFMgr::Instance();
    const auto c = As("open-c"), b = As("open-b"), a = As("open-a");
    EXPECT_EQ(Act([&](auto cb) { S::ApplyToAddFriend(nullptr, b.id, cb); }), 1);

    As("open-b");
    auto applies = Get<std::vector<FriendApplyItemData>>([&](auto cb) { mgr->GetFriendApplyData(cb); });
    ASSERT_TRUE(applies);
    ASSERT_EQ(applies->size(), 1u);
    EXPECT_EQ((*applies)[0].friendId, a.id);
    EXPECT_EQ(Act([&](auto cb) { S::ConfirmFriendAdd(nullptr, a.id, cb); }), 1);
    auto bf = Friends();
    ASSERT_TRUE(bf);
    ASSERT_EQ(bf->friendList.size(), 1u);
    EXPECT_EQ(bf->friendList[0].friendId, a.id);

    As("open-a");
    auto af = Friends();
    ASSERT_TRUE(af);
    ASSERT_EQ(af->friendList.size(), 1u);
    EXPECT_EQ(af->friendList[0].friendId, b.id);
    EXPECT_EQ(Act([&](auto cb) { S::PourFriend(nullptr, b.id, cb); }), 1);

    As("open-c");
    EXPECT_EQ(Act([&](auto cb) { S::PourFriend(nullptr, b.id, cb); }), 403) << "C is no friend of B";

    As("open-b");
    ASSERT_TRUE(Friends());
    EXPECT_TRUE(mgr->hasPourReward());
    auto pours = Get<std::vector<PourItemData>>([&](auto cb) { mgr->GetPourData(cb); });
    ASSERT_TRUE(pours);
    ASSERT_EQ(pours->size(), 1u);
    EXPECT_EQ((*pours)[0].fid, a.id);
    const std::string pourId = (*pours)[0].pourId;
    EXPECT_EQ(Act([&](auto cb) { S::ClaimReward(nullptr, {pourId}, cb); }), 1);
    EXPECT_EQ(Act([&](auto cb) { S::ClaimReward(nullptr, {pourId}, cb); }), 403) << "once";
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"].value("commonBucketAmount", -1), 1);
    bf = Friends();
    ASSERT_TRUE(bf);
    EXPECT_EQ(bf->claimPourRewardCount, 1);
    EXPECT_FALSE(mgr->hasPourReward());

    EXPECT_EQ(Act([&](auto cb) { S::SendStudentRequest(nullptr, a.id, 1, cb); }), 1);
    EXPECT_EQ(Act([&](auto cb) { S::UploadFlightCamp(nullptr, a.id, "{}", cb); }), 403)
        << "A's id is not B's";

    As("open-a");
    auto requests = Get<std::vector<TeacherApplyItemData>>([&](auto cb) { mgr->GetTeacherApplyData(cb); });
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_EQ((*requests)[0].discipleId, b.id);
    EXPECT_EQ(Act([&](auto cb) { S::ConfirmTeacher(nullptr, b.id, cb); }), 1);
    auto disciples = Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); });
    ASSERT_TRUE(disciples);
    ASSERT_EQ(disciples->discipleList.size(), 1u);
    EXPECT_EQ(disciples->discipleList[0].discipleEpoch, 1);
    EXPECT_FALSE(disciples->discipleList[0].IsClaim(1));
    EXPECT_TRUE(mgr->hasTeacherReward());
    EXPECT_EQ(Act([&](auto cb) { S::ClaimStudentReward(nullptr, b.id, 1, cb); }), 1);
    EXPECT_EQ(Act([&](auto cb) { S::ClaimStudentReward(nullptr, b.id, 1, cb); }), 403) << "once";
    disciples = Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); });
    ASSERT_TRUE(disciples);
    EXPECT_TRUE(disciples->discipleList[0].IsClaim(1));
    EXPECT_FALSE(mgr->hasTeacherReward());
    (void)c;
}

}  // namespace tf_mgr_test
