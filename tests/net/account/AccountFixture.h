// The account manager's tests against a devserver of their own that answers the "test/" paths:
// every static holder reset, a game root whose player record comes through the save manager,
// the gateway pointed at the devserver, and helpers to script answers and read hit counts.
// Shared by the account and cloud-save test programs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/LoadSceneManager.h"
#include "core/AppSecrets.h"
#include "core/CoroutineManager.h"
#include "core/IPlayerPrefs.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimerManager.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/UiRoot.h"
#include "hub/DailyManager.h"
#include "net/AccountManager.h"
#include "net/DeviceInfo.h"
#include "net/Http.h"
#include "net/HttpEncryptUtils.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "support/DevServerFixture.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

namespace accounttest {

using nlohmann::ordered_json;

// A preference store in a map, so a test can see every key.
class MapPrefs : public IPlayerPrefs {
public:
    std::map<std::string, std::string> values;

    bool SetInt(const std::string& k, int32_t v) override { return values[k] = std::to_string(v), true; }
    int32_t GetInt(const std::string& k, int32_t d) override {
        auto it = values.find(k);
        return it == values.end() ? d : std::stoi(it->second);
    }
    void SetFloat(const std::string& k, float v) override { values[k] = std::to_string(v); }
    float GetFloat(const std::string& k, float d) override {
        auto it = values.find(k);
        return it == values.end() ? d : std::stof(it->second);
    }
    void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
    std::string GetString(const std::string& k, const std::string& d) override {
        auto it = values.find(k);
        return it == values.end() ? d : it->second;
    }
    void DeleteKey(const std::string& k) override { values.erase(k); }
    void DeleteAll(bool) override { values.clear(); }
    void Save() override {}
    bool HasKey(const std::string& k) override { return values.count(k) > 0; }
};

class AccountFixture : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }

    void SetUp() override {
        DevServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetStatics();
        PrepareRuntime();
    }

    void TearDown() override {
        ForgetRoot();
        ResetStatics();
        engine::SpawnPool::DestroyAll();
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        DevServerFixture::TearDown();
    }

    static void ResetStatics() {
        Http::ResetForTests();
        MonoExtension::ResetForTests();
        HttpUtils::ResetForTests();
        AccountManager::ResetForTests();
        TimerManager::ResetForTests();
        SdkMgr::ResetForTests();
        AppCfg::ResetForTests();
        AppSecrets::ResetForTests();
        Fennick::LogMgr::ResetForTests();
        PlayerPrefsExtend::ResetForTests();
        DeviceInfo::ResetForTests();
        HttpEncryptUtils::ResetForTests();
        TipManager::ResetForTests();
        UI_RewardPanel::ResetForTests();
        UI_Retry::ResetForTests();
        UI_Warn::ResetForTests();
        UIMgr::ResetForTests();
        LocalizationManager::ResetForTests();
        UIMgr::IsAsyncTemplate = nullptr;
        NetTime::ResetForTests();
        SaveDataMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        DailyManager::ResetForTests();
        LoadSceneManager::ResetForTests();
        GameManager::startGameHook = nullptr;
    }

    // The screens the account code opens need the UI root; the gateway is the devserver.
    void PrepareRuntime() {
        engine::Debug::ClearCapture();
        engine::Screen::SetResolution(1080, 1920);
        engine::UiRoot::Create();
        Http::ReleaseServer = ApiUrl("");
    }

    // Another device: a fresh runtime (empty store) and fresh holders, the same devserver.
    void NewDevice() {
        ForgetRoot();
        ResetStatics();
        engine::SpawnPool::DestroyAll();
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(Options());
        PrepareRuntime();
    }

    void ForgetRoot() {
        // The game root forgets itself only in its OnDestroy, which a runtime going away skips.
        if (GameManager* live = GameManager::Instance()) engine::Object::DestroyImmediate(live->gameObject());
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

    // StartGame, then registration and login through the gateway.
    void StartAndLogin() {
        StartGame();
        bool done = false;
        account->getRequestServer([&] { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_FALSE(root->PlayerData->ttUserId.empty());
    }

    bool Pump(const std::function<bool()>& done, double wallSeconds = 10) {
        return testsupport::PumpUntil(done, wallSeconds);
    }
    void PumpFrames(int n) {
        int frames = 0;
        testsupport::PumpUntil([&] { return frames++ >= n; });
    }

    ordered_json Direct(const std::string& method, const std::string& path,
                        const ordered_json& body = ordered_json::object()) {
        auto req = method == "GET" ? engine::WebRequest::Get(ApiUrl(path))
                                   : engine::WebRequest::Post(ApiUrl(path), body.dump());
        req->SetRequestHeader("Content-Type", "application/json");
        req->timeout(10);
        req->SendWebRequest();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); })) << path;
        auto reply = ordered_json::parse(req->text(), nullptr, false);
        EXPECT_FALSE(reply.is_discarded()) << path << ": " << req->text();
        return reply;
    }
    // The next answers of a path (see devserver/TestScript.h).
    void Script(const std::string& path, const ordered_json& answers) {
        auto reply = Direct("POST", "test/script", {{"path", path}, {"answers", answers}});
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
    }
    int Hits(const std::string& path) { return Direct("GET", "test/hits")["data"].value(path, 0); }

    GameManager* root = nullptr;
    AccountManager* account = nullptr;
};

}  // namespace accounttest
