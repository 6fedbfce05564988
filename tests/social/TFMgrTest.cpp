// The friends-and-mentors service: its two badges, its caches around fetches that fail or
// overlap, the name it reports, and the feature played by three accounts on a devserver.
#include "social/TFMgr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/AppCfg.h"
#include "social/TFConfig.h"
#include "social/TFMissions.h"
#include "social/TFService.h"
#include "support/EngineFixture.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"

namespace tf_mgr_test {

using nlohmann::ordered_json;

// Sets just the id and the claim state, which is enough for the badge test; the other fields keep
// their defaults.
FriendItemData Friend(int isClaimReward) {
    FriendItemData f;
    f.friendId = "f";
    f.isClaimReward = isClaimReward;
    return f;
}

// Shares its name with the service, so the tests write ::TFMgr for the service and plain TFMgr for
// this fixture.
class TFMgr : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the setup goes on.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        Fennick::AppCfg::isHttpLog = true;
    }
    void TearDown() override {
        ::TFMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Requests sent with Direct carry the token of the latest As call, so they speak for the same
    // account as the client.
    std::string DirectAuthorization() const override { return "Game-" + directToken; }

    // The client speaks as this account from now on.
    testsupport::DevServerPlayer As(const std::string& openId) {
        // The token is copied right after signing in; without that, Direct would go on speaking
        // for the previous account.
        testsupport::DevServerPlayer p = SignIn(openId);
        directToken = p.token;
        return p;
    }
    // Runs an action until its answer arrived; its code.
    template <class Send>
    int Act(Send send) {
        // The optional tells an answer that has not arrived from one whose code is 0. If none
        // arrives, the EXPECT fails and 0 is returned, which no caller expects as a code.
        std::optional<int> code;
        send([&code](const HttpEnvelope& e) { code = e.code; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return code.has_value(); }));
        return code.value_or(0);
    }
    template <class T, class Fetch>
    std::optional<T> Get(Fetch fetch) {
        // The outer optional says that the callback ran, the inner one whether the fetch brought
        // data. A failed fetch therefore ends the wait with the outer set and the inner empty. The
        // return value folds both levels together, so a caller sees an empty result for a failure
        // and for a time-out, but only the time-out fails the EXPECT.
        std::optional<std::optional<T>> got;
        fetch([&got](const std::optional<T>& r) { got = r; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    // This is a real fetch each time, so besides returning the list it replaces the service's
    // friendData, which hasPourReward reads.
    std::optional<FriendListBody> Friends() {
        return Get<FriendListBody>([](auto cb) { ::TFMgr::Instance()->GetFriendData(cb); });
    }

    std::string directToken;
};

TEST_F(TFMgr, APourRewardWaitsOnlyWhereAFriendsPoursAreClaimable) {
    ::TFMgr* mgr = ::TFMgr::Instance();
    EXPECT_FALSE(mgr->hasPourReward()) << "no reply yet";
    struct Case {
        // Only state 1 counts as claimable: 0 and 2 together give no badge, while one 1 at the end
        // of 2, 0, 1 does. The replies are put straight into the cache, so the server plays no
        // part.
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
    // An epoch counts when its state is false and it is not above discipleEpoch. With epoch 3 the
    // open "3" counts, as 3 is reached; with epoch 2 the same map gives nothing, as 3 is still
    // ahead.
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
    // The "2x" case requires the whole key to be a number: reading just its leading 2 would find
    // an open epoch below 3 and wrongly light the badge.
    for (const Case& c : cases) {
        DiscipleItemData d;
        d.discipleEpoch = c.epoch;
        d.epochClaimState = c.state;
        mgr->teacherData = DiscipleListBody{"", {d}};
        EXPECT_EQ(mgr->hasTeacherReward(), c.expected) << c.epoch;
    }
    // A reply with an empty list is a different state from no reply at all, and both must give
    // false.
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
    // Called directly and not through Friends, which would pump until the reply. The check on the
    // next line has to run before any reply can arrive, to show that the list fetched above is
    // dropped at sending.
    mgr->GetFriendData([&](const std::optional<FriendListBody>& r) { got = r; });
    EXPECT_FALSE(mgr->friendData) << "none as soon as the fetch is sent";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
    // The callback did run, with an empty result: a caller is told of the failure and is not left
    // waiting.
    EXPECT_FALSE(got->has_value());
    EXPECT_FALSE(mgr->friendData) << "a failure sets nothing";
    EXPECT_FALSE(mgr->hasPourReward());

    // The script holds one answer, so the first fetch below gets the 500 and the second reaches
    // the server's normal reply.
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetDiscipleList, ordered_json::array({{{"code", 500}}})));
    EXPECT_FALSE(Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); }));
    EXPECT_FALSE(mgr->teacherData);
    EXPECT_TRUE(Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); }));
    EXPECT_TRUE(mgr->teacherData) << "a later success fills it";
}

