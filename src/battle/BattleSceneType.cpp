/*
 * Builds the table of values, names and display texts once, on the first call; the returned span
 * points into that static vector, so it outlives the call.
 */
#include "battle/BattleSceneType.h"

#include <vector>

std::span<const EnumMember<BattleSceneType>> EnumMembers(BattleSceneType) {
    static const std::vector<EnumMember<BattleSceneType>> table = {
        {BattleSceneType::PLAIN, "PLAIN", {EnumMarker<DescriptionAttribute>("平坦")}},
        {BattleSceneType::NARROW, "NARROW", {EnumMarker<DescriptionAttribute>("狭窄路口")}},
        {BattleSceneType::FOREST, "FOREST", {EnumMarker<DescriptionAttribute>("森林")}},
        {BattleSceneType::RIVER, "RIVER", {EnumMarker<DescriptionAttribute>("河流")}},
    };
    return table;
}
