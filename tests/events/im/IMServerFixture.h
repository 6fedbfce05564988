// The IM event's client over a game root with a fresh player and event record, talking to a
// devserver of its own as a signed-in player, with helpers that open the event's window and run
// its event-server calls until they answer.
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
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/passes/ActivityManager.h"
#include "net/NetTime.h"
#include "support/AnalyticsLines.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "warmap/WarData.h"

namespace imtest {

using nlohmann::ordered_json;

// Builds a signed-in client around one game root, and its helpers drive that client against the
// devserver. SetUp runs in a fixed order: the server fixture first, then the sign-in and config
// load, then the root with its data, and last the event manager. Period opens the window on both
// server and client, so it has to come before calls that need the event open. LogIn and RankTable
// start an asynchronous call and pump until it answers. Server, record and manager are shared by
// the helpers through root, im and a.
class IMServerFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A fatal assertion only returns from the function it is in, so a failed or skipped base
        // SetUp has to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        ::IMActivityManager::ResetForTests();
        PrepareUi();
        a = SignIn("open-im-a");
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->WarData = std::make_shared<::WarData>();
        root->IMActivityData = SaveDataMgr::Instance()->LoadPlayerData<IMActivityData>();
        // Taken last, after the reset and with the root's data in place, so the pointer belongs to
        // this test's instance.
        im = ::IMActivityManager::Instance();
    }
    void TearDown() override {
        ::IMActivityManager::ResetForTests();
        ::NetTime::SetNowForTests(std::nullopt);
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        // No token gives an empty string instead of a bare "Game-" prefix.
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }

    // Activity "3" open from now for `open` seconds with a reward period after, here and in the
    // client's activity list.
    void Period(long long open) {
        // With open = 3600 the window closes after 3600 seconds and the reward time comes at 7200.
        ordered_json r = Direct("POST", "test/activities",
                                {{"id", "3"}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + 3600}});
        ASSERT_EQ(r["code"], 1) << r.dump();
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = "3";
        entity->expireTime = static_cast<float>(open);
        // Replaces the whole client list, so activity "3" is its only entry.
        ActivityManager::Instance()->ActivityDatas = {entity};
    }
    std::optional<IMActivityPlayerInfo> LogIn() {
        // The outer optional says whether the callback ran, the inner one whether it brought any
        // info. An empty answer therefore still ends the wait.
        std::optional<std::optional<IMActivityPlayerInfo>> got;
        im->ActivityLogin("3", [&](std::optional<IMActivityPlayerInfo> info) { got = info; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    void RankTable(const ordered_json& bands) {
        // The reply is scripted before the load that consumes it.
        Script("gameActivity/LoadAllRankReward",
               ordered_json::array({{{"code", 1}, {"data", {{"rewards", bands}}}}}));
        im->LoadIMRankRewardList("3");
        ASSERT_TRUE(testsupport::Settle());
    }
    static ordered_json Band(int rank, const std::string& type, ordered_json amount) {
        return {{"rank", rank}, {"list", {{{"type", type}, {"amount", std::move(amount)}, {"param", ""}}}}};
    }
    std::vector<std::string> Tracked(const std::string& event) {
        std::vector<std::string> sent;
        for (const testsupport::AnalyticsLine& line : testsupport::AnalyticsLines())
            if (line.eventId == event) sent.push_back(line.data);
        return sent;
    }
    // Looked up through root on each call, so it follows a record that has been loaded anew.
    IMActivityData& record() { return *root->IMActivityData; }
    void Settled() {
        ASSERT_TRUE(testsupport::Settle());
        // Three more frames let the UI act on what the answers changed.
        engine::Runtime::Current().RunFrames(3, 1.0 / 60.0);
    }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    GameManager* root = nullptr;
    ::IMActivityManager* im = nullptr;
    testsupport::DevServerPlayer a;
};

}  // namespace imtest