TEST_F(TFMgr, OfTwoOverlappingFetchesTheLastReplyWins) {
    As("open-a");
    ::TFMgr* mgr = ::TFMgr::Instance();
    // The stalled reply is made recognisable by an id and a claimable state that the real, empty
    // list of this account does not have.
    ordered_json late = {{"friendList", {{{"friendId", "late"}, {"isClaimReward", 1}}}}};
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetFriendList,
                                   ordered_json::array({{{"code", 1}, {"data", late}, {"stallMs", 5000}}})));
    int replies = 0;
    // Taken as a baseline, so the wait below is for one further request and does not depend on
    // earlier ones.
    const int asked = Hits(ApiService::GetFriendList);
    mgr->GetFriendData([&](const std::optional<FriendListBody>&) { ++replies; });
    // The first is asked before the second.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::GetFriendList) == asked + 1; }));
    // The single scripted answer is already used up by the first request, so this one is answered
    // at once with the account's real list.
    mgr->GetFriendData([&](const std::optional<FriendListBody>&) { ++replies; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return replies == 1; }));
    ASSERT_TRUE(mgr->friendData);
    EXPECT_TRUE(mgr->friendData->friendList.empty()) << "the unstalled reply came first";
    // The cache follows the order in which replies arrive, not the order of asking: the older
    // request ends last and replaces the newer, empty list, which also turns the badge on.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return replies == 2; }));
    ASSERT_TRUE(mgr->friendData);
    ASSERT_EQ(mgr->friendData->friendList.size(), 1u);
    EXPECT_EQ(mgr->friendData->friendList[0].friendId, "late");
    EXPECT_TRUE(mgr->hasPourReward());
}

TEST_F(TFMgr, RegisterKeepsTheNameOnlyWhileThePlayerHasNoneAndLeavesTheCache) {
    As("open-a");
    // Register writes the name into the player record held by GameManager, so this test needs one.
    // The name is emptied to let the first call set it, and epoch 3 is chosen to be recognised in
    // the request body.
    GameManager* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->PlayerData->userName = "";
    root->PlayerData->epoch = 3;
    ::TFMgr* mgr = ::TFMgr::Instance();
    int finished = 0;
    mgr->Register("阿明", [&] { ++finished; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(root->PlayerData->userName, "阿明");
    // Registration goes through the same endpoint as the friend list, as the two bodies counted
    // below show, yet its reply must not fill the cache.
    EXPECT_FALSE(mgr->friendData) << "a registration is no friend list fetch";
    mgr->Register("阿强", [&] { ++finished; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished == 2; }));
    EXPECT_EQ(root->PlayerData->userName, "阿明") << "a held name stays";
    std::vector<std::string> sent = SentBodies(ApiService::GetFriendList);
    ASSERT_EQ(sent.size(), 2u);
    // The first body already carries the new name, together with the avatar and epoch of the
    // player record.
    EXPECT_EQ(sent[0], R"({"userName":"阿明","avatar":"Sprites/Soldier/A1","avatarFrame":"","epoch":3})");

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::GetFriendList, ordered_json::array({{{"code", 500}}})));
    mgr->Register("阿亮", [&] { ++finished; });
    // There is no callback to wait for after a failure, so the test lets the traffic settle and
    // then checks that the count stayed at 2.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(finished, 2) << "a failure does not finish";
}

