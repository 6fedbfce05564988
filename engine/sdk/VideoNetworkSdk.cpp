/*
 * Records what the SDK is asked and answers through SdkStandIns::After, so handlers run on a later
 * frame and never inside the call that caused the event. Load marks a placement ready, Show uses
 * that mark up, and each event goes through one raise function to the handlers registered with On.
 * The settings that decide an answer are read when the request is made and travel in the queued
 * closure, so a later override does not change an answer already on its way.
 */
#include "engine/sdk/VideoNetworkSdk.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/SdkStandIns.h"

namespace engine {
namespace {

using Kind = VideoNetworkSdk::EventKind;

struct VideoNetworkState {
    bool initialized = false;
    int loads = 0;
    int shows = 0;
    std::set<std::string> ready;     ///< placements with a loaded video
    std::set<std::string> autoLoad;  ///< placements of the auto-load variant
    std::multimap<Kind, VideoNetworkSdk::Handler> handlers;
    VideoNetworkSdk::Asked asked;
};

// Looked up afresh at each use, also inside the queued closures, which capture ids and settings
// but no reference to this state.
VideoNetworkState& Network() {
    return Runtime::Current().Module<VideoNetworkState>();
}

// The ad that fills every load: one ad source of network firm 8. (The placement travels beside
// it in the event, so the logs that print this data never name the build's placement.)
std::string VideoNetworkAdInfo() {
    nlohmann::ordered_json info;
    info["adsource_id"] = "standin-source-1";
    info["network_firm_id"] = 8;
    info["adsource_price"] = 12.75;
    return DumpJson(info);
}

// Copies the matching handlers before running them, because a handler may call On or ClearHandlers
// and so change the multimap during the walk. A handler added during an event first hears the next
// one, and one cleared during it still runs this time. Handlers of one kind run in the order they
// were added, since std::multimap keeps equal keys in insertion order.
void VideoNetworkRaise(Kind kind, const std::string& placementId, std::string code = {},
                       std::string message = {}) {
    const VideoNetworkSdk::Event event{kind, placementId, VideoNetworkAdInfo(), std::move(code),
                                       std::move(message)};
    std::vector<VideoNetworkSdk::Handler> run;
    auto [from, to] = Network().handlers.equal_range(kind);
    for (auto it = from; it != to; ++it) run.push_back(it->second);
    // On accepts an empty function, and calling one would throw std::bad_function_call.
    for (const auto& handler : run)
        if (handler) handler(event);
}

}  // namespace

// This setter and the four below only record: no load or show here depends on them. A second call
// replaces the whole map instead of merging into it.
void VideoNetworkSdk::SetCustomMap(const Extras& custom) {
    Network().asked.customMap = custom;
}
void VideoNetworkSdk::SetPlacementCustomMap(const std::string& placementId, const Extras& custom) {
    Network().asked.placementCustomMap[placementId] = custom;
}
void VideoNetworkSdk::SetChannel(const std::string& channel) {
    Network().asked.channel = channel;
}
void VideoNetworkSdk::SetSubChannel(const std::string& subChannel) {
    Network().asked.subChannel = subChannel;
}
void VideoNetworkSdk::SetLogDebug(bool debug) {
    Network().asked.logDebug = debug;
}

// Both app arguments are ignored; "ads.init" alone decides. Any text but "success" is a failure
// and is itself the message, so "timeout" leads to initFail("timeout"). Initialized() changes only
// when the answer arrives, just before the listener runs, and a later failing Init turns it back
// to false.
void VideoNetworkSdk::Init(const std::string&, const std::string&, InitListener listener) {
    const std::string answer = SdkStandIns::GetString("ads.init", "success");
    SdkStandIns::After(0, [listener, answer] {
        Network().initialized = answer == "success";
        if (answer == "success") {
            if (listener.initSuccess) listener.initSuccess();
        } else if (listener.initFail) {
            listener.initFail(answer);
        }
    });
}

void VideoNetworkSdk::On(EventKind kind, Handler handler) {
    Network().handlers.emplace(kind, std::move(handler));
}

void VideoNetworkSdk::ClearHandlers() {
    Network().handlers.clear();
}

void VideoNetworkSdk::Load(const std::string& placementId, const Extras& extras) {
    ++Network().loads;
    Network().asked.lastLoadExtras = extras;
    const bool fill = SdkStandIns::GetBool("ads.fill", true);
    SdkStandIns::After(0, [placementId, fill] {
        VideoNetworkRaise(Kind::AdSourceAttempt, placementId);
        if (fill) {
            // Marked before the events go out, so a Loaded handler that calls Show at once finds
            // its video. The set holds a placement once: two loads before a show still give one
            // video.
            Network().ready.insert(placementId);
            VideoNetworkRaise(Kind::AdSourceFilled, placementId);
            VideoNetworkRaise(Kind::Loaded, placementId);
        } else {
            VideoNetworkRaise(Kind::AdSourceLoadFail, placementId, "4001", "no_fill");
            VideoNetworkRaise(Kind::LoadFail, placementId, "4001", "no_fill");
        }
    });
}

bool VideoNetworkSdk::HasAdReady(const std::string& placementId) {
    return Network().ready.count(placementId) > 0;
}

void VideoNetworkSdk::EntryScenario(const std::string&, const std::string& scenario) {
    Network().asked.scenarios.push_back(scenario);
}

void VideoNetworkSdk::Show(const std::string& placementId, const Extras& extras) {
    VideoNetworkState& net = Network();
    net.asked.lastShowExtras = extras;
    // erase answers 1 only for a loaded placement, so this tests and uses up the video in one
    // step. The video is spent even when the play is then set to fail.
    if (!net.ready.erase(placementId)) {
        Debug::LogWarning("VideoNetworkSdk: no video loaded for " + placementId);
        SdkStandIns::After(
            0, [placementId] { VideoNetworkRaise(Kind::PlayFailed, placementId, "4002", "not_ready"); });
        return;
    }
    // Counts each show that had a video, failed plays included, but not the "not_ready" ones.
    ++net.shows;
    const bool playFails = SdkStandIns::GetBool("ads.playFails", false);
    const bool reward = SdkStandIns::GetBool("ads.reward", true);
    const double seconds = SdkStandIns::GetNumber("ads.showSeconds", 2);
    SdkStandIns::After(0, [placementId, playFails] {
        if (playFails)
            VideoNetworkRaise(Kind::PlayFailed, placementId, "4003", "video_play_error");
        else
            VideoNetworkRaise(Kind::PlayStart, placementId);
    });
    if (playFails) return;
    // The wait counts from the call to Show and not from PlayStart. Reward goes out before Close,
    // so a Close handler can already know whether the reward was earned.
    SdkStandIns::After(seconds, [placementId, reward] {
        VideoNetworkRaise(Kind::PlayEnd, placementId);
        if (reward) VideoNetworkRaise(Kind::Reward, placementId);
        VideoNetworkRaise(Kind::Close, placementId);
    });
}

// Leaves `ready` alone, so HasAdReady does not report a placement for having been added here;
// AutoLoadReady does.
void VideoNetworkSdk::AddAutoLoadPlacement(const std::string& placementId) {
    Network().autoLoad.insert(placementId);
    const bool fill = SdkStandIns::GetBool("ads.fill", true);
    SdkStandIns::After(0, [placementId, fill] {
        if (fill)
            VideoNetworkRaise(Kind::AutoLoaded, placementId);
        else
            VideoNetworkRaise(Kind::AutoLoadFail, placementId, "4001", "no_fill");
    });
}
void VideoNetworkSdk::RemoveAutoLoadPlacement(const std::string& placementId) {
    Network().autoLoad.erase(placementId);
}
void VideoNetworkSdk::SetAutoLocalExtra(const std::string& placementId, const Extras& extra) {
    Network().asked.localExtra[placementId] = extra;
}
// Worked out from membership and the current fill setting, so it can be true before AutoLoaded is
// raised and stays true after a show.
bool VideoNetworkSdk::AutoLoadReady(const std::string& placementId) {
    return Network().autoLoad.count(placementId) > 0 && SdkStandIns::GetBool("ads.fill", true);
}
void VideoNetworkSdk::ShowAutoAd(const std::string& placementId, const Extras& extras) {
    // Show plays only what is in `ready`, and auto-loaded placements are not put there earlier;
    // without this it would answer "not_ready".
    Network().ready.insert(placementId);
    Show(placementId, extras);
}

bool VideoNetworkSdk::Initialized() {
    return Network().initialized;
}
int VideoNetworkSdk::Loads() {
    return Network().loads;
}
int VideoNetworkSdk::Shows() {
    return Network().shows;
}
const VideoNetworkSdk::Asked& VideoNetworkSdk::LastAsked() {
    return Network().asked;
}

}  // namespace engine
