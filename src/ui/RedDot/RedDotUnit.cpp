/*
 * Holds the one table that pairs each unit's enum value with its name text and, for the real
 * units, a description marker. Callers get a view of it, not a copy.
 */
#include "ui/RedDot/RedDotUnit.h"

#include <vector>

namespace RedDotSystem {

std::span<const EnumMember<RedDotUnit>> EnumMembers(RedDotUnit) {
    // Static, so the returned span stays valid after the call. The INVALIDE row carries no marker,
    // so a reader of descriptions must cope with an empty list.
    static const std::vector<EnumMember<RedDotUnit>> table = {
        {RedDotUnit::INVALIDE, "INVALIDE", {}},
        {RedDotUnit::NEW_FUNC1, "NEW_FUNC1", {EnumMarker<DescriptionAttribute>("动态新功能1解锁")}},
        {RedDotUnit::SIDEBAR_REWARD_FUNC,
         "SIDEBAR_REWARD_FUNC",
         {EnumMarker<DescriptionAttribute>("侧边栏奖励")}},
        {RedDotUnit::SHORTCUT_REWARD_FUNC,
         "SHORTCUT_REWARD_FUNC",
         {EnumMarker<DescriptionAttribute>("快捷方式奖励")}},
        {RedDotUnit::FIRSTCHARGE_DAY_1_REWARD_FUNC,
         "FIRSTCHARGE_DAY_1_REWARD_FUNC",
         {EnumMarker<DescriptionAttribute>("首充奖励第一天")}},
        {RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC,
         "FIRSTCHARGE_DAY_2_REWARD_FUNC",
         {EnumMarker<DescriptionAttribute>("首充奖励第二天")}},
        {RedDotUnit::FIRSTCHARGE_DAY_3_REWARD_FUNC,
         "FIRSTCHARGE_DAY_3_REWARD_FUNC",
         {EnumMarker<DescriptionAttribute>("首充奖励第三天")}},
    };
    return table;
}

}  // namespace RedDotSystem
