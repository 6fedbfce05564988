/*
 * Lists the seasonal sets for the enum helpers, each with its own name as description; None
 * carries no description marker.
 */
#include "hub/GameActivity.h"

#include <vector>

std::span<const EnumMember<GameActivity>> EnumMembers(GameActivity) {
    using Description = ::DescriptionAttribute;
    // Static, so the returned span stays valid after the call.
    static const std::vector<EnumMember<GameActivity>> table = {
        {GameActivity::None, "None", {}},
        {GameActivity::春节活动, "春节活动", {EnumMarker<Description>("春节活动")}},
        {GameActivity::春分活动, "春分活动", {EnumMarker<Description>("春分活动")}},
        {GameActivity::万圣节活动, "万圣节活动", {EnumMarker<Description>("万圣节活动")}},
        {GameActivity::圣诞节活动, "圣诞节活动", {EnumMarker<Description>("圣诞节活动")}},
    };
    return table;
}
