// The Goblins event's client over a game root with a fresh player and event record, talking to a
// devserver of its own as a signed-in player, with helpers that open an event period and run the
// event-server calls until they answer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/passes/ActivityManager.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "warmap/WarData.h"

namespace goblins_server_test {

using nlohmann::ordered_json;

// Owns the game root, the event managers and the signed-in player of a test. Helpers such as LogIn
// and Submit start a callback-based call, pump until it answers and hand back a plain value, so
// tests read in sequence.
class GoblinsServerFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or a fatal failure in the base returns only from the base's SetUp, so it is
        // checked here before anything needs the server.
        if (IsSkipped() || HasFatalFailure()) return;
        ::GoblinsExtManager::ResetForTests();
        ::GoblinsManager::ResetForTests();
        PrepareUi();
        a = SignIn("open-goblins-a");
        // Configuration is loaded before the root and its records are made.
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->WarData = std::make_shared<::WarData>();
        root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<GoblinsSaveData>();
        // Taken after the reset above and once the root holds its records, so the tests work with
        // a fresh manager.
        ext = ::GoblinsExtManager::Instance();
    }
    // The event managers are reset first, while the base's environment still exists.
    void TearDown() override {
        ::GoblinsExtManager::ResetForTests();
        ::GoblinsManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Gives direct requests the client's own identity: a token `abc` becomes `Game-abc`, and an
    // empty token gives an empty authorization.
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // Valid only after SetUp has filled the root; it dereferences without a check.
    GoblinsSaveData& goblins() { return *root->GoblinsSaveData; }

    // Activity "4" open from now for `open` seconds with a reward period after, here and in the
    // client's activity list.
    void Period(long long open) {
        // With `open` = 60 the activity expires in 60 s and `rewardIn` is 3660, an hour later.
        ordered_json r = Direct("POST", "test/activities",
                                {{"id", "4"}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + 3600}});
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(r["code"], 1) << r.dump();
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = "4";
        entity->expireTime = static_cast<float>(open);
        // Replaces the whole list, so the client knows activity "4" alone.
        ActivityManager::Instance()->ActivityDatas = {entity};
    }
    std::optional<IMActivityPlayerInfo> LogIn(bool refresh) {
        // The outer optional tells whether the callback ran, the inner one is its answer. Without
        // the two levels an empty answer would look like no answer, and the pump would run to its
        // limit.
        std::optional<std::optional<IMActivityPlayerInfo>> got;
        ext->ActivityLogin(
            "4", [&](std::optional<IMActivityPlayerInfo> info) { got = info; }, std::nullopt, refresh);
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    bool Submit(int score) {
        std::optional<bool> ok;
        ext->SubmitActivityResult("4", score, [&](bool r) { ok = r; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
        // False means either a refusal or no answer; the second has also recorded a failure above.
        return ok.value_or(false);
    }
    // Nested as in LogIn, since an empty reward state is an answer too.
    std::optional<IMRewardState> Check() {
        std::optional<std::optional<IMRewardState>> got;
        ext->CheckRankReward("4", [&](std::optional<IMRewardState> s) { got = s; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    bool Receive() {
        std::optional<bool> ok;
        ext->ReceiveRankReward("4", [&](bool r) { ok = r; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    // The reply is scripted before the load is started, so the request meets these bands instead
    // of the server's own table.
    void RankTable(const ordered_json& bands) {
        Script("gameActivity/LoadAllRankReward",
               ordered_json::array({{{"code", 1}, {"data", {{"rewards", bands}}}}}));
        ext->LoadRankRewardList("4");
        ASSERT_TRUE(testsupport::Settle());
    }
    // The amount is sent as text: rank 1 with amount 50 gives a list of one entry whose amount is
    // "50".
    static ordered_json Band(int rank, const std::string& type, int amount) {
        return {{"rank", rank},
                {"list", {{{"type", type}, {"amount", std::to_string(amount)}, {"param", ""}}}}};
    }

    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    // Waits for outstanding work first, then runs three frames so that the screen can take up the
    // results.
    void Settled() {
        ASSERT_TRUE(testsupport::Settle());
        Frames(3);
    }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    GameManager* root = nullptr;
    ::GoblinsExtManager* ext = nullptr;
    testsupport::DevServerPlayer a;
};

}  // namespace goblins_server_test
