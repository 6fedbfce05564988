// The one entry through which a feature offers a rewarded video: it decides whether a video is
// needed at all (no-ads card, ad-free use, the owed free ad, a lucky skip, an ad ticket), runs the
// video through the ads agent when it is, and calls the feature back once with the outcome. Around
// it, the counters that missions and analytics read, the flow's events and the reload timer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace engine {
struct AdsPlacement;
}

class ADHelper : public Singleton<ADHelper> {
public:
    using AdFinish = std::function<void(bool rewarded)>;
    // withoutAd: a card granted the reward instead of a video.
    using AdFinish2 = std::function<void(bool rewarded, bool withoutAd)>;

    std::string rewardCodeId = "DefaultRewardedVideo";  ///< reported as "rit_id"
    std::string channel = "en";                         ///< reported as "channel"
    std::string _position;                              ///< the caller's key of the request in flight
    std::string _ttPosition;      ///< its report position: the placement name and a spent ticket's reason
    int32_t _ttPositionType = 0;  ///< reported only to the silent channel
    static constexpr int32_t reloadLimit = 10;
    int32_t reloadCount = 0;
    bool canReward = false;           ///< the last video ended with its reward earned
    static inline AdFinish _onClose;  ///< the pending callback of the request in flight
    // End of the last video: the binary date-time of UnbiasedTime.Now as decimal text; "0" never.
    std::string lastADTime = "0";

    // Logs the position, then the flow: the no-ads card, the video's availability, an ad-free use,
    // then ShowReward. An empty ttPosition takes the position.
    static void showReward(const std::string& position, AdFinish adFinish, const std::string& ttPosition = "",
                           int32_t ttPositionType = 0);
    // The same flow without the log line, telling the caller whether a card stood in for the video.
    static void showReward(const std::string& position, AdFinish2 adFinish,
                           const std::string& ttPosition = "", int32_t ttPositionType = 0);
    // Whether the ads agent has a video available.
    static bool couldShowReward();
    bool CouldShowReward() { return couldShowReward(); }

    // The second half of the flow: the lucky skip drawn, the owed free ad, the lucky skip, the ad
    // tickets, else the video.
    void ShowReward(const std::string& position, const std::string& ttPosition, int32_t ttPositionType);
    // The ticket screen's answer: a spent ticket counts as a watched video; without one, the video.
    void RewardedVideoByUseTicket(bool useTicket, bool isDebug);
    // Ends the request in flight: its callback, then (unless a card stood in) the finish event and
    // the rewarded count. Without a pending callback it only logs.
    void RewardShowFinish(bool couldReward, bool isAdFree);

    // The ads package's events.
    void onRewardedVideoAvailabilityChangedEvent(bool available);
    void RewardShowSuccess();
    void onRewardedVideoAdEndedEvent() {}
    void onRewardedVideoAdRewardedEvent(const engine::AdsPlacement& placement);
    void onRewardedAdClosed();

    // Seconds until the video cool-down ends (Config.ADLoadResetTime while the player's
    // adCoolingSwitch is 1, else none), within [0, cool-down].
    float GetNextADResetTime() const;
    // Stamps the end of the video and starts the reload timer (unscaled time).
    void DisposeRewardAd();
    void SyncLoadADResetTime();
    // Steps the reload bookkeeping counter.
    void LoadReward();

    // Also drops the hub listeners and the pending callback.
    static void ResetForTests();

protected:
    void OnGetNewInstance() override { RegisterADLoadListener(); }
    void OnDestroyInstance() override { RemoveADLoadListener(); }

private:
    static void Begin(const std::string& position, AdFinish2 finish, std::string ttPosition,
                      int32_t ttPositionType);
    void RegisterADLoadListener();
    static void RemoveADLoadListener();
    // The owed free ad and the lucky skip end in the lucky tip's callback.
    void LuckySkip(bool freeAd);
    void RequestVideo();

    static inline int availabilityListener_ = 0, openedListener_ = 0, endedListener_ = 0,
                      rewardedListener_ = 0, closedListener_ = 0;
};
