// The rewarded-video flow's tests: a game root with a player record on the desktop host, the
// official server on (so the gated events are written), and the flow's singletons, the mediation's
// event hub and the shop's and cards' answers reset. Helpers read the analytics lines and the
// mission counters.
#pragma once

#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/TimerManager.h"
#include "data/player/GameTest.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/sdk/AdsMediation.h"
#include "engine/ui/UiRoot.h"
#include "platform/ADHelper.h"
#include "platform/EditorManager.h"
#include "platform/QerraSdkMgr.h"
#include "platform/TolvexAgent.h"
#include "platform/TopOnSdkMgr.h"
#include "platform/TopOnVidoe.h"
#include "shop/AdFreeManager.h"
#include "shop/MicroPaymentManager.h"
#include "support/AnalyticsLines.h"

namespace adstest {

// The player's giant that grants the lucky ad skip (effect 20); a chance of 1 always skips, and an
// empty id stands for a group or miracle, which no tip credits.
inline void CreditAdSkipTo(const std::string& giantId, double chance = 0.1) {
    AdditionData skip;
    skip.type = EffectType::免广告几率提高百分之x;
    skip.coe = {chance};
    skip.giantId = giantId;
    CardManager::Instance()->addition["20"] = {skip};
}

inline void ResetAdStatics() {
    ADHelper::ResetForTests();
    engine::AdsMediationEvents::ResetForTests();
    MissionMgr::ResetForTests();
    AdFreeManager::ResetForTests();
    Shop::MicroPaymentManager::ResetForTests();
    CardUtils::ResetForTests();
    CardManager::ResetForTests();
    TimerManager::ResetForTests();
    Tolvex::QerraSdkMgr::ResetForTests();
    TopOnSdkMgr::ResetForTests();
    TopOnVidoe::ResetForTests();
}

// A desktop host whose videos report the steps a test scripts (none: the video never ends).
class ScriptedVideoHost : public Fennick::EditorManager {
public:
    std::vector<Fennick::ShowVideoAdRes> steps{{2, true, "{}"}, {3, true, ""}};
    VideoCallback pending;  ///< the last request's callback, for a test that ends it later
    void showVideoAd(const Fennick::PlatformArgs&, VideoCallback callback) override {
        pending = callback;
        for (const Fennick::ShowVideoAdRes& step : steps) callback(step);
    }
};

class AdsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetAdStatics();
        ui = engine::UiRoot::Create();
        MakeRoot()->MissionData = std::make_shared<MissionData>();
        settings().useOfficialServer = true;
        engine::AnalyticsSdk::ClearLinesForTests();
    }
    void TearDown() override {
        ResetAdStatics();
        GameTest::TearDown();
    }

    // The events written since the last call, by name.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : testsupport::AnalyticsLines()) out.push_back(e.eventId);
        engine::AnalyticsSdk::ClearLinesForTests();
        return out;
    }
    // The last event of that name with its properties as JSON; empty when none was written.
    static std::string LastEvent(const std::string& name) {
        std::string data;
        for (const auto& e : testsupport::AnalyticsLines())
            if (e.eventId == name) data = e.data;
        return data;
    }
    static int Mission(MissionType type) { return MissionMgr::Instance()->GetProgress(type); }

    engine::UiRoot ui;  ///< the canvas the screens open on
};

}  // namespace adstest
