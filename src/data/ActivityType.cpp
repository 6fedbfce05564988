/*
 * Provides the table that pairs each ActivityType value with its name.
 */
#include "data/ActivityType.h"

#include <vector>

// The unnamed argument only selects the overload. The table is static because the returned span
// merely views it; a new enum value needs a row here.
std::span<const EnumMember<ActivityType>> EnumMembers(ActivityType) {
    static const std::vector<EnumMember<ActivityType>> table = {
        {ActivityType::IMActivity, "IMActivity", {}}, {ActivityType::Boss, "Boss", {}},
        {ActivityType::VedOzIdor, "VedOzIdor", {}},   {ActivityType::Goblin, "Goblin", {}},
        {ActivityType::BlackFive, "BlackFive", {}},
    };
    return table;
}
