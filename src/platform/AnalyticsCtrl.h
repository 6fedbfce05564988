// The single door from the game to the analytics SDK: one backend (GravityEngineAnalytics) that
// every operation forwards to, the logger's debug track, and the play-time milestones reported
// once per whole second.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/BaseAnalytics.h"

// The analytics settings, taken from the remote publish configuration when it arrives.
struct AnalyticsCfg {
    static inline bool Debug = false;                  ///< the remote debugAnalytics
    static inline std::string Analytics_ID;            ///< the remote analyticsId (the access token)
    static inline bool EnableSyncAttribution = false;  ///< the remote enableSyncAttribution
    // The host tag (PlatformManager.currentPlatformId).
    static std::string Platform();
    static void ResetForTests() {
        Debug = false;
        Analytics_ID.clear();
        EnableSyncAttribution = false;
    }
};

class AnalyticsCtrl : public Fennick::Singleton<AnalyticsCtrl> {
public:
    using Properties = BaseAnalytics::Properties;

    // The play-time milestones in seconds.
    std::vector<int> timeList{1, 10, 30, 60, 120, 180, 300, 600, 900, 1200, 1800};
    std::unique_ptr<BaseAnalytics> analytics;  ///< the backend

    AnalyticsCtrl();
    ~AnalyticsCtrl() override;

    // Starts the backend once the platform login is over.
    void InitAnalytics(const std::string& openid);
    void OnStart();
    void Track(const std::string& eventId, const Properties& data);
    void TimeEvent(const std::string& eventName);
    void UserSet(const Properties& userData);
    void UserSetOnce(const Properties& userData);
    void UserAdd(const Properties& userData);
    void SetSuperProperties(const Properties& properties);
    // An ad show of the video network (customData: the ad's show data as JSON).
    void TrackADShowEvent(const std::string& eventId, const std::string& customData,
                          const Properties* data = nullptr);
    void DNTrack(const std::string& type, const std::string& data);
    std::optional<std::string> GetDeviceId();
    std::optional<std::string> GetDistinctId();
    // The analytics account is the backend's own: these do nothing.
    void Login(const std::string& /*userId*/) {}
    void Logout() {}
    // A finished log line: tracked as "DebugEvent" {"DebugEventLog": log} while the remote
    // analytics debug switch is on, else nothing.
    void DebugTrack(const std::string& log);
    // Whole seconds of real time since the app started, once per new second: "online_estimate"
    // {"play_time": minutes} on each multiple of 60 (0 included), "game_time" {"play_time": s}
    // on each milestone; both straight to the backend.
    void OnUpdateTrack(int gameTimeS);

    // The SDK for the state dump: {"started", "written"}.
    static std::string DumpState();
};
