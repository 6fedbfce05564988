// A fresh runtime over the real assets, with a profile folder (where the SDK stand-ins' settings
// can name another platform), the platform layer's singletons and the core runtime's statics reset.
#pragma once

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/AppSecrets.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimerManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/sdk/AdsMediation.h"
#include "engine/sdk/SdkStandIns.h"
#include "platform/AppCfg.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/FeedSubscribeCtrl.h"
#include "platform/ModuleMsgMgr.h"
#include "platform/PlatformManager.h"
#include "platform/QerraSdkMgr.h"
#include "platform/SdkMgr.h"
#include "platform/SubscribeCom.h"
#include "platform/TopOnSdkMgr.h"
#include "platform/TopOnVidoe.h"
#include "support/EngineFixture.h"

namespace platformtest {

// Implements only what every host must, answering as a test steers it; every other slot keeps
// the base's default.
class StubPlatform : public Fennick::BasePlatform {
public:
    using Args = Fennick::PlatformArgs;
    using Action = Fennick::Action;

    std::optional<Fennick::LoginInfo> loginAnswer;  ///< what login answers
    int started = 0;                                ///< initSdk calls

    // Answers inside the call and counts it, so a test can tell that the manager started this host
    // exactly once.
    void initSdk(const Args&, Action callback) override {
        ++started;
        if (callback) callback();
    }
    // The empty overrides drop their callbacks, so a test that needs an answer from one has to
    // override it in a subclass.
    void share(const Args&, Action) override {}
    void showBanner(const Args&, Action) override {}
    void hideBanner(const Args&, Action) override {}
    void showInsertAd(const Args&, Action) override {}
    void showVideoAd(const Args&, VideoCallback) override {}
    void otherFun(const Args&, Action) override {}
    void shark(const Args&, Action) override {}
    void youmengTrack(const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    bool hasVerify(const Args&, Action) override { return false; }
    Fennick::PlatformInfo getPlatformInfo() override { return {}; }
    // Hands the steered answer on unchanged, including no record at all or a record with an empty
    // open id.
    void login(const Args&, LoginCallback callback) override {
        if (callback) callback(loginAnswer);
    }
    void getUserInfo(std::function<void(const Fennick::PlatformUserInfo&)>) override {}
    void showTips(const std::string&, std::function<void(bool)>) override {}
    Fennick::LaunchOptions getLaunchOptions() override { return {}; }
};

// Clears state that lives in statics and would otherwise pass from one test, or one restarted
// runtime, to the next.
inline void ResetPlatformStatics() {
    AppSecrets::ResetForTests();
    Fennick::LogMgr::ResetForTests();
    // Before the bus: these registered on it.
    FeedSubscribeCtrl::ResetForTests();
    Fennick::SubscribeCom::ResetForTests();
    Fennick::EventManager::ResetForTests();
    Fennick::TaskCoroutineManager::ResetForTests();
    TimerManager::ResetForTests();
    Fennick::AppCfg::ResetForTests();
    Fennick::PlatformManager::ResetForTests();
    Fennick::ModuleMsgMgr::ResetForTests();
    DirectOutcomeManager::ResetForTests();
    Fennick::SdkMgr::ResetForTests();
    Tolvex::QerraSdkMgr::ResetForTests();
    TopOnSdkMgr::ResetForTests();
    TopOnVidoe::ResetForTests();
    engine::AdsMediationEvents::ResetForTests();
    // Cleared last, so that a line logged during the resets above cannot satisfy a later
    // CaptureContains.
    engine::Debug::ClearCapture();
}

class PlatformTest : public testsupport::EngineTest {
protected:
    // A derived SetUp that stores something in these singletons must do so after calling this one,
    // or the reset wipes it.
    void SetUp() override {
        EngineTest::SetUp();
        ResetPlatformStatics();
    }
    // The reset follows the base teardown, so whatever that teardown still writes into the statics
    // is dropped too.
    void TearDown() override {
        EngineTest::TearDown();
        ResetPlatformStatics();
    }
    // The restart below builds its runtime from the same options and so reads the same profile
    // folder.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions options;
        options.profileDir = profile.str();
        return options;
    }
    // A new runtime whose profile holds these stand-in settings.
    void RestartWithStandIns(std::string_view settings) {
        // The old runtime is destroyed first; assigning the new one directly would construct it
        // while the old one is still alive.
        runtime.reset();
        // The stream is a temporary that closes at the end of this statement, so the settings are
        // fully on disk before the new runtime is built.
        std::ofstream(profile.path() / engine::SdkStandIns::kFileName) << settings;
        runtime = std::make_unique<engine::Runtime>(Options());
        // Singleton pointers taken before a restart are stale after this, so callers fetch
        // Instance again.
        ResetPlatformStatics();
    }

    // Lives as long as the fixture, so the folder survives a restart within a test.
    testsupport::TempDir profile;
};

}  // namespace platformtest
