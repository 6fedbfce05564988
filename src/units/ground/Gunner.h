// The gunner, as far as the battle's charge rules need it: charges never hurt it, and with
// isAntiCharge it ends the Dash of hostile chargers that touch it. Its shots, AI and states come
// with the gunner line.
#pragma once

#include <memory>

#include "battle/AntiChargeHelper.h"
#include "battle/RemoteSoldier.h"

class Gunner : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Gunner";

    bool isAntiCharge = false;  ///< resists charges
    std::unique_ptr<AntiChargeHelper> antiCharge;

    void CustomAwake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;

    ENGINE_COMPONENT_FIELDS(Gunner, RemoteSoldier, isAntiCharge)
};