TEST_F(TFMgr, ThreePlayersBefriendPourClaimAndTeach) {
    using S = TFService;
    ::TFMgr* mgr = ::TFMgr::Instance();
    // The declarators run from left to right, so A signs in last and is the account that sends the
    // application below.
    const auto c = As("open-c"), b = As("open-b"), a = As("open-a");
    EXPECT_EQ(Act([&](auto cb) { S::ApplyToAddFriend(nullptr, b.id, cb); }), 1);

    As("open-b");
    auto applies = Get<std::vector<FriendApplyItemData>>([&](auto cb) { mgr->GetFriendApplyData(cb); });
    ASSERT_TRUE(applies);
    ASSERT_EQ(applies->size(), 1u);
    EXPECT_EQ((*applies)[0].friendId, a.id);
    // A confirmation by B is enough for both sides: B's list holds A here, and A's list holds B
    // further down.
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
    // The badge reads only the cache, so the list has to be fetched as B before hasPourReward can
    // see A's pour.
    ASSERT_TRUE(Friends());
    EXPECT_TRUE(mgr->hasPourReward());
    auto pours = Get<std::vector<PourItemData>>([&](auto cb) { mgr->GetPourData(cb); });
    ASSERT_TRUE(pours);
    ASSERT_EQ(pours->size(), 1u);
    EXPECT_EQ((*pours)[0].fid, a.id);
    // The claim needs the id the server gave this pour, which is known only from the pour list.
    const std::string pourId = (*pours)[0].pourId;
    EXPECT_EQ(Act([&](auto cb) { S::ClaimReward({pourId}, cb); }), 1);
    EXPECT_EQ(Act([&](auto cb) { S::ClaimReward({pourId}, cb); }), 403) << "once";
    EXPECT_EQ(Direct("GET", ApiService::GetUserInfo)["data"].value("commonBucketAmount", -1), 1);
    // Fetched again because claiming with TFService here is followed by checks on the server's
    // view: one claim counted and no claimable friend left.
    bf = Friends();
    ASSERT_TRUE(bf);
    EXPECT_EQ(bf->claimPourRewardCount, 1);
    EXPECT_FALSE(mgr->hasPourReward());

    // The 1 is the epoch B reports with the request; it comes back as discipleEpoch in A's
    // disciple list.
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
    // B has reached epoch 1 and its reward is still open, so 1 against 1 is enough to light the
    // badge. After the claim, the same row reads as claimed and the badge goes out.
    EXPECT_TRUE(mgr->hasTeacherReward());
    EXPECT_EQ(Act([&](auto cb) { S::ClaimStudentReward(b.id, 1, cb); }), 1);
    EXPECT_EQ(Act([&](auto cb) { S::ClaimStudentReward(b.id, 1, cb); }), 403) << "once";
    disciples = Get<DiscipleListBody>([&](auto cb) { mgr->GetTeacherData(cb); });
    ASSERT_TRUE(disciples);
    EXPECT_TRUE(disciples->discipleList[0].IsClaim(1));
    EXPECT_FALSE(mgr->hasTeacherReward());
    (void)c;
}

