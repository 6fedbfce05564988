// The host-only features against the mini-game host stand-in: the game client reset as against
// any devserver of its own, the host's platform installed under a tag ("dy" unless a test says
// otherwise) and started the way a web build starts it, the player logged in on the host and
// signed in on the devserver, the side services pointed at that devserver, the server clock
// pinned and a game root with a fresh player record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/NetExtraDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdk/MiniGameHost.h"
#include "engine/sdk/SdkStandIns.h"
#include "engine/ui/Screen.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/FeedSubscribeCtrl.h"
#include "platform/GameClubCtrl.h"
#include "platform/InviteFriendCtrl.h"
#include "platform/PlatformManager.h"
#include "platform/RecordCtrl.h"
#include "platform/SdkMgr.h"
#include "platform/ShareCtrl.h"
#include "platform/ShortcutCtrl.h"
#include "platform/SideService.h"
#include "platform/SidebarCtrl.h"
#include "platform/SubscribeCom.h"
#include "support/GameServerFixture.h"
#include "support/MiniGamePlatform.h"
#include "support/Screenshot.h"

namespace minigametest {

// 2024-03-05 07:08:09 on the server clock.
inline const engine::DateTime kHostNow{2024, 3, 5, 7, 8, 9};

// The host features' singletons and what they registered.
inline void ResetHostFeatures() {
    FeedSubscribeCtrl::ResetForTests();
    DirectOutcomeManager::ResetForTests();
    Fennick::SubscribeCom::ResetForTests();
    Fennick::RecordCtrl::ResetForTests();
    Fennick::GameClubCtrl::ResetForTests();
    Fennick::InviteFriendCtrl::ResetForTests();
    Fennick::ShareCtrl::ResetForTests();
    NetExtraDataMgr::ResetForTests();
    Fennick::SidebarCtrl::ResetForTests();
    ShortcutCtrl::ResetForTests();
    Fennick::PlatformManager::ResetForTests();
    Fennick::EventManager::ResetForTests();
}

class MiniGameHostTest : public testsupport::GameServerFixture {
protected:
    // The tag the test's host runs under.
    virtual std::string HostTag() const { return "dy"; }
    // The device's system name the host reports ("iOS 17" is an iOS device).
    virtual std::string SystemName() const { return "Android"; }

    void SetUp() override {
        DevServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetStatics();
        ResetHostFeatures();
        NetTime::SetNowForTests(kHostNow);
        engine::Random::InitState(7);
        for (const char* setting :
             {Fennick::SideService::kFeedServiceSetting, Fennick::SideService::kSubscribeJobSetting,
              Fennick::SideService::kGameClubServiceSetting, "InviteFriendUrl"})
            AppSecrets::Set(setting, BaseUrl() + "/side/");
        // The web player keeps the platform a web build set from outside.
        engine::SdkStandIns::Override(R"({"runningPlatform": "WebGLPlayer"})");
        platform = testsupport::MiniGamePlatform::Install(HostTag());
        host().systemName = SystemName();
        sdk = Fennick::SdkMgr::Instance();
        sdk->init(nullptr);
        sdk->remotePublishCfg.emplace();
        sdk->login(nullptr, true);
        player = SignIn(sdk->loginInfo->openId);
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->PlayerData->ttUserId = player.id;
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        ResetHostFeatures();
        GameServerFixture::TearDown();
    }

    engine::MiniGameHost& host() { return engine::MiniGameHost::Current(); }
    // Runs frames until no request has been in flight for three frames in a row, so the answers
    // and whatever they led to have arrived.
    static bool Settle() {
        int quiet = 0;
        return testsupport::PumpUntil([&] {
            quiet = engine::WebRequest::InFlight() == 0 ? quiet + 1 : 0;
            return quiet >= 3;
        });
    }
    // The screens need the UI root and the screen manager.
    static void PrepareScreens() {
        PrepareUi();
        UIMgr::Instance();
    }
    // Writes SCREENSHOT_DIR/<name>.png of the screen when SCREENSHOT_DIR is set.
    void Shot(const std::string& name) { testsupport::Shot(*runtime, name); }
    // Pulls the extra record (none on the devserver yet: a new one) and waits for it.
    void PullExtraRecord() {
        bool pulled = false;
        NetExtraDataMgr::Instance()->RefreshNetExtraData([&](bool ok) { pulled = ok; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return pulled; }));
    }
    // The captured log lines that hold `text`, in order.
    static std::vector<std::string> LinesWith(std::string_view text) {
        std::vector<std::string> lines;
        for (const auto& e : engine::Debug::Captured())
            if (e.message.find(text) != std::string::npos) lines.push_back(e.message);
        return lines;
    }

    std::shared_ptr<testsupport::MiniGamePlatform> platform;
    Fennick::SdkMgr* sdk = nullptr;
    testsupport::DevServerPlayer player;
    GameManager* root = nullptr;
};

}  // namespace minigametest
