// A spearman with a shield against ranged hits; it runs the spearman's AI.
#pragma once

#include <string>
#include <vector>

#include "units/ground/Spearman.h"

class ShieldSpearmanProperty : public SpearmanProperty {
public:
    static constexpr const char* kTypeName = "ShieldSpearmanProperty";

    ENGINE_COMPONENT(ShieldSpearmanProperty, SpearmanProperty)
};

class ShieldSpearman : public Spearman {
public:
    static constexpr const char* kTypeName = "ShieldSpearman";

    bool isOpenShield = false;
    float dmgRduRate = 0.5f;  ///< the share of a Remote hit that gets through the open shield
    engine::Ref<engine::GameObject> shieldEffect;
    std::vector<std::string> shieldSounds;

    // Dash dropped; × dmgRate under Still; Remote × dmgRduRate with the shield open, then onShield.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    void Reset() override;
    void onShield();

    ENGINE_COMPONENT_FIELDS(ShieldSpearman, Spearman, isOpenShield, dmgRduRate, shieldEffect, shieldSounds)
};

// Never created: the shield spearman runs a SpearmanAI.
class ShieldSpearmanAI : public SpearmanAI {};
