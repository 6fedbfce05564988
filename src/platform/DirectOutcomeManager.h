// Feed launch cards of the mini-game hosts, as far as the player record needs them so far.
// Feed subscriptions exist only on those hosts; the desktop host has none.
#pragma once

#include <nlohmann/json_fwd.hpp>

enum class DirectOutcomeType { OfflineReward = 1 };
enum class DirectFromType { EnterNewEpoch = 9 };

class DirectOutcomeManager {
public:
    // Asks the outcome of that type for a feed launch card from this source; whether it did.
    // Always false on the desktop host.
    static bool RequestByType(DirectOutcomeType type, DirectFromType from,
                              const nlohmann::ordered_json* data = nullptr);
};
