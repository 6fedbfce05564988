// The analytics helper of the game's events, as far as the player record needs it so far.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

class CounterHelper {
public:
    // Forwards the event to the analytics service, but only while the settings asset's
    // useOfficialServer is set.
    static void Track(const std::string& eventName, const nlohmann::ordered_json& properties);
};
