// The single door from the game to the analytics service. So far it records what was tracked
// (the event and its properties as JSON text), which is what the logger's debug track needs;
// the backend behind it comes with the platform services.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/Singleton.h"

// The analytics settings, taken from the remote publish configuration when it arrives.
struct AnalyticsCfg {
    static inline bool Debug = false;                  ///< the remote debugAnalytics
    static inline std::string Analytics_ID;            ///< the remote analyticsId (the access token)
    static inline bool EnableSyncAttribution = false;  ///< the remote enableSyncAttribution
    static void ResetForTests() {
        Debug = false;
        Analytics_ID.clear();
        EnableSyncAttribution = false;
    }
};

class AnalyticsCtrl : public Fennick::Singleton<AnalyticsCtrl> {
public:
    struct TrackedEvent {
        std::string eventId;
        std::string data;  ///< the properties as JSON text
    };

    // Starts the backend once the platform login is over; the backend comes with the analytics
    // controller, so nothing starts yet.
    void InitAnalytics(const std::string& /*openid*/) {}
    // An ad show of the video network (the ad's show data as JSON), kept beside the tracked
    // events as eventId + customData until the backend reports it.
    void TrackADShowEvent(const std::string& eventId, const std::string& customData) {
        adShows_.push_back({eventId, customData});
    }
    void Track(const std::string& eventId, const nlohmann::ordered_json& data);
    // A finished log line: tracked as "DebugEvent" {"DebugEventLog": log} while the remote
    // analytics debug switch is on, else nothing.
    void DebugTrack(const std::string& log);
    // A conversion event (type, data text), kept beside the tracked events as type + data.
    void DNTrack(const std::string& type, const std::string& data);
    // The analytics account; empty while logged out.
    void Login(const std::string& userId) { loginId_ = userId; }
    void LogOut() { loginId_.clear(); }
    const std::string& LoginId() const { return loginId_; }
    // The backend's ids; the desktop has no backend, so they stay empty.
    std::string GetDistinctId() const { return {}; }
    std::string GetDeviceId() const { return {}; }

    const std::vector<TrackedEvent>& Tracked() const { return tracked_; }
    const std::vector<TrackedEvent>& Conversions() const { return conversions_; }
    const std::vector<TrackedEvent>& AdShows() const { return adShows_; }

private:
    std::vector<TrackedEvent> tracked_;
    std::vector<TrackedEvent> conversions_;
    std::vector<TrackedEvent> adShows_;
    std::string loginId_;
};
