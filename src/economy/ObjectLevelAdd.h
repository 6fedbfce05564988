// One industry milestone: at `proLevel` the industry's bonus of kind `proAddLable` multiplies the
// output of industry `proAddType` by `proAddNum`.
#pragma once

#include <span>
#include <string>

#include "core/BigNumber.h"
#include "core/EnumExtension.h"
#include "engine/base/Reflect.h"

enum class AddLable { Invalid = 0, intensify = 1, levelUp = 2, getThough = 3, evolution = 4 };

std::span<const EnumMember<AddLable>> EnumMembers(AddLable);

struct ObjectLevelAdd {
    int proLevel = 0;
    AddLable proAddLable = AddLable::Invalid;
    int proAddType = 0;      ///< target industry, 0 = all
    std::string proAddNum;   ///< the multiplier as decimal text
    BigNumber proAddNumBig;  ///< cache of proAddNum, filled on first use

    // The multiplier, parsed on first use (while the cache still reads zero).
    BigNumber GetProAddNum();
    ENGINE_FIELDS(proLevel, proAddLable, proAddType, proAddNum)
};
