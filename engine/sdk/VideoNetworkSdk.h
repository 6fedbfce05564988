// The rewarded-video network SDK stand-in: initialisation with an init listener, custom data,
// loads, a ready check, scenarios, and a show whose events arrive on the main thread: the video
// starts at once, and after "showSeconds" of real time it rewards (when "reward") and closes, or
// its play fails (when "playFails"). A load fills (when "fill") or fails at the ad source. The
// settings: "ads": {"init": "success", "fill": true, "reward": true, "playFails": false,
// "showSeconds": 2}.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class VideoNetworkSdk {
public:
    enum class EventKind {
        Reward,
        Close,
        PlayEnd,
        PlayStart,
        PlayFailed,
        PlayClicked,
        AgainPlayStart,
        AgainPlayEnd,
        AgainPlayFailed,
        AgainPlayClicked,
        AgainReward,
        Loaded,
        LoadFail,
        AdSourceAttempt,
        AdSourceFilled,
        AdSourceLoadFail,
        AdSourceBiddingAttempt,
        AdSourceBiddingFilled,
        AdSourceBiddingFail,
        AutoLoaded,
        AutoLoadFail,
    };
    // One event of a rewarded video: its placement, the ad's callback data as JSON
    // ({"adsource_id", "network_firm_id", "adsource_price", …}) and, on failures, code and message.
    struct Event {
        EventKind kind;
        std::string placementId;
        std::string callbackInfo;
        std::string errorCode;
        std::string errorMessage;
    };
    using Handler = std::function<void(const Event&)>;
    using Extras = std::map<std::string, std::string>;
    struct InitListener {
        std::function<void()> initSuccess;
        std::function<void(const std::string& message)> initFail;
    };

    // What the SDK was told, for tests and the state dump.
    struct Asked {
        Extras customMap;
        std::map<std::string, Extras> placementCustomMap;  ///< by placement id
        std::map<std::string, Extras> localExtra;          ///< the auto-load variant's, by placement id
        std::string channel;
        std::string subChannel;
        bool logDebug = false;
        Extras lastLoadExtras;
        Extras lastShowExtras;
        std::vector<std::string> scenarios;  ///< scenarios entered, in order
    };

    static void SetCustomMap(const Extras& custom);
    static void SetPlacementCustomMap(const std::string& placementId, const Extras& custom);
    static void SetChannel(const std::string& channel);
    static void SetSubChannel(const std::string& subChannel);
    static void SetLogDebug(bool debug);
    // The listener answers on a later frame, success or failure as the settings say.
    static void Init(const std::string& appId, const std::string& appKey, InitListener listener);

    // Handlers of the rewarded-video events; one kind may have several.
    static void On(EventKind kind, Handler handler);
    static void ClearHandlers();

    static void Load(const std::string& placementId, const Extras& extras);
    static bool HasAdReady(const std::string& placementId);
    static void EntryScenario(const std::string& placementId, const std::string& scenario);
    static void Show(const std::string& placementId, const Extras& extras);
    // The auto-load variant.
    static void AddAutoLoadPlacement(const std::string& placementId);
    static void RemoveAutoLoadPlacement(const std::string& placementId);
    static void SetAutoLocalExtra(const std::string& placementId, const Extras& extra);
    static bool AutoLoadReady(const std::string& placementId);
    static void ShowAutoAd(const std::string& placementId, const Extras& extras);

    static bool Initialized();  ///< the last initialisation succeeded
    static int Loads();         ///< load requests this runtime
    static int Shows();         ///< videos shown this runtime
    static const Asked& LastAsked();
};

}  // namespace engine
