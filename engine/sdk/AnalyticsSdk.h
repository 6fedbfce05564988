// The analytics SDK stand-in: what the game reports (launch, initialise, events, user and super
// properties, ad shows, the mini-game conversion events) written as one JSON object per line to
// <profile>/analytics.jsonl: {"time" (UTC, ISO 8601 with milliseconds), "kind", "event",
// "properties"}. Events before the launch are held and written after it, in order; a runtime that
// never launches writes nothing and logs how many it dropped. The access token is never written
// (the launch line says that one was given) and clients are named by a digest. Lines are flushed
// at the end of each frame and when the runtime ends. Main thread only; one per runtime.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {

class AnalyticsSdk {
public:
    enum class RunMode { Normal, Debug };
    // The answer of Initialize: success with the SDK's response, or failure with a message.
    struct InitializeCallback {
        std::function<void(const nlohmann::ordered_json& response)> onSuccess;
        std::function<void(const std::string& message)> onFailed;
    };

    static constexpr const char* kFileName = "analytics.jsonl";

    static void SetSilentPeriod(int seconds);
    // Starts the SDK; the events held until now follow the launch line.
    static void Launch(const std::string& accessToken, const std::string& clientId, RunMode mode,
                       const std::string& channel);
    // Automatic tracking of app start, end, crash, install and scene load and unload.
    static void EnableAutoTrack(const nlohmann::ordered_json& extraProperties);
    // Answers through the callback as the settings say ("analytics": {"initialize": "success"};
    // any other value fails with that text as the message).
    static void Initialize(const std::string& clientId, const std::string& nickname, int version,
                           const std::string& openId, bool syncAttribution,
                           const InitializeCallback& callback);
    static void Track(const std::string& eventName, const nlohmann::ordered_json& properties);
    static void TimeEvent(const std::string& eventName);
    static void UserSet(const nlohmann::ordered_json& properties);
    static void UserSetOnce(const nlohmann::ordered_json& properties);
    static void UserAdd(const nlohmann::ordered_json& properties);
    static void SetSuperProperties(const nlohmann::ordered_json& properties);
    static void Logout();
    // Made once and kept in the profile (in memory without one).
    static std::string GetDeviceId();
    static void TrackNativeAppAdShowEvent(const std::string& adUnionType, const std::string& adPlacementId,
                                          const std::string& adSourceId, const std::string& adType,
                                          const std::string& adnType, float ecpm);
    // A mini-game conversion event ("update_level", "create_role", …) with its data.
    static void TrackConversion(const std::string& eventName, const nlohmann::ordered_json& properties);
    // Writes the lines still buffered.
    static void Flush();

    static bool Started();
    static size_t Written();  ///< lines written this runtime
    // Every line written this runtime, as JSON text (what the tests read).
    static const std::vector<std::string>& Lines();
    // Forgets the lines written so far (the file keeps them), so a test reads only its own.
    static void ClearLinesForTests();
};

// The SDK's component on its scene object: flushes when the program ends.
class AnalyticsSdkBehaviour : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.AnalyticsSdkBehaviour";
    void OnApplicationQuit() override;
};

}  // namespace engine
