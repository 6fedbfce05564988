#include "platform/AnalyticsCtrl.h"

#include <nlohmann/json.hpp>

void AnalyticsCtrl::Track(const std::string& eventId, const nlohmann::ordered_json& data) {
    // A log line may carry broken UTF-8; it is replaced rather than failing the track.
    tracked_.push_back(
        {eventId, data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)});
}

void AnalyticsCtrl::DebugTrack(const std::string& log) {
    if (!AnalyticsCfg::Debug) return;
    nlohmann::ordered_json data;
    data["DebugEventLog"] = log;
    Track("DebugEvent", data);
}

void AnalyticsCtrl::DNTrack(const std::string& type, const std::string& data) {
    conversions_.push_back({type, data});
}
