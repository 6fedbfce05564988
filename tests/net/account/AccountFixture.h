// The account manager's tests against a devserver of their own that answers the "test/" paths:
// every static holder reset, a game root whose player record comes through the save manager,
// the gateway pointed at the devserver, and helpers to script answers and read hit counts.
// Shared by the account and cloud-save test programs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CoroutineManager.h"
#include "data/PlayerData.h"
#include "engine/net/WebRequest.h"
#include "support/GameServerFixture.h"
#include "support/MapPrefs.h"
#include "ui/UI_Message.h"

namespace accounttest {

using nlohmann::ordered_json;

using MapPrefs = testsupport::MapPrefs;

class AccountFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareRuntime();
    }

    void TearDown() override {
        root = nullptr;
        account = nullptr;
        GameServerFixture::TearDown();
    }

    // The screens the account code opens need the UI root; the gateway is the devserver.
    void PrepareRuntime() {
        engine::Debug::ClearCapture();
        PrepareUi();
        Http::ReleaseServer = ApiUrl("");
    }

    // Another device: a fresh runtime (empty store) and fresh holders, the same devserver.
    void NewDevice() {
        ForgetRoot();
        ResetStatics();
        engine::SpawnPool::DestroyAll();
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(Options());
        PlatformLogin();
        PrepareRuntime();
    }

    // This device's store as a map, so that a test can read every key.
    static MapPrefs* UseMapPrefs() {
        auto prefs = std::make_unique<MapPrefs>();
        MapPrefs* store = prefs.get();
        PlayerPrefsExtend::SetBackend(std::move(prefs));
        return store;
    }

    void ForgetRoot() {
        ForgetGameRoot();
        root = nullptr;
        account = nullptr;
    }

    // The game root with the stored (or a new) player record, and the account manager.
    void StartGame() {
        if (!GameManager::Instance())
            root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root = GameManager::Instance();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        if (!AccountManager::Instance())
            engine::GameObject::Create("AccountManager")->AddComponent<AccountManager>();
        account = AccountManager::Instance();
    }

    // StartGame, then registration and login through the gateway, and the start's clock sync that
    // follows (the test's devserver runs on the device's clock).
    void StartAndLogin() {
        StartGame();
        bool done = false;
        account->getRequestServer([&] { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_FALSE(root->PlayerData->ttUserId.empty());
        NetTime::SetDeviceIsServerForTests(true);
    }

    bool Pump(const std::function<bool()>& done, double wallSeconds = 10) {
        return testsupport::PumpUntil(done, wallSeconds);
    }
    void PumpFrames(int n) {
        int frames = 0;
        testsupport::PumpUntil([&] { return frames++ >= n; });
    }

    GameManager* root = nullptr;
    AccountManager* account = nullptr;
};

}  // namespace accounttest
