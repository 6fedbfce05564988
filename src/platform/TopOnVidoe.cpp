/*
 * Runs one rewarded placement through the video network and reports its progress to a single
 * stored callback. init stores the placement and scenario, registers the event handlers and
 * preloads; showVideoAutoLoad then stores the caller's callback and either shows the video or
 * fails at once. From there the SDK's events drive everything, each step passing through
 * runVideoCB, which drops the callback when the request ends. The placement and scenario are
 * shared by all instances, while the callback and the reward flag belong to the object. Handlers
 * hold the object weakly, so it must be owned by a shared_ptr before init is called.
 */
#include "platform/TopOnVidoe.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/TimerManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/sdk/VideoNetworkSdk.h"
#include "platform/NativeAppAdShowEventData.h"

namespace {

using Sdk = engine::VideoNetworkSdk;
using Kind = engine::VideoNetworkSdk::EventKind;

// One set for the whole program, which is why the accessors can be static and hand out references.
struct TopOnVidoeStatics {
    bool set = false;  ///< init gave them; else the settings stand
    std::string placementId;
    std::string scenario;
};
TopOnVidoeStatics& TopOnStatics() {
    static TopOnVidoeStatics statics;
    return statics;
}

// The names serve the debug log only; no decision depends on them.
const char* TopOnEventName(Kind kind) {
    switch (kind) {
        case Kind::Reward:
            return "onReward";
        case Kind::Close:
            return "onRewardedVideoAdClosed";
        case Kind::PlayEnd:
            return "onRewardedVideoAdPlayEnd";
        case Kind::PlayStart:
            return "onRewardedVideoAdPlayStart";
        case Kind::PlayFailed:
            return "onRewardedVideoAdPlayFail";
        case Kind::PlayClicked:
            return "onRewardedVideoAdPlayClicked";
        case Kind::AgainPlayStart:
            return "onRewardedVideoAdAgainPlayStart";
        case Kind::AgainPlayEnd:
            return "onRewardedVideoAdAgainPlayEnd";
        case Kind::AgainPlayFailed:
            return "onRewardedVideoAdAgainPlayFail";
        case Kind::AgainPlayClicked:
            return "onRewardedVideoAdAgainPlayClicked";
        case Kind::AgainReward:
            return "onAgainReward";
        case Kind::Loaded:
            return "onRewardedVideoAdLoaded";
        case Kind::LoadFail:
            return "onRewardedVideoAdLoadFail";
        case Kind::AdSourceAttempt:
            return "startLoadingADSource";
        case Kind::AdSourceFilled:
            return "finishLoadingADSource";
        case Kind::AdSourceLoadFail:
            return "failToLoadADSource";
        case Kind::AdSourceBiddingAttempt:
            return "startBiddingADSource";
        case Kind::AdSourceBiddingFilled:
            return "finishBiddingADSource";
        case Kind::AdSourceBiddingFail:
            return "failBiddingADSource";
        case Kind::AutoLoaded:
            return "onRewardVideoAutoLoaded";
        case Kind::AutoLoadFail:
            return "onRewardVideoAutoLoadFail";
    }
    // Reached only by a kind that has no case above.
    return "event";
}

// The "Developer" debug line every handler writes first.
void TopOnLogEvent(const Sdk::Event& e) {
    std::string line = std::string("Developer ") + TopOnEventName(e.kind) + " " + e.callbackInfo;
    // The error part is added when either field is filled, so a plain event keeps a short line. A
    // failure with code 12 and message "no fill" ends in " code:12 msg:no fill".
    if (!e.errorCode.empty() || !e.errorMessage.empty())
        line += " code:" + e.errorCode + " msg:" + e.errorMessage;
    engine::Debug::Log(line);
}

// The show record of a starting video, from the ad's callback data.
std::string TopOnAdShowData(const Sdk::Event& e) {
    // These three fields do not depend on the callback data, so a record is produced even when
    // that data is missing or unreadable.
    NativeAppAdShowEventData show;
    show.adUnionType = "topon";
    show.adPlacementId = e.placementId;
    show.adType = "reward";
    nlohmann::ordered_json info;
    // Each field is taken only when it is present and has the expected type; otherwise the record
    // keeps its default for it.
    if (engine::ParseJson(e.callbackInfo, info) && info.is_object()) {
        if (auto it = info.find("adsource_id"); it != info.end() && it->is_string()) show.adSourceId = *it;
        // The id arrives as a number but the record holds text: 8 becomes "8".
        if (auto it = info.find("network_firm_id"); it != info.end() && it->is_number_integer())
            show.adnType = std::to_string(it->get<long long>());
        if (auto it = info.find("adsource_price"); it != info.end() && it->is_number()) {
            // The fraction is cut, not rounded: 12.9 gives 12. The range test comes before the
            // cast because converting a double that does not fit an int is undefined behaviour;
            // such a price leaves ecpm at its default.
            const double price = std::trunc(it->get<double>());
            if (price >= -2147483648.0 && price <= 2147483647.0) show.ecpm = static_cast<int>(price);
        }
    }
    return engine::ToJson(show);
}

const Sdk::Extras kTopOnPlacementCustom{{"placement_custom_key", "placement_custom"}};

}  // namespace

