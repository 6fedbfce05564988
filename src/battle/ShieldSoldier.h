// A melee unit whose open shield soaks part of every ranged hit, with a flash that restarts at
// most once per half second of its own playing.
#pragma once

#include <string>
#include <vector>

#include "battle/NearSoldier.h"

class ShieldSoldier : public NearSoldier {
public:
    static constexpr const char* kTypeName = "ShieldSoldier";

    bool isOpenShield = false;  ///< opened and closed by the unit's states
    float dmgRduRate = 0.5f;    ///< the share of a Remote hit that gets through
    engine::Ref<engine::GameObject> shieldEffect;
    std::vector<std::string> shieldSounds;

    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    void Reset() override;
    void onShield();
    // The shield's flash (shown, or restarted once it has played 0.5 s) with a random sound on
    // the single track; nothing without an effect. Shared by every shield bearer.
    static void ShieldReaction(engine::GameObject* effect, const std::vector<std::string>& sounds);

    ENGINE_COMPONENT_FIELDS(ShieldSoldier, NearSoldier, isOpenShield, dmgRduRate, shieldEffect, shieldSounds)
};
