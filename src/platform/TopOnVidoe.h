// The store build's rewarded videos on the video network SDK: preloads the placement, shows a
// ready video with the scenario, and turns the SDK's events into the steps of ShowVideoAdRes
// for the request in flight (0 shown, 1 load failure, 2 started or failed, 3 closed with the
// reward flag). The close report waits 0.1 s and the next preload 0.4 s of real time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ShowVideoAdRes.h"

namespace engine {
class VideoNetworkSdk;
}

class TopOnVidoe : public std::enable_shared_from_this<TopOnVidoe> {
public:
    using VideoCB = std::function<void(const Fennick::ShowVideoAdRes& res)>;

    VideoCB videoCB;        ///< the step callback of the request in flight; empty when idle
    bool isReward = false;  ///< the SDK reported the reward; read and cleared at close

    // The rewarded placement and the scenario shown with it; the setting "VideoPlacementAllId"
    // and "VideoScenarioId" until init replaces them.
    static const std::string& mPlacementId_rewardvideo_all();
    static const std::string& showingScenario();

    // Stores both, registers the event handlers and preloads.
    void init(const std::string& mPlacementId, const std::string& showingScenar);
    void loadVideo();
    // Enters scenario "123", then asks whether a video is ready.
    bool isReady();
    // Ready: show it. Not ready: preload, then step 2 failed "当前广告还没有准备好!请稍后再试!".
    void showVideoAutoLoad(VideoCB paramVideoCB);
    void showVideo();
    // Reports a step to videoCB, which a close (step 3) or a failure ends.
    void runVideoCB(int adStep, bool result, const std::optional<std::string>& msg);

    // The SDK's auto-load variant; nothing in the game calls it.
    void remove();
    void addAutoLoadAdPlacementID();
    void removeAutoLoadAdPlacementID();
    void autoReadyForPlacementID();
    void showAutoAd();

    static void ResetForTests();

private:
    void RegisterVideoHandlers();
};
