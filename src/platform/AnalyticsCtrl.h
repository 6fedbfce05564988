// The single door from the game to the analytics service. So far it records what was tracked
// (the event and its properties as JSON text), which is what the logger's debug track needs;
// the backend behind it comes with the platform services.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/Singleton.h"

// The analytics settings of the remote publish configuration.
struct AnalyticsCfg {
    static inline bool Debug = false;  ///< the remote `debugAnalytics`
    static void ResetForTests() { Debug = false; }
};

class AnalyticsCtrl : public Fennick::Singleton<AnalyticsCtrl> {
public:
    struct TrackedEvent {
        std::string eventId;
        std::string data;  ///< the properties as JSON text
    };

    void Track(const std::string& eventId, const nlohmann::ordered_json& data);
    // A finished log line: tracked as "DebugEvent" {"DebugEventLog": log} while the remote
    // analytics debug switch is on, else nothing.
    void DebugTrack(const std::string& log);

    const std::vector<TrackedEvent>& Tracked() const { return tracked_; }

private:
    std::vector<TrackedEvent> tracked_;
};
