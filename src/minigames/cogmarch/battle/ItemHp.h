// The HP bar a troop carries (and the boss's, with its number): the fill of its camp, a trailing
// fill that shrinks after a hit, hidden while the troop is at full health.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "minigames/cogmarch/CogmarchEvents.h"

namespace MiniGame::Cogmarch {

class ItemHp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> sprPro1;  ///< our troops' fill
    engine::Ref<engine::SpriteRenderer> sprPro2;  ///< the enemies' fill
    engine::Ref<engine::SpriteRenderer> sprPro3;  ///< the trailing fill
    engine::Ref<engine::Text> hpText;
    float proNum = 1;
    float tagProNum = 1;
    float speed = 2;  ///< fill units per second
    engine::Ref<engine::SpriteRenderer> sprIndex;

    virtual void SetHp(float currentHp, float maxHp, CogmarchCampType campType);
    void Update() override;
    // How much of a fill shows: its x scale, grown from its left end.
    static void SetFill(engine::SpriteRenderer* fill, float amount);
    static float FillOf(const engine::SpriteRenderer* fill);

    ENGINE_COMPONENT_FIELDS(ItemHp, engine::MonoBehaviour, sprPro1, sprPro2, sprPro3, hpText, speed)
};

class ItemHpBoss : public ItemHp {
public:
    engine::Ref<engine::Text> labHp;
    engine::Ref<engine::SpriteRenderer> sprIcon;

    void SetHp(float currentHp, float maxHp, CogmarchCampType campType) override;

    ENGINE_COMPONENT_FIELDS(ItemHpBoss, ItemHp, labHp, sprIcon)
};

}  // namespace MiniGame::Cogmarch