// The claims that pay: each one's reply stalls past the time-out, a second press comes while it is
// open, and the records are read back from the store as a new run would.
class TFClaims : public TFMgr {
protected:
    void SetUp() override {
        TFMgr::SetUp();
        // The base SetUp may have returned early, and that does not stop this one by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        // A copy is edited, so the settings object that LoadData put in place keeps its own reward
        // lists.
        auto config = std::make_shared<TFConfig>(*ConfigManager::Instance()->tfConfig);
        // Iron is the device's own kind: its count shows the device's part paid once.
        for (TeacherReward& row : config->teacherRewardList)
            if (row.epoch == 1)
                row.rewardList = {RewardConfig(GameRewardType::Diamond, 20),
                                  RewardConfig(GameRewardType::Iron, 7)};
        config->friendTaskList.at(0).rewardList = {RewardConfig(GameRewardType::Diamond, 50),
                                                   RewardConfig(GameRewardType::Iron, 3)};
        // The maps came along with the copy and were built before the rewards changed, so they are
        // built again from the edited lists before the copy is put in place.
        config->Init();
        ConfigManager::Instance()->tfConfig = config;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    // The device plays as this account, its record read from the store.
    testsupport::DevServerPlayer Play(const std::string& openId) {
        // As switches only the account. Play also gives GameManager its player record, which the
        // payouts on the device go to, so the claiming account must be entered through Play.
        testsupport::DevServerPlayer p = As(openId);
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->playerId = p.id;
        root->PlayerData->SetDirty();
        // Written at once, so that the record a later Restart loads already belongs to this
        // player.
        SaveDataMgr::Instance()->WriteDirtyNow();
        return p;
    }
    // A new run on what the store committed.
    void Restart() {
        // Nothing is written out here, unlike an orderly exit: a payout that was not yet committed
        // would be gone after the reload, and the test would notice.
        DropProcessMemory();
        ::TFMgr::ResetForTests();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    }
    // Reads the server's counts for the current account. The tests set them beside PlayerData,
    // which holds the device's part.
    ordered_json Ledger() { return Direct("GET", ApiService::GetUserInfo)["data"]; }

    GameManager* root = nullptr;
};

TEST_F(TFClaims, ADisciplesEpochRewardIsPaidOnceAcrossAStallASecondPressAndARestart) {
    using S = TFService;
    const auto b = As("open-b"), a = Play("open-a");
    As("open-b");
    ASSERT_EQ(Act([&](auto cb) { S::SendStudentRequest(nullptr, a.id, 1, cb); }), 1);
    Play("open-a");
    ASSERT_EQ(Act([&](auto cb) { S::ConfirmTeacher(nullptr, b.id, cb); }), 1);
    // Fills the disciple cache first, since the test later checks that the claim marks the cached
    // row without another fetch.
    ASSERT_TRUE(Get<DiscipleListBody>([&](auto cb) { ::TFMgr::Instance()->GetTeacherData(cb); }));

    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::ClaimTeacherReward, ordered_json::array({{{"stallMs", 16000}}})));
    std::vector<int> heard;
    S::ClaimStudentReward(b.id, 1, [&](const HttpEnvelope& e) { heard.push_back(e.code); });
    // Waits until the server has the first request, so the second press surely falls while that
    // claim is open and unanswered.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::ClaimTeacherReward) == 1; }));
    S::ClaimStudentReward(b.id, 1, [&](const HttpEnvelope& e) { heard.push_back(e.code); });
    // The claim is in the journal before its reply is known, and the second press for the same
    // disciple and epoch adds no entry of its own.
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press claims nothing new";
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));
    // Both presses report into the same list and only the last code is checked, so the test does
    // not fix what was heard before the claim settled.
    EXPECT_EQ(heard.back(), 1);
    ASSERT_TRUE(::TFMgr::Instance()->teacherData);
    EXPECT_TRUE(::TFMgr::Instance()->teacherData->discipleList.at(0).IsClaim(1))
        << "the cached row is marked";

    Restart();
    // Read after the restart: 7 iron on the device and 20 diamonds on the server are one payment.
    // A second one would show as 14 or 40.
    EXPECT_EQ(root->PlayerData->budget, 7);
    EXPECT_EQ(Ledger().value("diamond", -1), 20);
    // Sent past the client, so the refusal comes from the server's own record and not from the
    // journal or the cached row.
    EXPECT_EQ(
        Direct("POST", ApiService::ClaimTeacherReward, {{"discipleId", b.id}, {"rewardEpoch", 1}})["code"],
        403)
        << "claimed once on the server";
    // An entry left here would be a claim still open after the restart.
    EXPECT_TRUE(::ChangeJournal::All().empty());
}

