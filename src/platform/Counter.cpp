#include "platform/Counter.h"

#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/CounterHelper.h"
#include "social/ArenaData.h"

namespace {

// The player record's value of a currency at this moment; 0 before the records load.
int PlayerValue(int PlayerData::*field) {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get()->*field : 0;
}

template <class T>
std::shared_ptr<T> Record() {
    return SaveDataMgr::Instance()->LoadPlayerData<T>();
}

}  // namespace

void Counter::Send(const char* eventName, int moneytype, int value, bool add, int left,
                   const std::string& method) {
    nlohmann::ordered_json data;
    data["moneytype"] = moneytype;
    data["addorreduce"] = add ? 1 : 0;
    data["mchange"] = value;
    data["moneyleft"] = left;
    data["reason"] = method;
    CounterHelper::Track(eventName, data);
}

void Counter::OnDiamondChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 1, value, add, PlayerValue(&PlayerData::diamond), method);
}
void Counter::OnPointChange(int value, bool add, const std::string& method) {
    Send("moneyFlow", 2, value, add, Record<ArenaData>()->CompetitivePoints, method);
}
void Counter::OnHeroPointChange(int value, bool add, const std::string& method) {
    Send("moneyFlow", 3, value, add, Record<CardData>()->giantPoint, method);
}
void Counter::OnADTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 11, value, add, PlayerValue(&PlayerData::adTicketCount), method);
}
void Counter::OnLowPropChoiceTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 12, value, add, PlayerValue(&PlayerData::lowPropChoiceTicket), method);
}
void Counter::OnHighPropChoiceTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 13, value, add, PlayerValue(&PlayerData::highPropChoiceTicket), method);
}
void Counter::OnPropTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 14, value, add, PlayerValue(&PlayerData::propTicket), method);
}
void Counter::OnSkyDrawTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 15, value, add, PlayerValue(&PlayerData::skyDrawTicket), method);
}
void Counter::OnGroundDrawTicketChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 16, value, add, PlayerValue(&PlayerData::groundDrawTicket), method);
}
void Counter::OnAlogyRelicChange(int value, bool add, const std::string& method) {
    Send("moneyflow", 17, value, add, PlayerValue(&PlayerData::alogyRelic), method);
}
void Counter::OnExpeditionCoinChange(int value, bool add, const std::string& method) {
    nlohmann::ordered_json data;
    data["type"] = 5;
    data["mchange"] = value;
    data["add"] = add;
    data["reason"] = method;
    CounterHelper::Track("moneyFlow", data);
}

void Counter::OnBudgetChange(int value, bool add, const std::string& method) {
    Send("moneyFlow", 4, value, add, PlayerValue(&PlayerData::budget), method);
}

void Counter::onEvent(const std::string& eventName, const nlohmann::ordered_json& properties) {
    Fennick::LogMgr::LogNormal("Counter.onEvent ", eventName);
    AnalyticsCtrl::Instance()->Track(eventName, properties);
}
