// What the melee and the mounted-archer charge helpers share: the contact cool-down, the switch
// that turns charge damage off, and the contact hit (many enemies in a row during a Dash, one per
// hurtCD outside it).
#pragma once

#include "engine/core/Object.h"

namespace engine {
class Collider;
}
class BaseSoldier;
class IDashHelper;

class DashHelperBase {
public:
    DashHelperBase(BaseSoldier* charger, IDashHelper* host);
    virtual ~DashHelperBase() = default;

    IDashHelper* hostDash = nullptr;
    float hurtTimer = 0;         ///< seconds into the contact cool-down
    bool _canDashDamage = true;  ///< off while an anti-charge obstacle holds the unit

    bool inHurtCD() const { return inHurtCD_; }
    // Called every frame with the frame's delta.
    virtual void Tick(float heap) = 0;
    void CheckHurtCD(float heap);
    // Off also hides the charge effect.
    void SetCanDamage(bool canDamage);
    // Called by the charging unit for each trigger contact.
    void OnTriggerEnter(engine::Collider* other);

protected:
    // The charger's hit sound and hit effect at the victim.
    virtual void PlayHitFeedback(engine::Collider* other) = 0;
    bool InDash() const;

private:
    void Hit(BaseSoldier* victim, engine::Collider* other);

    engine::Ref<BaseSoldier> charger_;
    bool inHurtCD_ = false;
};
