/*
 * Gives the group types with their names; the argument only selects the overload, and the span
 * views a static table that outlives the call.
 */
#include "battle/SoldierGroupType.h"

#include <vector>

std::span<const EnumMember<SoldierGroupType>> EnumMembers(SoldierGroupType) {
    static const std::vector<EnumMember<SoldierGroupType>> table = {
        {SoldierGroupType::Near, "Near", {}},   {SoldierGroupType::Remote, "Remote", {}},
        {SoldierGroupType::Mount, "Mount", {}}, {SoldierGroupType::Machine, "Machine", {}},
        {SoldierGroupType::None, "None", {}},
    };
    return table;
}
