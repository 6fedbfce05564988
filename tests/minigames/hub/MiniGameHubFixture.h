// The mini-game hub against a devserver of its own: a signed-in player with a fresh extra record
// pulled, the main screen's tables and records, the screens, the hub's scenes and a stand-in
// main scene that only counts its builds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/ConfigManager.h"
#include "data/NetExtraDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "minigames/hub/MiniGameManager.h"
#include "minigames/hub/MiniGameScenes.h"
#include "net/ApiService.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace minigamehubtest {

constexpr const char* kUpload = "savedata/extra/upload";

class MiniGameHubTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::MilitaryManager::ResetForTests();
        const testsupport::DevServerPlayer player = SignIn("open-minigame-hub");
        const std::string id = player.id;
        token = player.token;
        ASSERT_FALSE(id.empty());
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PlayerData->ttUserId = id;
        root->MilitaryData = std::make_shared<::MilitaryData>();
        ::MilitaryManager::Instance()->Init();
        PrepareUi();
        UIMgr::Instance();
        engine::SceneManager::RegisterScene(GameManager::kMainScene, [this] { ++mainBuilds; });
        MiniGameScenes::RegisterScenes();
        bool pulled = false;
        NetExtraDataMgr::Instance()->RefreshNetExtraData([&](bool ok) { pulled = ok; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return pulled; }));
        hub = MiniGameManager::Instance();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        GameServerFixture::TearDown();
        // The tests' own listeners hold their locals.
        Fennick::EventManager::ResetForTests();
    }

    // Loads the table and answers what the hub called back with.
    bool Load() {
        auto answer = std::make_shared<std::vector<bool>>();
        hub->OnEnterMain([answer](bool ok) { answer->push_back(ok); });
        EXPECT_TRUE(testsupport::PumpUntil([answer] { return !answer->empty(); }));
        EXPECT_EQ(answer->size(), 1u);
        return !answer->empty() && answer->front();
    }
    // Runs frames until no request has been in flight for three frames in a row.
    static bool Settle() {
        int quiet = 0;
        return testsupport::PumpUntil([&] {
            quiet = engine::WebRequest::InFlight() == 0 ? quiet + 1 : 0;
            return quiet >= 3;
        });
    }
    // Runs frames until the scene load has ended.
    static bool SceneLoaded() {
        return testsupport::PumpUntil([] { return !LoadSceneManager::Instance()->curloadTask; });
    }
    NetExtraData& Extra() { return *NetExtraDataMgr::Instance()->GetNetExtraData(); }
    MiniGameData& Game(int id) { return *hub->GetMiniGameDataByCfgId(id); }
    void Shot(const std::string& name) { testsupport::Shot(*runtime, name); }
    template <class T>
    static T* Opened() {
        T* ui = UIMgr::Find<T>();
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }

    std::string DirectAuthorization() const override { return "Game-" + token; }
    // The server's ledger, read by a request of the test's own.
    nlohmann::ordered_json Ledger() {
        nlohmann::ordered_json reply = Direct("GET", ::ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"];
    }

    std::string token;
    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    MiniGameManager* hub = nullptr;
    int mainBuilds = 0;
};

}  // namespace minigamehubtest
