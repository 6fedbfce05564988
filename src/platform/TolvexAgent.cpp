/*
 * Logs and gives a fixed answer for nearly every call of the mediation interface, and does real
 * work only for rewarded videos. Instance registers this class with the package's facade before
 * asking it for the agent. A video request turns the placement name into an ad id, hands it to
 * SdkMgr with two callbacks, and those callbacks raise the package's events on the hub. The hub is
 * the only state kept between calls, and it is looked up on demand when init has not stored it.
 */
#include "platform/TolvexAgent.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "platform/SdkMgr.h"

namespace {

constexpr const char* kTolvexUnsupported = "Unsupported Platform";

// Through the game's log.
void TolvexUnsupported() {
    Fennick::LogMgr::LogNormal(kTolvexUnsupported);
}
// Through the engine's debug log, as the package's own stubs write it.
void TolvexUnsupportedDebug() {
    engine::Debug::Log(kTolvexUnsupported);
}

}  // namespace

TolvexAgent::TolvexAgent() {
    TolvexUnsupported();
}

// Gives null when the facade's agent is of another class, because the cast is checked at run time.
TolvexAgent* TolvexAgent::Instance() {
    // This build's agent, as the package would choose it at build time.
    static const bool installed = [] {
        // The static initializer runs once, on the first call, and before the Agent() call below.
        // The order matters because the facade makes its agent on first use and needs the factory
        // by then.
        engine::AdsMediation::SetAgentFactory([] { return std::make_unique<TolvexAgent>(); });
        return true;
    }();
    (void)installed;
    return dynamic_cast<TolvexAgent*>(engine::AdsMediation::Agent());
}

// The search runs only while the kept reference is empty, so later events reuse the hub found
// first.
engine::AdsMediationEvents* TolvexAgent::Hub() {
    if (!eventHub) eventHub = engine::AdsMediationEvents::FindOrCreate();
    return eventHub.get();
}

void TolvexAgent::start() {
    TolvexUnsupported();
}
// Only writes the state to the log; nothing is paused or resumed here.
void TolvexAgent::onApplicationPause(bool pause) {
    Fennick::LogMgr::LogNormal("webgl Platform pause: " + std::string(pause ? "True" : "False"));
}
void TolvexAgent::setMediationSegment(const std::string&) {
    TolvexUnsupported();
}
std::string TolvexAgent::getAdvertiserId() {
    TolvexUnsupported();
    return {};
}
void TolvexAgent::validateIntegration() {
    TolvexUnsupported();
}
void TolvexAgent::shouldTrackNetworkState(bool) {
    TolvexUnsupported();
}
bool TolvexAgent::setDynamicUserId(const std::string&) {
    TolvexUnsupported();
    return false;
}
void TolvexAgent::setAdaptersDebug(bool) {
    TolvexUnsupported();
}
void TolvexAgent::setMetaData(const std::string&, const std::string&) {
    TolvexUnsupportedDebug();
}
void TolvexAgent::setMetaData(const std::string&, const std::vector<std::string>&) {
    TolvexUnsupportedDebug();
}
// No value at all, so a caller can tell "not available" from a conversion value of 0.
std::optional<int> TolvexAgent::getConversionValue() {
    TolvexUnsupportedDebug();
    return std::nullopt;
}
void TolvexAgent::setManualLoadRewardedVideo(bool) {
    TolvexUnsupportedDebug();
}
void TolvexAgent::setNetworkData(const std::string&, const std::string&) {
    TolvexUnsupportedDebug();
}
void TolvexAgent::SetPauseGame(bool) {
    TolvexUnsupportedDebug();
}
void TolvexAgent::setUserId(const std::string&) {
    TolvexUnsupported();
}

void TolvexAgent::init(const std::string&) {
    TolvexUnsupported();
    // Looks the hub up anew on each call and replaces the kept one.
    eventHub = engine::AdsMediationEvents::FindOrCreate();
}
// Unlike the overload above, this one leaves eventHub as it is; the first event then finds the hub
// through Hub().
void TolvexAgent::init(const std::string&, const std::vector<std::string>&) {
    TolvexUnsupported();
}
void TolvexAgent::initISDemandOnly(const std::string&, const std::vector<std::string>&) {
    TolvexUnsupported();
}
void TolvexAgent::loadRewardedVideo() {
    TolvexUnsupportedDebug();
}

// Goes through the named overload, so both forms raise the same events and a call here writes both
// log lines.
void TolvexAgent::showRewardedVideo() {
    Fennick::LogMgr::LogNormal("showRewardedVideo");
    showRewardedVideo(std::string());
}

