// One research entry: what it multiplies (`intensifyType` on industry `intensifyObject`, 0 = all),
// by how much, and its cost of intensifyCost × 10^(3 × square).
#pragma once

#include <span>
#include <string>

#include "core/BigNumber.h"
#include "core/EnumExtension.h"
#include "engine/base/Reflect.h"

enum class IntensifyType { None = 0, product = 1, levelUpReduce = 2, revolutionAdditon = 3 };

std::span<const EnumMember<IntensifyType>> EnumMembers(IntensifyType);

struct Intensify {
    int id = 0;
    int intensifyObject = 0;
    IntensifyType intensifyType = IntensifyType::None;
    std::string intensifyNum;
    double intensifyCost = 0;
    int square = 0;
    BigNumber intensifyNumBig;  ///< cache of intensifyNum, filled on first use
    BigNumber costInteger;      ///< cache of the cost, filled on first use

    // "id,intensifyObject,type number,intensifyNum,intensifyCost,square": the form a generated
    // entry is saved in.
    std::string ToJson() const;

    ENGINE_FIELDS(id, intensifyObject, intensifyType, intensifyNum, intensifyCost, square)
};
