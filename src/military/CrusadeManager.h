// The expedition service, as far as the currency ledger and the soldiers need it so far: the
// expedition record (loaded on creation), writing it at once, the hero multiplier and the note of
// the unit types that fought.
#pragma once

#include <memory>
#include <vector>

#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "core/MonoSingleton.h"
#include "military/CrusadeSaveData.h"

class CrusadeManager : public MonoSingleton<CrusadeManager> {
public:
    std::shared_ptr<CrusadeSaveData> crusadeSave;

    // Writes the expedition record through the save manager now, not at the next fixed step.
    void Save();

    // The multiplier of a player hero's attack and health. The expedition work computes it from
    // the card rates; until then it is militaryRate.
    BigNumber GetMilitaryRate() const { return militaryRate; }
    BigNumber militaryRate = BigNumber::One();

    // In expedition battles, notes which unit type fought for each group type; the expedition
    // work keeps them.
    void SetBattleSoldierTypes(const std::vector<SoldierType>& /*soldierTypes*/) {}

protected:
    void onGetInstance() override;
};
