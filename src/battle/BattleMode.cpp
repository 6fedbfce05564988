/*
 * Pairs the BattleMode values with their names and Chinese descriptions in one table, handed out
 * as a read-only view; the unnamed parameter only selects the overload.
 */
#include "battle/BattleMode.h"

#include <vector>

std::span<const EnumMember<BattleMode>> EnumMembers(BattleMode) {
    // The returned span owns nothing, so the table is static: built on the first call and kept for
    // later ones.
    static const std::vector<EnumMember<BattleMode>> table = {
        {BattleMode::NOT_IN_BATTLE, "NOT_IN_BATTLE", {EnumMarker<DescriptionAttribute>("非战斗状态")}},
        {BattleMode::PVE, "PVE", {EnumMarker<DescriptionAttribute>("休闲模式")}},
        {BattleMode::PVP, "PVP", {EnumMarker<DescriptionAttribute>("竞技模式")}},
        {BattleMode::REPLAY, "REPLAY", {EnumMarker<DescriptionAttribute>("回放模式")}},
        {BattleMode::WORLDBOSS, "WORLDBOSS", {EnumMarker<DescriptionAttribute>("世界BOSS")}},
        {BattleMode::CRUSADE, "CRUSADE", {EnumMarker<DescriptionAttribute>("远征模式")}},
        {BattleMode::LINKAGE, "LINKAGE", {EnumMarker<DescriptionAttribute>("联动模式")}},
        {BattleMode::FRIENDBATTLE, "FRIENDBATTLE", {EnumMarker<DescriptionAttribute>("好友切磋")}},
        {BattleMode::PLACRSOLDIER, "PLACRSOLDIER", {EnumMarker<DescriptionAttribute>("布阵模式")}},
    };
    return table;
}
