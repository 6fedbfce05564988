/*
 * Stands between game code and AnalyticsCtrl and decides which events may leave. Track is the
 * gate: it forwards an event only when a configuration exists and selects the official server.
 * User properties, timing, login state and DNTrack are forwarded without that check, and Guide
 * uses both routes. OnEnable starts the analytics and the ad agent once. PlayerDet also keeps a
 * running number in the player record and the time of its last report.
 */
#include "platform/CounterHelper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/EnumExtension.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Time.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/TolvexAgent.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideType.h"

namespace {
using Json = nlohmann::ordered_json;
}

// Later enables return at once, so analytics and the agent are not started twice. The
// configuration is requested first and its result is not used here. Without an agent its
// initialisation is skipped.
void CounterHelper::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    ConfigManager::GetConfig();
    AnalyticsCtrl::Instance()->OnStart();
    if (TolvexAgent* agent = TolvexAgent::Instance()) agent->init(AppSecrets::Get("AdsAppKey"));
}

// The configuration is asked for on each call, so the decision follows its current state. A
// blocked event is discarded, not queued for later.
void CounterHelper::Track(const std::string& eventName, const Properties& eventData) {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config || !config->useOfficialServer) return;
    AnalyticsCtrl::Instance()->Track(eventName, eventData);
}

void CounterHelper::DNTrack(const std::string& type, const std::string& data) {
    AnalyticsCtrl::Instance()->DNTrack(type, data);
}
void CounterHelper::TimeEvent(const std::string& eventName) {
    AnalyticsCtrl::Instance()->TimeEvent(eventName);
}
void CounterHelper::UserSet(const Properties& userData) {
    AnalyticsCtrl::Instance()->UserSet(userData);
}
void CounterHelper::UserSetOnce(const Properties& userData) {
    AnalyticsCtrl::Instance()->UserSetOnce(userData);
}
void CounterHelper::UserAdd(const Properties& userData) {
    AnalyticsCtrl::Instance()->UserAdd(userData);
}
void CounterHelper::SetSuperProperties(const Properties& properties) {
    AnalyticsCtrl::Instance()->SetSuperProperties(properties);
}

// The identity is passed on before the event is tracked, so the login event follows it. With the
// gate closed the identity is still set and only the event is lost.
void CounterHelper::Login(const std::string& userId) {
    AnalyticsCtrl::Instance()->Login(userId);
    Track("login", Json{{"playerId", userId}});
}

void CounterHelper::LogOut() {
    AnalyticsCtrl::Instance()->Logout();
}

void CounterHelper::button_click(const std::string& button_name) {
    Track("button_click", Json{{"button_name", button_name}});
}

// Without a player record nothing is sent, which keeps missing data from looking like real values.
void CounterHelper::noAds() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    const PlayerData& record = *root->PlayerData;
    Track("noAds",
          Json{{"type1", record.noAD_Type1}, {"type2", record.noAD_Type2}, {"type3", record.noAD_Type3}});
}

void CounterHelper::Guide(GuideType guideType, int type, const std::string& stepDes) {
    // Reported ids start one above the enum value, so a member with value 4 is sent as 5.
    // Reordering GuideType would change the meaning of reported ids.
    const int id = static_cast<int>(guideType) + 1;
    Json details;
    details["id"] = id;
    details["des"] = EnumExtension::ToDescription(guideType);
    details["steps"] = type;
    details["stepsDes"] = stepDes;
    Track("guideDetails", details);
    // The text must match exactly to count as the guide appearing; every other description, an
    // empty one included, is reported as a completion. Both events skip the gate that guideDetails
    // passes through.
    if (stepDes == "出现引导")
        AnalyticsCtrl::Instance()->Track("guide",
                                         Json{{"version", Fennick::AppCfg::IntVersion}, {"guide_step", id}});
    else
        AnalyticsCtrl::Instance()->Track("gameguide_complete", Json{{"gameguide_step", id}});
}

void CounterHelper::PlayerDet(const std::string& btnName, const std::string& page1, const std::string& page2,
                              const std::string& page3, const std::string& page4, const std::string& page5) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    // Once the arena guide has been shown, reporting stops and the number no longer advances.
    if (SaveDataMgr::Instance()->LoadPlayerData<GuideData>()->isArenaGuideShown) return;
    PlayerData& record = *root->PlayerData;
    ++record.counterCount;
    record.SetDirty();
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    Json data;
    data["serNum"] = record.counterCount;
    data["button"] = btnName;
    data["page1"] = page1;
    data["page2"] = page2;
    data["page3"] = page3;
    data["page4"] = page4;
    data["page5"] = page5;
    // Seconds since the previous report, at least 1: a gap of 0.3 is sent as 1, a gap of 7.9 as it
    // is. std::max needs both arguments of one type, hence the float.
    data["time"] = std::max(1.0f, now - lastSendTime);
    lastSendTime = now;
    Track("newPlayerDetBeh", data);
}

void CounterHelper::SendMiracleCounter(int miracleId, const std::string& behaviorType,
                                       const std::vector<int>& behaviorIns, int miracleLevel, int lockNum) {
    Json data;
    data["miracleId"] = miracleId;
    data["behaviorType"] = behaviorType;
    // The vector becomes a JSON array, so 2 and 5 are sent as [2,5] and an empty vector as [].
    data["behaviorIns"] = behaviorIns;
    data["miracleLevel"] = miracleLevel;
    data["lockNum"] = lockNum;
    Track("miracle", data);
}
