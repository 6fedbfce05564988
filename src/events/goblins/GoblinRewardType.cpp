/*
 * Turns a reward's name into its enumerator by searching a fixed table of names.
 */
#include "events/goblins/GoblinRewardType.h"

#include <array>
#include <utility>

std::optional<GoblinRewardType> ParseGoblinRewardType(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, GoblinRewardType>, 8> kNames{{
        {"Treasure1", GoblinRewardType::Treasure1},
        {"Treasure2", GoblinRewardType::Treasure2},
        {"Treasure3", GoblinRewardType::Treasure3},
        {"TreasureKey", GoblinRewardType::TreasureKey},
        {"ExpPoint", GoblinRewardType::ExpPoint},
        {"TurntableTicket", GoblinRewardType::TurntableTicket},
        {"Gold", GoblinRewardType::Gold},
        {"Diamond", GoblinRewardType::Diamond},
    }};
    // The comparison is exact and case-sensitive: "Gold" matches, while "gold", "Gold " and empty
    // text reach the end and give nullopt.
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    return std::nullopt;
}
