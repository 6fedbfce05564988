/*
 * Lists the two pass tracks with their names for enum lookups.
 */
#include "events/passes/BattlePassType.h"

#include <vector>

std::span<const EnumMember<BattlePassType>> EnumMembers(BattlePassType) {
    // Static, since the returned span only views this vector.
    static const std::vector<EnumMember<BattlePassType>> table = {
        {BattlePassType::Free, "Free", {}},
        {BattlePassType::Gold, "Gold", {}},
    };
    return table;
}
