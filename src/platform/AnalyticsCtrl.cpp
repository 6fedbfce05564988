/*
 * Passes each operation unchanged to the backend that the constructor creates, so the rest of the
 * game depends on this class and not on the SDK. Only DebugTrack and OnUpdateTrack decide anything
 * themselves, and both send their events through Track.
 */
#include "platform/AnalyticsCtrl.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "platform/GravityEngineAnalytics.h"
#include "platform/PlatformManager.h"

std::string AnalyticsCfg::Platform() {
    return Fennick::PlatformManager::currentPlatformId;
}

AnalyticsCtrl::AnalyticsCtrl() : analytics(std::make_unique<GravityEngineAnalytics>()) {}
AnalyticsCtrl::~AnalyticsCtrl() = default;

void AnalyticsCtrl::InitAnalytics(const std::string& openid) {
    analytics->InitAnalytics(openid);
}
void AnalyticsCtrl::OnStart() {
    analytics->OnStart();
}
void AnalyticsCtrl::Track(const std::string& eventId, const Properties& data) {
    analytics->Track(eventId, data);
}
void AnalyticsCtrl::TimeEvent(const std::string& eventName) {
    analytics->TimeEvent(eventName);
}
void AnalyticsCtrl::UserSet(const Properties& userData) {
    analytics->UserSet(userData);
}
void AnalyticsCtrl::UserSetOnce(const Properties& userData) {
    analytics->UserSetOnce(userData);
}
void AnalyticsCtrl::UserAdd(const Properties& userData) {
    analytics->UserAdd(userData);
}
void AnalyticsCtrl::SetSuperProperties(const Properties& properties) {
    analytics->SetSuperProperties(properties);
}
void AnalyticsCtrl::TrackADShowEvent(const std::string& eventId, const std::string& customData,
                                     const Properties* data) {
    analytics->TrackADShowEvent(eventId, customData, data);
}
void AnalyticsCtrl::DNTrack(const std::string& type, const std::string& data) {
    analytics->DNTrack(type, data);
}
std::optional<std::string> AnalyticsCtrl::GetDeviceId() {
    return analytics->GetDeviceId();
}
std::optional<std::string> AnalyticsCtrl::GetDistinctId() {
    return analytics->GetDistinctId();
}

void AnalyticsCtrl::DebugTrack(const std::string& log) {
    // The switch starts off, so log lines seen before the remote configuration turns it on are
    // dropped, not queued.
    if (!AnalyticsCfg::Debug) return;
    Track("DebugEvent", Properties{{"DebugEventLog", log}});
}

std::string AnalyticsCtrl::DumpState() {
    // Read straight from the SDK, so the dump needs no controller instance.
    return engine::DumpJson(Properties{{"started", engine::AnalyticsSdk::Started()},
                                       {"written", engine::AnalyticsSdk::Written()}});
}

void AnalyticsCtrl::OnUpdateTrack(int gameTimeS) {
    // At 120 s both events go out, with play_time 2 here and 120 below; at 90 s neither does.
    // Nothing is remembered between calls, so a skipped second loses its milestone and a repeated
    // one reports it twice.
    if (gameTimeS % 60 == 0) Track("online_estimate", Properties{{"play_time", gameTimeS / 60}});
    if (std::find(timeList.begin(), timeList.end(), gameTimeS) != timeList.end())
        Track("game_time", Properties{{"play_time", gameTimeS}});
}
