#include "economy/ObjectLevelAdd.h"

#include <vector>

std::span<const EnumMember<AddLable>> EnumMembers(AddLable) {
    static const std::vector<EnumMember<AddLable>> table = {
        {AddLable::Invalid, "Invalid", {}},     {AddLable::intensify, "intensify", {}},
        {AddLable::levelUp, "levelUp", {}},     {AddLable::getThough, "getThough", {}},
        {AddLable::evolution, "evolution", {}},
    };
    return table;
}
