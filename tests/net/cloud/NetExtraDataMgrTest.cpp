// The extra record against a devserver: pull, change, upload and a fresh pull that restores it;
// guests and an unheld record never upload.
#include "data/NetExtraDataMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "support/GameServerFixture.h"

namespace net_extra_data_mgr_test {

namespace {

using nlohmann::ordered_json;

class NetExtraDataMgr : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Reset();
        std::string playerId = SignIn("open-extra").id;
        ASSERT_FALSE(playerId.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->ttUserId = playerId;
    }
    void TearDown() override {
        Reset();
        GameServerFixture::TearDown();
    }
    // What another device of the same account would not have; the login stays.
    static void Reset() {
        ::NetExtraDataMgr::ResetForTests();
        SaveDataMgr::ResetForTests();
        MonoExtension::ResetForTests();
    }

    bool Await(const bool& done) {
        testsupport::WallDeadline until(10);
        while (!done && !until.Passed()) Frames(1);
        return done;
    }

    GameManager* root = nullptr;
};

TEST_F(NetExtraDataMgr, PullsADefaultChangesUploadsAndAFreshPullRestoresIt) {
    auto* mgr = ::NetExtraDataMgr::Instance();
    EXPECT_FALSE(mgr->HasData());
    bool done = false, ok = false;
    mgr->RefreshNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done));
    EXPECT_TRUE(ok);  // 701: nothing on the server yet
    EXPECT_TRUE(mgr->firstPullOver());
    ASSERT_TRUE(mgr->HasData());
    EXPECT_TRUE(mgr->GetNetExtraData()->inviteFriendAwardList.empty());

    mgr->GetNetExtraData()->inviteFriendAwardList = {1, 3};
    mgr->GetNetExtraData()->miniGameNetDataDict["ZizUzevur"].CurrentLevel = 7;
    mgr->GetNetExtraData()->isGetShortcutAward = true;
    done = ok = false;
    mgr->SaveNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done));
    EXPECT_TRUE(ok);

    // Another device of the same account: no record cached or stored.
    Reset();
    PlayerPrefsExtend::DeleteAll(false);
    mgr = ::NetExtraDataMgr::Instance();
    done = ok = false;
    mgr->RefreshNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(mgr->HasData());
    EXPECT_EQ(mgr->GetNetExtraData()->inviteFriendAwardList, (std::vector<int>{1, 3}));
    EXPECT_EQ(mgr->GetNetExtraData()->miniGameNetDataDict["ZizUzevur"].CurrentLevel, 7);
    EXPECT_TRUE(mgr->GetNetExtraData()->isGetShortcutAward);
}

// Clearing empties the device's record and the server's copy: a fresh pull elsewhere finds the
// default.
TEST_F(NetExtraDataMgr, ClearExtraDataReplacesTheRecordOnTheDeviceAndTheServer) {
    auto* mgr = ::NetExtraDataMgr::Instance();
    bool done = false, ok = false;
    mgr->RefreshNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done) && ok);
    mgr->GetNetExtraData()->inviteFriendAwardList = {2};
    done = ok = false;
    mgr->SaveNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done) && ok);

    done = ok = false;
    mgr->ClearExtraData([&](bool r) { done = true, ok = r; });
    EXPECT_TRUE(mgr->GetNetExtraData()->inviteFriendAwardList.empty());
    ASSERT_TRUE(Await(done));
    EXPECT_TRUE(ok);
    // The device's store holds the default at once.
    SaveDataMgr::ResetForTests();
    EXPECT_TRUE(SaveDataMgr::Instance()->LoadPlayerData<NetExtraData>()->inviteFriendAwardList.empty());

    Reset();
    PlayerPrefsExtend::DeleteAll(false);
    mgr = ::NetExtraDataMgr::Instance();
    done = ok = false;
    mgr->RefreshNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done) && ok);
    EXPECT_TRUE(mgr->GetNetExtraData()->inviteFriendAwardList.empty());
}

// A play counted on the device whose upload failed: the next start keeps the device's count and
// uploads it, instead of bringing the server's older one back.
TEST_F(NetExtraDataMgr, AChangeTheServerDidNotTakeSurvivesTheNextStartsPull) {
    auto* mgr = ::NetExtraDataMgr::Instance();
    bool done = false, ok = false;
    auto pull = [&] {
        done = ok = false;
        ::NetExtraDataMgr::Instance()->RefreshNetExtraData([&](bool r) { done = true, ok = r; });
        return Await(done) && ok;
    };
    ASSERT_TRUE(pull());
    mgr->GetNetExtraData()->miniGameRemainCountDict["Cogmarch"] = 3;
    mgr->SaveNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_TRUE(ok);

    ASSERT_NO_FATAL_FAILURE(Script("savedata/extra/upload", ordered_json::array({{{"code", 500}}})));
    mgr->GetNetExtraData()->miniGameRemainCountDict["Cogmarch"] = 2;  // one play spent
    done = false;
    mgr->SaveNetExtraData([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Await(done));
    EXPECT_FALSE(ok);

    // The next start: the process's memory gone, the device's store kept.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    Reset();
    const int uploads = Hits("savedata/extra/upload");
    ASSERT_TRUE(pull());
    EXPECT_EQ(::NetExtraDataMgr::Instance()->GetNetExtraData()->miniGameRemainCountDict["Cogmarch"], 2);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("savedata/extra/upload"), uploads + 1) << "the device's copy went up";

    // The server holds it now: another device of the account pulls the spent play.
    Reset();
    PlayerPrefsExtend::DeleteAll(false);
    ASSERT_TRUE(pull());
    EXPECT_EQ(::NetExtraDataMgr::Instance()->GetNetExtraData()->miniGameRemainCountDict["Cogmarch"], 2);
}

TEST_F(NetExtraDataMgr, NeverUploadsForAGuestOrWithoutAHeldRecord) {
    auto* mgr = ::NetExtraDataMgr::Instance();
    bool called = false;
    mgr->SaveNetExtraData([&](bool) { called = true; });  // nothing held yet
    mgr->ResetDaily();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("savedata/extra/upload"), 0);

    bool done = false;
    mgr->RefreshNetExtraData([&](bool) { done = true; });
    ASSERT_TRUE(Await(done));
    root->PlayerData->ttUserId.clear();
    mgr->SaveNetExtraData([&](bool) { called = true; });
    mgr->ResetDaily();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("savedata/extra/upload"), 0);
    EXPECT_FALSE(called);
}

}  // namespace

}  // namespace net_extra_data_mgr_test
