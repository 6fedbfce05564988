#include "platform/CounterHelper.h"

#include <nlohmann/json.hpp>

#include "data/ConfigManager.h"
#include "platform/AnalyticsCtrl.h"

void CounterHelper::Track(const std::string& eventName, const nlohmann::ordered_json& properties) {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config || !config->useOfficialServer) return;
    AnalyticsCtrl::Instance()->Track(eventName, properties);
}

void CounterHelper::DNTrack(const std::string& type, const std::string& data) {
    AnalyticsCtrl::Instance()->DNTrack(type, data);
}

void CounterHelper::Login(const std::string& userId) {
    AnalyticsCtrl::Instance()->Login(userId);
    Track("login", {{"playerId", userId}});
}

void CounterHelper::LogOut() {
    AnalyticsCtrl::Instance()->LogOut();
}
