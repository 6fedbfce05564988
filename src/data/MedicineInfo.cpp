/*
 * Lists the medicine types with their names and description texts. The static table keeps the
 * returned span valid after the call.
 */
#include "data/MedicineInfo.h"

#include <vector>

std::span<const EnumMember<MedicineType>> EnumMembers(MedicineType) {
    static const std::vector<EnumMember<MedicineType>> table = {
        {MedicineType::Earnings, "Earnings", {EnumMarker<DescriptionAttribute>("*获取{0}小时收益")}},
        {MedicineType::IncreaseInRevenue,
         "IncreaseInRevenue",
         {EnumMarker<DescriptionAttribute>("2全体产业收益+{0}倍")}},
    };
    return table;
}
