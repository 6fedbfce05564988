// One research entry: what it multiplies (`intensifyType` on industry `intensifyObject`, 0 = all),
// by how much, and its cost of intensifyCost × 10^(3 × square).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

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

    // The value as a big number, parsed on first use (while the cache still reads zero).
    BigNumber GetIntensifyNum();
    // intensifyCost × 10^(3 × square), computed on first use.
    BigNumber getIntensifyCost();

    // "id,intensifyObject,type number,intensifyNum,intensifyCost,square": the form a generated
    // entry is saved in.
    std::string ToJson() const;
    // The entry of that form; none for an empty text or one whose six fields do not read.
    static std::shared_ptr<Intensify> FromJson(std::string_view text);

    ENGINE_FIELDS(id, intensifyObject, intensifyType, intensifyNum, intensifyCost, square)
};
