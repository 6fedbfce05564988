#include "platform/Counter.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/CounterHelper.h"

void Counter::OnBudgetChange(int value, bool add, const std::string& method) {
    GameManager* root = GameManager::Instance();
    nlohmann::ordered_json data;
    data["moneytype"] = 4;
    data["addorreduce"] = add ? 1 : 0;
    data["mchange"] = value;
    data["moneyleft"] = root && root->PlayerData ? root->PlayerData->budget : 0;
    data["reason"] = method;
    CounterHelper::Track("moneyFlow", data);
}

void Counter::onEvent(const std::string& eventName, const nlohmann::ordered_json& properties) {
    Fennick::LogMgr::LogNormal("Counter.onEvent ", eventName);
    AnalyticsCtrl::Instance()->Track(eventName, properties);
}