const std::string& TopOnVidoe::mPlacementId_rewardvideo_all() {
    TopOnVidoeStatics& s = TopOnStatics();
    // Until init has run, the setting is read again on each call, so a setting that changes is
    // picked up. Afterwards the stored value stands.
    if (!s.set) s.placementId = AppSecrets::Get("VideoPlacementAllId");
    return s.placementId;
}

const std::string& TopOnVidoe::showingScenario() {
    TopOnVidoeStatics& s = TopOnStatics();
    if (!s.set) s.scenario = AppSecrets::Get("VideoScenarioId");
    return s.scenario;
}

// Brings back the state before init, so the settings apply again. Registered handlers and existing
// objects are not touched.
void TopOnVidoe::ResetForTests() {
    TopOnStatics() = {};
}

void TopOnVidoe::init(const std::string& mPlacementId, const std::string& showingScenar) {
    // The placement is a setting: the line marks the start without naming it.
    engine::Debug::Log("TopOnVidoe init mPlacementId 11111:");
    TopOnVidoeStatics& s = TopOnStatics();
    // Must be set before loadVideo below: while it is false, the accessors overwrite the stored
    // values with the settings.
    s.set = true;
    s.placementId = mPlacementId;
    s.scenario = showingScenar;
    // Handlers go in before the preload, so that no event of that first load is missed.
    RegisterVideoHandlers();
    // The weak reference lets the object go while the SDK still holds the handler; a late event is
    // then only logged.
    Sdk::On(Kind::AutoLoadFail, [weak = weak_from_this()](const Sdk::Event& e) {
        TopOnLogEvent(e);
        if (auto self = weak.lock()) self->runVideoCB(1, false, e.errorCode + "_" + e.errorMessage);
    });
    loadVideo();
}

void TopOnVidoe::RegisterVideoHandlers() {
    std::weak_ptr<TopOnVidoe> weak = weak_from_this();
    // Wraps each action with the log line and the lifetime check. A null action means the event is
    // logged and nothing more. The locked pointer keeps the object alive while the action runs.
    auto on = [weak](Kind kind, std::function<void(TopOnVidoe&, const Sdk::Event&)> act) {
        Sdk::On(kind, [weak, act](const Sdk::Event& e) {
            TopOnLogEvent(e);
            if (auto self = weak.lock(); self && act) act(*self, e);
        });
    };
    // Only noted here; the caller hears of it with step 3, once the video is closed.
    on(Kind::Reward, [](TopOnVidoe& v, const Sdk::Event&) { v.isReward = true; });
    // The delay before the report lets a reward event that arrives just after the close still
    // count, because the flag is read when the timer fires and not now.
    on(Kind::Close, [weak](TopOnVidoe&, const Sdk::Event&) {
        // Real time: the report and the next preload come while the game is paused too.
        TimerManager::Instance()->ApplyTimer(
            0.1f,
            [weak] {
                if (auto self = weak.lock()) {
                    // Reward followed by close gives step 3 with true; a close without a reward
                    // gives step 3 with false. Both end the request.
                    self->runVideoCB(3, self->isReward, std::nullopt);
                    // Cleared so that this reward is not counted for the next video.
                    self->isReward = false;
                }
            },
            true);
        // Timed from the same close, so the preload comes about 0.3 s after the report.
        TimerManager::Instance()->ApplyTimer(
            0.4f,
            [weak] {
                if (auto self = weak.lock()) self->loadVideo();
            },
            true);
    });
    on(Kind::PlayEnd, nullptr);
    // The show record travels in the message field of a successful step 2; a failed step 2 carries
    // the error text there instead.
    on(Kind::PlayStart,
       [](TopOnVidoe& v, const Sdk::Event& e) { v.runVideoCB(2, true, TopOnAdShowData(e)); });
    on(Kind::PlayFailed, [](TopOnVidoe& v, const Sdk::Event& e) {
        // Code and message are joined with an underscore, as in "12_no fill". The failure also
        // ends the request, so a later close finds no callback to tell.
        v.runVideoCB(2, false, e.errorCode + "_" + e.errorMessage);
    });
    on(Kind::PlayClicked, nullptr);
    on(Kind::AgainPlayStart, nullptr);
    on(Kind::AgainPlayFailed, nullptr);
    on(Kind::AgainPlayEnd, nullptr);
    on(Kind::AgainPlayClicked, nullptr);
    on(Kind::AgainReward, nullptr);
    on(Kind::AdSourceAttempt, nullptr);
    on(Kind::AdSourceFilled, nullptr);
    on(Kind::AdSourceLoadFail, [](TopOnVidoe& v, const Sdk::Event& e) {
        v.runVideoCB(1, false, e.errorCode + "_" + e.errorMessage);
    });
    on(Kind::AdSourceBiddingAttempt, nullptr);
    on(Kind::AdSourceBiddingFilled, nullptr);
    on(Kind::AdSourceBiddingFail, [](TopOnVidoe& v, const Sdk::Event& e) {
        v.runVideoCB(1, false, e.errorCode + "_" + e.errorMessage);
    });
}

void TopOnVidoe::loadVideo() {
    Sdk::SetPlacementCustomMap(mPlacementId_rewardvideo_all(), kTopOnPlacementCustom);
    Sdk::Load(mPlacementId_rewardvideo_all(),
              {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
}

// More than a query: each call also reports the scenario entry to the SDK, so it belongs right
// before a show and not in a polling loop.
bool TopOnVidoe::isReady() {
    Sdk::EntryScenario(mPlacementId_rewardvideo_all(), "123");
    engine::Debug::Log("Developer entryScenarioWithPlacementID scenario: 123");
    const bool ready = Sdk::HasAdReady(mPlacementId_rewardvideo_all());
    engine::Debug::Log(std::string("Developer isReady: ") + (ready ? "True" : "False"));
    return ready;
}

void TopOnVidoe::showVideoAutoLoad(VideoCB paramVideoCB) {
    // Stored before anything else, because every step, even the immediate failure below, is
    // reported through it.
    videoCB = std::move(paramVideoCB);
    if (isReady()) {
        showVideo();
        return;
    }
    // This load serves the next attempt. The failure below ends the current request, so the video
    // is not shown by itself once it has loaded; the player has to ask again.
    loadVideo();
    runVideoCB(2, false, "当前广告还没有准备好!请稍后再试!");
}

void TopOnVidoe::showVideo() {
    // Reported before the SDK is called, so step 0 comes ahead of any step its events raise.
    runVideoCB(0, true, std::nullopt);
    Sdk::Show(mPlacementId_rewardvideo_all(), {{"Scenario", showingScenario()}});
}

// With no callback stored, as during a preload nobody waits for, the step is only logged.
void TopOnVidoe::runVideoCB(int adStep, bool result, const std::optional<std::string>& msg) {
    const Fennick::ShowVideoAdRes res{adStep, result, msg.value_or("")};
    engine::Debug::Log("Developer runVideoCB " + engine::ToJson(res));
    // The request ends before it is told, so a new request made from the callback stays.
    VideoCB cb = videoCB;
    // Steps 0, 1 and 2 with success keep the callback for what follows; step 3 or any failure
    // drops it. The local copy is what gets called, so it stays valid after the member is cleared.
    if (adStep == 3 || !result) videoCB = nullptr;
    if (cb) cb(res);
}

void TopOnVidoe::remove() {
    Sdk::ClearHandlers();
}

void TopOnVidoe::addAutoLoadAdPlacementID() {
    std::weak_ptr<TopOnVidoe> weak = weak_from_this();
    Sdk::On(Kind::AutoLoaded, [weak](const Sdk::Event& e) {
        TopOnLogEvent(e);
        if (auto self = weak.lock()) self->runVideoCB(1, true, std::nullopt);
    });
    // Handlers are registered before the placement is added, so the first automatic load is
    // already heard.
    Sdk::On(Kind::AutoLoadFail, [weak](const Sdk::Event& e) {
        TopOnLogEvent(e);
        if (auto self = weak.lock()) self->runVideoCB(1, false, e.errorCode + "_" + e.errorMessage);
    });
    RegisterVideoHandlers();
    Sdk::AddAutoLoadPlacement(mPlacementId_rewardvideo_all());
}

void TopOnVidoe::removeAutoLoadAdPlacementID() {
    Sdk::RemoveAutoLoadPlacement(mPlacementId_rewardvideo_all());
}

// The answer goes to the log only; nothing is returned or shown.
void TopOnVidoe::autoReadyForPlacementID() {
    Sdk::SetAutoLocalExtra(mPlacementId_rewardvideo_all(), kTopOnPlacementCustom);
    Sdk::EntryScenario(mPlacementId_rewardvideo_all(), showingScenario());
    const bool ready = Sdk::AutoLoadReady(mPlacementId_rewardvideo_all());
    engine::Debug::Log(std::string("Developer auto isReady: ") + (ready ? "True" : "False"));
    engine::Debug::Log(std::string("Developer auto status: ") + (ready ? "ready" : "loading"));
}

// Neither stores a callback nor reports step 0; the events of this video go to whatever videoCB
// holds at that time.
void TopOnVidoe::showAutoAd() {
    Sdk::ShowAutoAd(mPlacementId_rewardvideo_all(), {{"Scenario", showingScenario()}});
}
