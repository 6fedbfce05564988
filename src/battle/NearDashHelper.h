// The charge helper of the melee chargers: besides the contact hits it shows the charge effect
// while the unit chases and its contact hit is ready.
#pragma once

#include "battle/DashHelperBase.h"

class NearSoldier;

class NearDashHelper : public DashHelperBase {
public:
    NearDashHelper(NearSoldier* nearSoldier, IDashHelper* host);

    NearSoldier* near = nullptr;  ///< the charger itself

    void Tick(float heap) override;

protected:
    void PlayHitFeedback(engine::Collider* other) override;
};
