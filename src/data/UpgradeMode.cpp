/*
 * Supplies the table that pairs each upgrade mode with its name and its button text.
 */
#include "data/UpgradeMode.h"

#include <vector>

std::span<const EnumMember<UpgradeMode>> EnumMembers(UpgradeMode) {
    // Static because the returned span only points into this table.
    static const std::vector<EnumMember<UpgradeMode>> table = {
        {UpgradeMode::Single, "Single", {EnumMarker<DescriptionAttribute>("X1")}},
        {UpgradeMode::Ten, "Ten", {EnumMarker<DescriptionAttribute>("X10")}},
        {UpgradeMode::Hundred, "Hundred", {EnumMarker<DescriptionAttribute>("X100")}},
        {UpgradeMode::Max, "Max", {EnumMarker<DescriptionAttribute>("最大")}},
    };
    return table;
}
