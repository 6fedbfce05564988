// The analytics events of currency flows and game milestones, as far as the player record needs
// them so far; the platform services add the other currencies.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

class Counter {
public:
    // "moneyFlow" for iron blocks: moneytype 4, addorreduce, mchange, moneyleft (the player
    // record's budget at this moment) and reason.
    static void OnBudgetChange(int value, bool add, const std::string& method);
    // Logs the event name and sends the event to the analytics service directly.
    static void onEvent(const std::string& eventName, const nlohmann::ordered_json& properties);
};
