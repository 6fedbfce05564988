// One base of a Cogmarch run, ours on the left or the enemy's on the right: so far its hit
// points, its skin, its exit point and the gold points of its bar.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "minigames/cogmarch/CogmarchEvents.h"

namespace MiniGame::Cogmarch {

class ItemBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> ndOut;      ///< where troops appear and attackers aim
    engine::Ref<engine::GameObject> hpHolder;  ///< the hit-point bar
    CogmarchCampType campType = CogmarchCampType::OurSide;
    float hp = 10;
    float hpMax = 10;
    int id = 0;  ///< the skin shown

    void InitSkin(int skinId, bool isShowHp);
    void SetHp(float value);
    void ShowHp(bool show);
    bool IsDie() const { return hp <= 0; }
    engine::Vector3 GetOutWorldPos() const;
    engine::Vector3 GetGoldWorldPos1() const;
    engine::Vector3 GetGoldWorldPos2() const;

    ENGINE_COMPONENT(ItemBase, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch
