/*
 * Turns one soldier record into text: JSON through the const VisitFields, where useBM picks the
 * attack and health pair, and a log line that prints the plain numbers whatever useBM says.
 */
#include "battle/SoldierSerializeData.h"

#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"

std::string SoldierSerializeData::ToJsonData() const {
    return engine::ToJson(*this, engine::JsonWriteOptions{.netExponent = true});
}

std::string SoldierSerializeData::ToString() const {
    return engine::NetFormat::Format(
        "Solider Data => ID = {0},Pos = {1},Atk = {2},Hp = {3},AtkSpd = {4},Level = {5}", soliderID,
        soliderPos, soliderAtk, soliderHp, soldierAtkSpd, soldierLevel);
}
