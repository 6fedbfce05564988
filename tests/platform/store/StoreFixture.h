// The store host's tests: the platform fixture with the store host (TapTapManager) as the current
// platform on its SDK stand-ins, the desktop login identity pinned, the facade's toasts and touch
// block reset, and helpers that run frames until a condition holds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/VideoNetworkSdk.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/TapTapManager.h"
#include "platform/host/PlatformFixture.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace storetest {

inline void ResetStoreStatics() {
    TipManager::ResetForTests();
    UIMgr::ResetForTests();
    AnalyticsCtrl::ResetForTests();
}

class StoreTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ResetStoreStatics();
        AppSecrets::Set("DesktopOpenId", "store-open-id");
        host = std::make_shared<Fennick::TapTapManager>();
        Fennick::PlatformManager::Instance()->currentPlatform = host;
    }
    void TearDown() override {
        PlatformTest::TearDown();
        ResetStoreStatics();
    }

    // Runs frames of 1/60 s until done() holds, at most `seconds` of real time; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Starts the store host's SDKs and waits until the start and the first preload are over.
    void StartSdks() {
        bool started = false;
        host->initSdk({}, [&] { started = true; });
        ASSERT_TRUE(RunUntil([&] { return started; }));
        Frames(2);  // the first preload answers
    }
    // The remote configuration with the video network switched on or off.
    void VideoNetwork(bool on) { Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnabelTopOn = on; }

    std::shared_ptr<Fennick::TapTapManager> host;
};

}  // namespace storetest
