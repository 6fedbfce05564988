/*
 * Supplies the fixed table that ties each clue goal to its name and its description text.
 */
#include "hub/ClueType.h"

#include <vector>

// The argument's value is ignored; its type alone picks this overload, which is why callers pass
// ClueType{}.
std::span<const EnumMember<ClueType>> EnumMembers(ClueType) {
    // Built on the first call and kept for the life of the program, so the returned span stays
    // valid. ClueManager follows the row order when choosing the next goal, so moving a row
    // changes the sequence. The description is also the key in the saved record: editing one makes
    // progress stored under the old text unreachable.
    static const std::vector<EnumMember<ClueType>> table = {
        {ClueType::Unlock2, "Unlock2", {EnumMarker<DescriptionAttribute>("解锁农业")}},
        {ClueType::Unlock3, "Unlock3", {EnumMarker<DescriptionAttribute>("解锁工业")}},
        {ClueType::Unlock4, "Unlock4", {EnumMarker<DescriptionAttribute>("解锁交通")}},
        {ClueType::Unlock5, "Unlock5", {EnumMarker<DescriptionAttribute>("解锁能源")}},
        {ClueType::Unlock6, "Unlock6", {EnumMarker<DescriptionAttribute>("解锁政治")}},
        {ClueType::Unlock7, "Unlock7", {EnumMarker<DescriptionAttribute>("解锁医疗")}},
        {ClueType::Unlock8, "Unlock8", {EnumMarker<DescriptionAttribute>("解锁娱乐")}},
        {ClueType::Unlock9, "Unlock9", {EnumMarker<DescriptionAttribute>("解锁文化")}},
        {ClueType::Unlock10, "Unlock10", {EnumMarker<DescriptionAttribute>("解锁科研")}},
        {ClueType::OwnTenGiant, "OwnTenGiant", {EnumMarker<DescriptionAttribute>("拥有10个伟Tindel")}},
        {ClueType::EnterToEpoch2, "EnterToEpoch2", {EnumMarker<DescriptionAttribute>("进化到石器时代")}},
        {ClueType::PlayTenArena, "PlayTenArena", {EnumMarker<DescriptionAttribute>("进行10场竞技场战斗")}},
        {ClueType::EnterToEpoch3, "EnterToEpoch3", {EnumMarker<DescriptionAttribute>("进化到青铜时代")}},
        {ClueType::EnterToEpoch4, "EnterToEpoch4", {EnumMarker<DescriptionAttribute>("进化到封建时代")}},
        {ClueType::BindAccount, "BindAccount", {EnumMarker<DescriptionAttribute>("账号绑定")}},
        {ClueType::GiantUpgrade20, "GiantUpgrade20", {EnumMarker<DescriptionAttribute>("伟Tindel升级20次")}},
    };
    return table;
}
