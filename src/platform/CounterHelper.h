// The analytics helper of the game's events.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

class CounterHelper {
public:
    // Forwards the event to the analytics service, but only while the settings asset's
    // useOfficialServer is set.
    static void Track(const std::string& eventName, const nlohmann::ordered_json& properties);
    // A conversion event through the analytics door.
    static void DNTrack(const std::string& type, const std::string& data);
    // Logs the analytics layer in with the id and reports "login" {"playerId": id}.
    static void Login(const std::string& userId);
    static void LogOut();
};
