// The in-house agent of the ads mediation package: it answers every operation of the package's
// agent interface (most only log "Unsupported Platform"), sends rewarded videos through the
// platform facade's video gate, and turns the platform's steps back into the package's events.
// The package's facade (engine::AdsMediation) makes the one agent of a runtime on first use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/sdk/AdsMediation.h"

class TolvexAgent : public engine::AdsMediationAgent {
public:
    TolvexAgent();

    engine::Ref<engine::AdsMediationEvents> eventHub;  ///< found in the scene by init

    // The package facade's agent, this class in this build.
    static TolvexAgent* Instance();

    void start() override;
    void onApplicationPause(bool pause) override;
    void setMediationSegment(const std::string& segment) override;
    std::string getAdvertiserId() override;
    void validateIntegration() override;
    void shouldTrackNetworkState(bool track) override;
    bool setDynamicUserId(const std::string& dynamicUserId) override;
    void setAdaptersDebug(bool enabled) override;
    void setMetaData(const std::string& key, const std::string& value) override;
    void setMetaData(const std::string& key, const std::vector<std::string>& values) override;
    std::optional<int> getConversionValue() override;
    void setManualLoadRewardedVideo(bool isOn) override;
    void setNetworkData(const std::string& networkKey, const std::string& networkDataJson) override;
    void SetPauseGame(bool pause) override;
    void setUserId(const std::string& userId) override;
    // Keeps the scene's event hub (made when the scene has none).
    void init(const std::string& appKey) override;
    void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void initISDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void loadRewardedVideo() override;
    void showRewardedVideo() override;
    // The placement's ad id through the facade's video gate. The result raises rewarded with the
    // placement record (amount 1 when watched, else 0), then closed; a step 2 success raises
    // opened, a step 1 the availability.
    void showRewardedVideo(const std::string& placementName) override;
    bool isRewardedVideoAvailable() override;  ///< true
    bool isRewardedVideoPlacementCapped(const std::string& placementName) override;
    std::optional<engine::AdsPlacement> getPlacementInfo(const std::string& placementName) override;
    void setRewardedVideoServerParams(const std::map<std::string, std::string>& parameters) override;
    void clearRewardedVideoServerParams() override;
    void showISDemandOnlyRewardedVideo(const std::string& instanceId) override;
    void loadISDemandOnlyRewardedVideo(const std::string& instanceId) override;
    bool isISDemandOnlyRewardedVideoAvailable(const std::string& instanceId) override;
    void loadInterstitial() override;
    void showInterstitial() override;
    void showInterstitial(const std::string& placementName) override;
    bool isInterstitialReady() override;
    bool isInterstitialPlacementCapped(const std::string& placementName) override;
    void loadISDemandOnlyInterstitial(const std::string& instanceId) override;
    void showISDemandOnlyInterstitial(const std::string& instanceId) override;
    bool isISDemandOnlyInterstitialReady(const std::string& instanceId) override;
    void showOfferwall() override;
    void showOfferwall(const std::string& placementName) override;
    bool isOfferwallAvailable() override;
    void getOfferwallCredits() override;
    void loadBanner(const std::string& size, const std::string& position) override;
    void loadBanner(const std::string& size, const std::string& position,
                    const std::string& placementName) override;
    void destroyBanner() override;
    void displayBanner() override;
    void hideBanner() override;
    bool isBannerPlacementCapped(const std::string& placementName) override;
    void setSegment(const std::string& segmentJson) override;
    void setConsent(bool consent) override;
    void loadConsentViewWithType(const std::string& consentViewType) override;
    void showConsentViewWithType(const std::string& consentViewType) override;
    void setAdRevenueData(const std::string& dataSource,
                          const std::map<std::string, std::string>& impressionData) override;

private:
    // The hub kept by init; when init has not run yet, the scene's (so no event is lost).
    engine::AdsMediationEvents* Hub();
};
