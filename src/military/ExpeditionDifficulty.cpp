/*
 * Pairs each difficulty with its name and description text; the table is static, so the returned
 * span stays valid.
 */
#include "military/ExpeditionDifficulty.h"

std::span<const EnumMember<ExpeditionDifficulty>> EnumMembers(ExpeditionDifficulty) {
    static const std::vector<EnumMember<ExpeditionDifficulty>> table = {
        {ExpeditionDifficulty::Common, "Common", {EnumMarker<DescriptionAttribute>("普通")}},
        {ExpeditionDifficulty::Difficult, "Difficult", {EnumMarker<DescriptionAttribute>("困难")}},
    };
    return table;
}
