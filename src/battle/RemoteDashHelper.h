// The charge helper of the mounted archer: contact hits and their cool-down; it leaves the charge
// effect to the Dash skill.
#pragma once

#include "battle/DashHelperBase.h"

class ArcherCavalry;

class RemoteDashHelper : public DashHelperBase {
public:
    RemoteDashHelper(ArcherCavalry* archerCavalry, IDashHelper* host);

    ArcherCavalry* cavalry = nullptr;  ///< the charger itself

    void Tick(float heap) override;

protected:
    void PlayHitFeedback(engine::Collider* other) override;
};
