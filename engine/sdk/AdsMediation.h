// The ads mediation package: its static facade (the agent that answers every operation, and the
// package's analytics side), the agent interface a platform implements, the placement record and
// the event hub that raises a rewarded video's events. The game supplies the agent's maker; the
// facade makes the agent when it is first asked for, once per runtime.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Event.h"

namespace engine {

// The placement a rewarded event names: its name, the reward's name and amount.
struct AdsPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
    // From {"placement_name", "placement_reward_name", "placement_reward_amount"}; none when the
    // text is no such object.
    static std::optional<AdsPlacement> FromJson(const std::string& text);
};

// The operations of the package's agent, in its slot order.
class AdsMediationAgent {
public:
    virtual ~AdsMediationAgent() = default;
    virtual void start() = 0;
    virtual void onApplicationPause(bool pause) = 0;
    virtual void setMediationSegment(const std::string& segment) = 0;
    virtual std::string getAdvertiserId() = 0;
    virtual void validateIntegration() = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;
    virtual bool setDynamicUserId(const std::string& dynamicUserId) = 0;
    virtual void setAdaptersDebug(bool enabled) = 0;
    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void setMetaData(const std::string& key, const std::vector<std::string>& values) = 0;
    virtual std::optional<int> getConversionValue() = 0;
    virtual void setManualLoadRewardedVideo(bool isOn) = 0;
    virtual void setNetworkData(const std::string& networkKey, const std::string& networkDataJson) = 0;
    virtual void SetPauseGame(bool pause) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void init(const std::string& appKey) = 0;
    virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void initISDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void loadRewardedVideo() = 0;
    virtual void showRewardedVideo() = 0;
    virtual void showRewardedVideo(const std::string& placementName) = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    virtual bool isRewardedVideoPlacementCapped(const std::string& placementName) = 0;
    virtual std::optional<AdsPlacement> getPlacementInfo(const std::string& placementName) = 0;
    virtual void setRewardedVideoServerParams(const std::map<std::string, std::string>& parameters) = 0;
    virtual void clearRewardedVideoServerParams() = 0;
    virtual void showISDemandOnlyRewardedVideo(const std::string& instanceId) = 0;
    virtual void loadISDemandOnlyRewardedVideo(const std::string& instanceId) = 0;
    virtual bool isISDemandOnlyRewardedVideoAvailable(const std::string& instanceId) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void showInterstitial(const std::string& placementName) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual bool isInterstitialPlacementCapped(const std::string& placementName) = 0;
    virtual void loadISDemandOnlyInterstitial(const std::string& instanceId) = 0;
    virtual void showISDemandOnlyInterstitial(const std::string& instanceId) = 0;
    virtual bool isISDemandOnlyInterstitialReady(const std::string& instanceId) = 0;
    virtual void showOfferwall() = 0;
    virtual void showOfferwall(const std::string& placementName) = 0;
    virtual bool isOfferwallAvailable() = 0;
    virtual void getOfferwallCredits() = 0;
    virtual void loadBanner(const std::string& size, const std::string& position) = 0;
    virtual void loadBanner(const std::string& size, const std::string& position,
                            const std::string& placementName) = 0;
    virtual void destroyBanner() = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool isBannerPlacementCapped(const std::string& placementName) = 0;
    virtual void setSegment(const std::string& segmentJson) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void loadConsentViewWithType(const std::string& consentViewType) = 0;
    virtual void showConsentViewWithType(const std::string& consentViewType) = 0;
    virtual void setAdRevenueData(const std::string& dataSource,
                                  const std::map<std::string, std::string>& impressionData) = 0;
};

// The package's event hub: a scene object whose native-message handlers raise the events.
class AdsMediationEvents : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.AdsMediationEvents";

    static inline Event<> onRewardedVideoAdOpenedEvent;
    static inline Event<AdsPlacement> onRewardedVideoAdRewardedEvent;
    static inline Event<> onRewardedVideoAdClosedEvent;
    static inline Event<> onRewardedVideoAdEndedEvent;
    static inline Event<std::string> onImpressionDataReadyEvent;  ///< an ad's impression data as JSON
    static inline Event<bool> onRewardedVideoAvailabilityChangedEvent;

    // The hub of the loaded scenes, made (and kept across scene loads) when there is none.
    static AdsMediationEvents* FindOrCreate();

    void onRewardedVideoAdOpened(const std::string& empty);
    // The placement record as JSON; a text that is no record raises nothing (logged).
    void onRewardedVideoAdRewarded(const std::string& placementJson);
    void onRewardedVideoAdClosed(const std::string& empty);
    void onRewardedVideoAdEnded(const std::string& empty);
    void onImpressionDataReady(const std::string& impressionJson);
    // "true" or "false".
    void onRewardedVideoAvailabilityChanged(const std::string& available);

    static void ResetForTests();
};

class AdsMediation {
public:
    using AgentFactory = std::function<std::unique_ptr<AdsMediationAgent>()>;

    // The agent every operation goes to, made (and started) on first use; null while no maker
    // is installed.
    static AdsMediationAgent* Agent();
    // The maker of the build's agent, installed once when the program loads.
    static void SetAgentFactory(AgentFactory factory);
    // Replaces this runtime's agent (tests that need an agent answering otherwise).
    static void SetAgentForTests(std::unique_ptr<AdsMediationAgent> agent);

    // The package's analytics side: started with the app key, told the user and the impressions
    // of the ads shown (with the name of the mediation that showed them).
    struct Impression {
        std::string mediation;
        std::string data;  ///< JSON
    };
    static void AnalyticsInit(const std::string& appKey);
    static void AnalyticsSetUserId(const std::string& userId);
    static void AnalyticsSetUserInfo(const std::string& userInfoJson);
    static void AnalyticsTrackImpression(const std::string& mediation, const std::string& impressionJson);
    static int AnalyticsStarts();  ///< initialisations this runtime
    static const std::string& AnalyticsUserId();
    static const std::string& AnalyticsUserInfo();
    static const std::vector<Impression>& AnalyticsImpressions();
};

}  // namespace engine
