/*
 * Gives the bonus kinds their names and Chinese descriptions, and turns a milestone's decimal text
 * into a number on demand.
 */
#include "economy/ObjectLevelAdd.h"

#include <vector>

std::span<const EnumMember<AddLable>> EnumMembers(AddLable) {
    static const std::vector<EnumMember<AddLable>> table = {
        {AddLable::Invalid, "Invalid", {}},
        {AddLable::intensify, "intensify", {EnumMarker<DescriptionAttribute>("强化")}},
        {AddLable::levelUp, "levelUp", {EnumMarker<DescriptionAttribute>("进阶")}},
        {AddLable::getThough, "getThough", {EnumMarker<DescriptionAttribute>("突破")}},
        {AddLable::evolution, "evolution", {EnumMarker<DescriptionAttribute>("进化")}},
    };
    return table;
}

BigNumber ObjectLevelAdd::GetProAddNum() {
    // Zero doubles as the "not parsed yet" mark, so text that parses to zero is parsed again on
    // the next call.
    if (proAddNumBig == BigNumber::Zero()) proAddNumBig = BigNumber::Parse(proAddNum);
    return proAddNumBig;
}
