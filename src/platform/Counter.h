// The analytics events of currency flows and game milestones.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

class Counter {
public:
    // "moneyFlow" for iron blocks: moneytype 4, addorreduce, mchange, moneyleft (the player
    // record's budget at this moment) and reason.
    static void OnBudgetChange(int value, bool add, const std::string& method);
    // The same report for the other currencies, each with its moneytype and the local balance
    // (diamonds, ad tickets, prop tickets, draw tickets and relics use the event "moneyflow").
    static void OnDiamondChange(int value, bool add, const std::string& method);
    static void OnPointChange(int value, bool add, const std::string& method);
    static void OnHeroPointChange(int value, bool add, const std::string& method);
    static void OnADTicketChange(int value, bool add, const std::string& method);
    static void OnLowPropChoiceTicketChange(int value, bool add, const std::string& method);
    static void OnHighPropChoiceTicketChange(int value, bool add, const std::string& method);
    static void OnPropTicketChange(int value, bool add, const std::string& method);
    static void OnSkyDrawTicketChange(int value, bool add, const std::string& method);
    static void OnGroundDrawTicketChange(int value, bool add, const std::string& method);
    static void OnAlogyRelicChange(int value, bool add, const std::string& method);
    // "moneyFlow" with type 5, mchange, add and reason (no balance).
    static void OnExpeditionCoinChange(int value, bool add, const std::string& method);
    // Logs the event name and sends the event to the analytics service directly.
    static void onEvent(const std::string& eventName, const nlohmann::ordered_json& properties);

private:
    static void Send(const char* eventName, int moneytype, int value, bool add, int left,
                     const std::string& method);
};
