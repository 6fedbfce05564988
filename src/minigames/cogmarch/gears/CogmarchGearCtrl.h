// One board gear's component; so far its state record and the tooth offset the board sets.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "minigames/cogmarch/gears/CogmarchGameStu.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl : public engine::MonoBehaviour {
public:
    std::shared_ptr<CogmarchGameStu> ctrlData = std::make_shared<CogmarchGameStu>();

    // The angle becomes 0 for None or −22.5 for Skew.
    void SetGearSkewState(GearSkewState state) {
        ctrlData->angle = state == GearSkewState::Skew ? -22.5f : 0.0f;
        ctrlData->skewState = state;
    }

    ENGINE_COMPONENT(CogmarchGearCtrl, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch
