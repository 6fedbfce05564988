// A melee unit that takes no charge damage and, when set, ends the Dash of hostile chargers that
// touch it.
#pragma once

#include <memory>

#include "battle/AntiChargeHelper.h"
#include "battle/NearSoldier.h"

class AntiChargeSoldier : public NearSoldier {
public:
    static constexpr const char* kTypeName = "AntiChargeSoldier";

    bool isAntiCharge = false;
    std::unique_ptr<AntiChargeHelper> antiCharge;

    void CustomAwake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;

    ENGINE_COMPONENT_FIELDS(AntiChargeSoldier, NearSoldier, isAntiCharge)
};
