// One base of a Cogmarch run, ours on the left or the enemy's on the right: its skin, its HP and
// bar, the points troops and bullets aim at, and its fall, which ends the run or offers a revive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

class ItemBase : public engine::MonoBehaviour {
public:
    static constexpr float kEndDelay = 2.0f;  ///< seconds from the fall to the result
    static constexpr const char* kSkinPicture = "assets/bundles/newsprites/cogmarch/cogmarchbaseskin";

    engine::Ref<engine::SkeletonAnimation> sprDown;       ///< the building, optional
    engine::Ref<engine::SpriteRenderer> sprSpriteRender;  ///< the building without a skeleton
    engine::Ref<engine::GameObject> sprTop;
    engine::Ref<engine::PolygonCollider2D> ndAtted;  ///< the area that can be hit
    engine::Ref<engine::PolygonCollider2D> ndDoor;
    engine::Ref<engine::Transform> ndOut;  ///< where troops appear and attackers aim
    engine::Ref<engine::Transform> ndBullutAtted;
    engine::Ref<engine::SpriteRenderer> sprPro;  ///< the HP fill
    engine::Ref<engine::TextMesh> labHp;         ///< in the world, over the bar
    engine::Ref<engine::GameObject> hpHolder;    ///< the hit-point bar
    CogmarchCampType campType = CogmarchCampType::OurSide;
    float hp = 10;
    float hpMax = 10;
    int id = 0;  ///< the skin shown
    std::optional<AgeLockSpendConfig> cfg;

    void InitSkin(int skinId, bool isShowHp);
    void SetHp(float value);
    void ShowHp(bool show);
    void Attacked(float damage, bool showEffect);
    bool IsDie() const { return hp <= 0; }
    void OnDie();
    void HandleEnemyDie(bool isEnemy);
    std::vector<engine::Vector2> GetAttedPoints() const { return PointsOf(ndAtted.get()); }
    std::vector<engine::Vector2> GetDoorPoints() const { return PointsOf(ndDoor.get()); }
    engine::Vector3 GetOutWorldPos() const;
    engine::Vector3 GetAttackWorldPosition() const { return GetOutWorldPos(); }
    engine::Vector3 GetAttWorldPos() const;
    engine::Vector3 GetHpWorldPos() const;
    engine::Vector3 GetGoldWorldPos1() const;
    engine::Vector3 GetGoldWorldPos2() const;
    // The fill shown, 0 to 1.
    float Fill() const;

    ENGINE_COMPONENT_FIELDS(ItemBase, engine::MonoBehaviour, sprDown, sprSpriteRender, sprTop, ndAtted,
                            ndDoor, ndOut, ndBullutAtted, sprPro, labHp, hpHolder, campType)

private:
    static std::vector<engine::Vector2> PointsOf(const engine::PolygonCollider2D* c);
    void SetSkeletonSkin(int skinId);
    void UpdatePosition();
    void ShowFill();
};

}  // namespace MiniGame::Cogmarch