void TolvexAgent::showRewardedVideo(const std::string& placementName) {
    Fennick::LogMgr::LogNormal("showRewardedVideo placementName");
    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    // A placement without a video id does not stop the request: it goes on with an empty id, and
    // the answer comes back through the callbacks like any other.
    const std::string adId = sdk->getVideoIdByKey(placementName).value_or("");
    // The first callback takes the final result, the second the steps on the way. Both hold a bare
    // this, so the agent must stay alive until the video has been answered.
    sdk->playVideo(
        adId,
        [this, placementName](bool rewarded) {
            // A watched video for the placement "Revive" gives amount 1, reward name "video" and
            // placement name "Revive". The same video left early gives the same record with amount
            // 0.
            nlohmann::ordered_json placement;
            placement["placement_reward_amount"] = rewarded ? 1 : 0;
            placement["placement_reward_name"] = "video";
            placement["placement_name"] = placementName;
            engine::AdsMediationEvents* hub = Hub();
            // Rewarded is raised for an unwatched video too, so a listener must read the amount
            // before it pays. Closed comes second, so the reward is known by the time the game
            // reacts to the closing.
            hub->onRewardedVideoAdRewarded(engine::DumpJson(placement));
            hub->onRewardedVideoAdClosed("");
        },
        [this](const std::optional<Fennick::ShowVideoAdRes>& res) {
            if (!res) return;
            // Step 2 with a failure and steps 0 and 3 raise nothing here; the end of the video is
            // told by the result callback above.
            if (res->adStep == 2 && res->isSuc)
                Hub()->onRewardedVideoAdOpened("");
            else if (res->adStep == 1)
                Hub()->onRewardedVideoAvailabilityChanged(res->isSuc ? "true" : "false");
        });
}

// Does not ask the platform, so true is no promise of a loaded video; a missing one shows only
// after the request.
bool TolvexAgent::isRewardedVideoAvailable() {
    Fennick::LogMgr::LogNormal("isRewardedVideoAvailable");
    return true;
}
// Capped is the refusing answer for a caller that asks first; showRewardedVideo itself does not
// look at it.
bool TolvexAgent::isRewardedVideoPlacementCapped(const std::string&) {
    TolvexUnsupported();
    return true;
}
std::optional<engine::AdsPlacement> TolvexAgent::getPlacementInfo(const std::string&) {
    TolvexUnsupported();
    return std::nullopt;
}
void TolvexAgent::setRewardedVideoServerParams(const std::map<std::string, std::string>&) {
    TolvexUnsupported();
}
void TolvexAgent::clearRewardedVideoServerParams() {
    TolvexUnsupported();
}
void TolvexAgent::showISDemandOnlyRewardedVideo(const std::string&) {
    TolvexUnsupported();
}
void TolvexAgent::loadISDemandOnlyRewardedVideo(const std::string&) {
    TolvexUnsupported();
}
bool TolvexAgent::isISDemandOnlyRewardedVideoAvailable(const std::string&) {
    TolvexUnsupported();
    return false;
}
void TolvexAgent::loadInterstitial() {
    TolvexUnsupported();
}
void TolvexAgent::showInterstitial() {
    TolvexUnsupported();
}
void TolvexAgent::showInterstitial(const std::string&) {
    TolvexUnsupported();
}
bool TolvexAgent::isInterstitialReady() {
    TolvexUnsupported();
    return false;
}
// Capped and never ready: both interstitial queries tell the caller not to show one.
bool TolvexAgent::isInterstitialPlacementCapped(const std::string&) {
    TolvexUnsupported();
    return true;
}
void TolvexAgent::loadISDemandOnlyInterstitial(const std::string&) {
    TolvexUnsupported();
}
void TolvexAgent::showISDemandOnlyInterstitial(const std::string&) {
    TolvexUnsupported();
}
bool TolvexAgent::isISDemandOnlyInterstitialReady(const std::string&) {
    TolvexUnsupported();
    return false;
}
void TolvexAgent::showOfferwall() {
    TolvexUnsupported();
}
void TolvexAgent::showOfferwall(const std::string&) {
    TolvexUnsupported();
}
bool TolvexAgent::isOfferwallAvailable() {
    TolvexUnsupported();
    return false;
}
void TolvexAgent::getOfferwallCredits() {
    TolvexUnsupported();
}
void TolvexAgent::loadBanner(const std::string&, const std::string&) {
    TolvexUnsupported();
}
void TolvexAgent::loadBanner(const std::string&, const std::string&, const std::string&) {
    TolvexUnsupported();
}
void TolvexAgent::destroyBanner() {
    TolvexUnsupported();
}
void TolvexAgent::displayBanner() {
    TolvexUnsupported();
}
void TolvexAgent::hideBanner() {
    TolvexUnsupported();
}
// False here, unlike the rewarded and interstitial queries, although the banner calls only log.
bool TolvexAgent::isBannerPlacementCapped(const std::string&) {
    TolvexUnsupported();
    return false;
}
void TolvexAgent::setSegment(const std::string&) {
    TolvexUnsupported();
}
void TolvexAgent::setConsent(bool) {
    TolvexUnsupported();
}
void TolvexAgent::loadConsentViewWithType(const std::string&) {
    TolvexUnsupportedDebug();
}
void TolvexAgent::showConsentViewWithType(const std::string&) {
    TolvexUnsupportedDebug();
}
void TolvexAgent::setAdRevenueData(const std::string&, const std::map<std::string, std::string>&) {
    TolvexUnsupportedDebug();
}
