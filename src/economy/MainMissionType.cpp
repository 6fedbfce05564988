/*
 * Supplies the reflection table that maps each main-mission target kind to its name and
 * description; the static vector is built on the first call, so returned spans stay valid
 * afterwards.
 */
#include "economy/MainMissionType.h"

#include <vector>

std::span<const EnumMember<MainMissionType>> EnumMembers(MainMissionType) {
    static const std::vector<EnumMember<MainMissionType>> table = {
        {MainMissionType::Null, "Null", {EnumMarker<DescriptionAttribute>("none")}},
        {MainMissionType::Tech, "Tech", {EnumMarker<DescriptionAttribute>("研发科技数")}},
        {MainMissionType::UnlockMiricle, "UnlockMiricle", {EnumMarker<DescriptionAttribute>("解锁奇迹数")}},
        {MainMissionType::RevolutionCount, "RevolutionCount", {EnumMarker<DescriptionAttribute>("变革次数")}},
    };
    return table;
}
