#include "economy/Intensify.h"

#include <vector>

#include "engine/base/NetFormat.h"

std::span<const EnumMember<IntensifyType>> EnumMembers(IntensifyType) {
    static const std::vector<EnumMember<IntensifyType>> table = {
        {IntensifyType::None, "None", {}},
        {IntensifyType::product, "product", {}},
        {IntensifyType::levelUpReduce, "levelUpReduce", {}},
        {IntensifyType::revolutionAdditon, "revolutionAdditon", {}},
    };
    return table;
}

std::string Intensify::ToJson() const {
    return engine::NetFormat::Format("{0},{1},{2},{3},{4},{5}", id, intensifyObject,
                                     static_cast<int>(intensifyType), intensifyNum, intensifyCost, square);
}
