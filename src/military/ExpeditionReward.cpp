/*
 * Ties each reward kind to its name and, except for None, a description template, for lookups
 * through EnumMembers. The soldier kinds take two values, {0} for the unit and {1} for the number,
 * while the four currency kinds take the number alone as {0}.
 */
#include "military/ExpeditionReward.h"

// The unnamed argument only selects the overload for this enum; its value is never read.
std::span<const EnumMember<ExpeditionReward>> EnumMembers(ExpeditionReward) {
    using R = ExpeditionReward;
    // Static because the returned span points into this vector and must outlive the call.
    static const std::vector<EnumMember<R>> table = {
        {R::None, "None", {}},
        {R::AddCount_Soldier1, "AddCount_Soldier1", {EnumMarker<DescriptionAttribute>("{0}数量+{1}")}},
        {R::AddCount_Soldier2, "AddCount_Soldier2", {EnumMarker<DescriptionAttribute>("{0}数量+{1}")}},
        {R::AddCount_Soldier3, "AddCount_Soldier3", {EnumMarker<DescriptionAttribute>("{0}数量+{1}")}},
        {R::AddCount_Soldier4, "AddCount_Soldier4", {EnumMarker<DescriptionAttribute>("{0}数量+{1}")}},
        {R::GetBuff_Soldier1, "GetBuff_Soldier1", {EnumMarker<DescriptionAttribute>("{0}血量+{1}%")}},
        {R::GetBuff_Soldier2, "GetBuff_Soldier2", {EnumMarker<DescriptionAttribute>("{0}攻击速度+{1}%")}},
        {R::GetBuff_Soldier3, "GetBuff_Soldier3", {EnumMarker<DescriptionAttribute>("{0}冲锋伤害+{1}%")}},
        {R::GetBuff_Soldier4, "GetBuff_Soldier4", {EnumMarker<DescriptionAttribute>("{0}攻击力+{1}%")}},
        {R::Diamond, "Diamond", {EnumMarker<DescriptionAttribute>("钻石+{0}")}},
        {R::GiantPoint, "GiantPoint", {EnumMarker<DescriptionAttribute>("伟人点+{0}")}},
        {R::Iron, "Iron", {EnumMarker<DescriptionAttribute>("铁块+{0}")}},
        {R::Coin, "Coin", {EnumMarker<DescriptionAttribute>("金币+{0}分钟")}},
    };
    return table;
}
