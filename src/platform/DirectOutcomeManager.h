// Feed launch cards of the mini-game hosts, as far as the player record and the editor host's
// simulated launch need them so far. Feed subscriptions exist only on those hosts; the desktop
// host has none.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>

#include "core/EnumExtension.h"

// The outcome kinds; each one's description is its id as text (what a feed card carries back).
enum class DirectOutcomeType { OfflineReward = 1, MainFood = 2, WarFood = 3, CardDraw = 4 };
std::span<const EnumMember<DirectOutcomeType>> EnumMembers(DirectOutcomeType);
enum class DirectFromType { EnterNewEpoch = 9 };

class DirectOutcomeManager {
public:
    // The feed outcomes run in test mode; off until the feed configuration is read.
    static inline bool IsTest = false;

    // Asks the outcome of that type for a feed launch card from this source; whether it did.
    // Always false on the desktop host.
    static bool RequestByType(DirectOutcomeType type, DirectFromType from,
                              const nlohmann::ordered_json* data = nullptr);
    // The main scene was entered: the launch trigger is decided here on the feed hosts.
    static void OnEnterMain();
    static void ResetForTests() { IsTest = false; }
};
