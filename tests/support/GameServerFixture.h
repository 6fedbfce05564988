// The game client against a devserver of its own that answers the "test/" paths: every static
// holder of the client reset around each test, the game root forgotten at teardown, and a player
// logged in the way the client would be. Header-only, for the game test programs alone: the
// support library also links into the engine-only ones.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "boot/AssetsLoadConfig.h"
#include "boot/LoadSceneManager.h"
#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimerManager.h"
#include "data/LocalizationManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/UiRoot.h"
#include "hub/DailyManager.h"
#include "military/CrusadeManager.h"
#include "minigames/hub/MiniGameManager.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/DeviceInfo.h"
#include "net/GlobalMgr.h"
#include "net/Http.h"
#include "net/HttpEncryptUtils.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "support/DevServerFixture.h"
#include "support/RequestLog.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

namespace testsupport {

class GameServerFixture : public DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }

    void SetUp() override {
        DevServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetStatics();
        PlatformLogin();
        engine::Debug::ClearCapture();
    }

    void TearDown() override {
        ForgetGameRoot();
        ResetStatics();
        engine::SpawnPool::DestroyAll();
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        DevServerFixture::TearDown();
    }

    // Every holder the client keeps in statics, so that no test sees another's.
    static void ResetStatics() {
        ::Http::ResetForTests();
        ::MonoExtension::ResetForTests();
        ::HttpUtils::ResetForTests();
        ::AccountManager::ResetForTests();
        ::GlobalMgr::ResetForTests();
        ::ChangeJournal::ResetForTests();
        ::CrusadeManager::ResetForTests();
        ::TimerManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        Fennick::AppCfg::ResetForTests();
        ::AppSecrets::ResetForTests();
        ::AnalyticsCtrl::ResetForTests();
        Fennick::LogMgr::ResetForTests();
        ::PlayerPrefsExtend::ResetForTests();
        ::DeviceInfo::ResetForTests();
        ::HttpEncryptUtils::ResetForTests();
        ::TipManager::ResetForTests();
        ::UI_RewardPanel::ResetForTests();
        ::UI_Retry::ResetForTests();
        ::UI_Warn::ResetForTests();
        ::UIMgr::ResetForTests();
        ::LocalizationManager::ResetForTests();
        ::AssetsLoadConfig::ResetForTests();
        ::NetTime::ResetForTests();
        ::SaveDataMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        ::DailyManager::ResetForTests();
        ::LoadSceneManager::ResetForTests();
        ::MiniGameManager::ResetForTests();
    }

    // The desktop host's platform login, as the start-up runs it: the game login sends its id.
    static void PlatformLogin() {
        Fennick::SdkMgr::Instance()->init(nullptr);
        Fennick::SdkMgr::Instance()->login(nullptr, true);
    }

    // The screens the client opens (loading panel, toasts, prompts) need the UI root.
    static void PrepareUi() {
        engine::Screen::SetResolution(1080, 1920);
        engine::UiRoot::Create();
    }

    // The game root forgets itself only in its OnDestroy, which a runtime going away skips.
    static void ForgetGameRoot() {
        if (::GameManager* live = ::GameManager::Instance())
            engine::Object::DestroyImmediate(live->gameObject());
    }

    // Holds the next `count` ledger read-backs past the client's time-out: their reply saves
    // every record, which would hide a change whose own commit is missing. A test that reads the
    // store after a claim holds them first.
    void HoldReadBack(int count = 1) {
        nlohmann::ordered_json answers = nlohmann::ordered_json::array();
        for (int i = 0; i < count; ++i) answers.push_back({{"stallMs", 30000}});
        Script(::ApiService::GetUserInfo, answers);
    }

    // Runs frames until the journal is empty and the ledger's read-back asked since `readBacks`
    // (Hits of the read before the change) has left: with it held, what the store holds then is
    // the settle's own commit.
    bool AwaitSettledChange(int readBacks, double wallSeconds = 40) {
        return testsupport::PumpUntil(
            [&] { return ::ChangeJournal::All().empty() && Hits(::ApiService::GetUserInfo) > readBacks; },
            wallSeconds);
    }

    // What a kill takes from a process: the requests in flight and their answers, the journal's
    // queue and the save manager's cache of records. The records read after it come from what
    // the store committed.
    static void DropProcessMemory() {
        DropRequests();
        if (::SaveDataMgr* live = ::SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        ::SaveDataMgr::ResetForTests();
    }

    // The requests in flight and their answers, and the journal's queue, gone as with a kill; a
    // test that keeps its live save manager stops here.
    static void DropRequests() {
        if (::GlobalMgr* net = ::GlobalMgr::HeldInstance())
            engine::Object::DestroyImmediate(net->gameObject());
        ::GlobalMgr::ResetForTests();
        if (::ChangeJournal* journal = ::ChangeJournal::HeldInstance())
            engine::Object::DestroyImmediate(journal->gameObject());
        ::ChangeJournal::ResetForTests();
        ::MonoExtension::ResetForTests();
    }

    static std::vector<std::string> SentBodies(const std::string& path) { return PostedBodies(path); }

    // Logs an account in by a request of the test's own; the client then speaks to the devserver
    // as that player, the way a login leaves it.
    // The start's clock sync comes with it: the test's devserver runs on the device's clock (a
    // test that moves one of them pins the client's).
    DevServerPlayer SignIn(const std::string& openId) {
        DevServerPlayer player = Login(openId);
        ::Http::token = player.token;
        ::Http::AccountServer = BaseUrl() + "/";
        ::NetTime::SetDeviceIsServerForTests(true);
        return player;
    }
};

}  // namespace testsupport