TEST_F(TFClaims, APourClaimIsCreditedOnceAcrossAStallASecondPressAndARestart) {
    using S = TFService;
    const auto b = As("open-b"), a = As("open-a");
    ASSERT_EQ(Act([&](auto cb) { S::ApplyToAddFriend(nullptr, b.id, cb); }), 1);
    As("open-b");
    ASSERT_EQ(Act([&](auto cb) { S::ConfirmFriendAdd(nullptr, a.id, cb); }), 1);
    As("open-a");
    ASSERT_EQ(Act([&](auto cb) { S::PourFriend(nullptr, b.id, cb); }), 1);
    // Only the claiming account needs a player record on the device, so B enters through Play
    // while the steps before it use As.
    Play("open-b");
    auto pours = Get<std::vector<PourItemData>>([&](auto cb) { ::TFMgr::Instance()->GetPourData(cb); });
    ASSERT_TRUE(pours);
    ASSERT_EQ(pours->size(), 1u);
    const std::string pourId = (*pours)[0].pourId;

    ASSERT_NO_FATAL_FAILURE(Script(ApiService::ClaimPourReward, ordered_json::array({{{"stallMs", 16000}}})));
    std::vector<int> heard;
    S::ClaimReward({pourId}, [&](const HttpEnvelope& e) { heard.push_back(e.code); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::ClaimPourReward) == 1; }));
    // The same pour id is pressed again while the first claim is unanswered; the journal must
    // still hold one entry.
    S::ClaimReward({pourId}, [&](const HttpEnvelope& e) { heard.push_back(e.code); });
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press claims nothing new";
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));
    EXPECT_EQ(heard.back(), 1);

    Restart();
    // One pour is worth one here, so a second credit would read 2. The direct claim and
    // claimPourRewardCount confirm the same from the server's side.
    EXPECT_EQ(Ledger().value("commonBucketAmount", -1), 1);
    EXPECT_EQ(
        Direct("POST", ApiService::ClaimPourReward, {{"pourIds", ordered_json::array({pourId})}})["code"],
        403);
    auto friends = Friends();
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->claimPourRewardCount, 1);
    EXPECT_TRUE(::ChangeJournal::All().empty());
}

TEST_F(TFClaims, AFriendMissionIsPaidAndMarkedOnceWithItsScreenClosed) {
    Play("open-a");
    ::TFMgr* mgr = ::TFMgr::Instance();
    // Copied as a string, because the callback that opens the screen may run later and the id must
    // not depend on the settings object.
    const std::string id = ConfigManager::Instance()->tfConfig->friendTaskList.at(0).id;
    auto press = [&] {
        // Progress is put into the cache by hand, so the press does not depend on thirty real
        // pours. It is set again for each press.
        FriendListBody progress;
        progress.pourCount = 30;
        ::TFMgr::Instance()->friendData = progress;
        UIMgr::TryAsyncOpen<UI_ClaimReward_FriendMission>(
            "", [id](UI_ClaimReward_FriendMission* c) { c->Set(id); });
        UI_ClaimReward_FriendMission* screen = nullptr;
        // The screen opens asynchronously, so frames are run until it can be found; the assignment
        // inside the condition keeps the pointer.
        EXPECT_TRUE(testsupport::PumpUntil(
            [&] { return (screen = UIMgr::Instance()->FindUI<UI_ClaimReward_FriendMission>()); }));
        // EXPECT does not stop the lambda, so a screen that did not open has to be caught here
        // before its button is used.
        if (!screen) return;
        screen->claim_btn->onClick().Invoke();
        engine::Runtime::Current().RunFrames(2, 1.0 / 60.0);
        EXPECT_EQ(UIMgr::Instance()->FindUI<UI_ClaimReward_FriendMission>(), nullptr)
            << "the press closes it";
    };
    ASSERT_NO_FATAL_FAILURE(Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}})));
    press();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
    // The first press closed its screen, so this opens a new one. The mission is still unmarked at
    // this point, and only the open journal entry keeps it from being claimed twice.
    press();
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "the second press claims nothing new";
    EXPECT_FALSE(mgr->GetTFData().IsClaimedTask_Friend(id)) << "marked only with the server's answer";
    HoldReadBack();
    ASSERT_TRUE(AwaitSettledChange(Hits(ApiService::GetUserInfo)));
    EXPECT_TRUE(mgr->GetTFData().IsClaimedTask_Friend(id));

    Restart();
    // The service was reset, so this mark is read from the stored record and not from memory.
    EXPECT_TRUE(::TFMgr::Instance()->GetTFData().IsClaimedTask_Friend(id));
    // One payment leaves 3 iron on the device and 50 diamonds on the server; two would leave 6 or
    // 100.
    EXPECT_EQ(root->PlayerData->budget, 3);
    EXPECT_EQ(Ledger().value("diamond", -1), 50);
    // Two requests reached the server but the diamonds were credited once, so the resend must be
    // recognised as the same change.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2) << "the stalled try and its resend";
}

}  // namespace tf_mgr_test
