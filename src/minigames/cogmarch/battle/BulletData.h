// What a bullet of the battle carries from its shooter to its target.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "minigames/cogmarch/CogmarchEvents.h"

namespace MiniGame::Cogmarch {

class BulletData : public engine::MonoBehaviour {
public:
    float damage = 0;
    engine::Ref<engine::GameObject> target;
    int attackType = 0;
    CogmarchCampType campType = CogmarchCampType::None;
    std::string poolName;
    bool isCritical = false;
    float speed = 0;
    std::string hitSoundName;

    ENGINE_COMPONENT(BulletData, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch
