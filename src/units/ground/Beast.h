// What the two beast bosses (mammoth, gorilla) share: a melee unit that chases the nearest ground
// hostile, counts its attacks to pick the next one, restarts an attack effect at each strike and
// idles at the battle's end; no skill and no cheer.
#pragma once

#include "battle/NearSoldier.h"
#include "units/ground/MeleeLine.h"

class Beast : public MeleeLine::MeleeUnit<NearSoldier, false> {
    using Unit = MeleeLine::MeleeUnit<NearSoldier, false>;

public:
    static constexpr const char* kTypeName = "Beast";

    engine::Ref<engine::GameObject> attackEffect;  ///< hidden until the first strike
    int atkAnima = 0;                              ///< attacks begun; its parity picks the next

    // The weapon bound, the attack effect hidden.
    void CustomAwake() override;
    // "any2attack0", "any2attack1", "any2run", "any2idle" and "any2die".
    void ResetAnimaTrigger() override;
    // The melee reset with the attack effect hidden; the count is the class's to keep or clear.
    void Reset() override;

    void RestartAttackEffect();
    void HideAttackEffect();

    ENGINE_COMPONENT_FIELDS(Beast, Unit, attackEffect)
};
