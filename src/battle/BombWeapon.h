// A thrown bomb: a soldier that flies a ballistic arc, lands, counts down its fuse and goes off,
// damaging every living player soldier; shot down first, it only shows its death.
#pragma once

#include <string>

#include "battle/BaseSoldier.h"
#include "battle/ParabolaWeapon.h"

namespace engine {
class ParticleSystem;
}
class UI_BombHint;

class BombWeapon : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "BombWeapon";
    static constexpr const char* ExplodeEffect = "White tiger/Effect_boss_bomb_explode";
    static constexpr const char* ExplodeSound = "BOMB1";

    std::string UI_BombTemp;  ///< the countdown marker's template path
    engine::Ref<engine::Animator> anima;
    engine::Ref<engine::ParticleSystem> Explosion;
    engine::Ref<engine::ParticleSystem> Dead;
    float BombTime = 10;
    float timer = 0;
    bool isBeginTiming = false;
    engine::Ref<UI_BombHint> hint;
    BallisticFlight flight;

    void Fire(engine::Vector3 start, engine::Vector3 target, float flyTime);
    // The countdown marker, made once on the HUD's moving-item panel.
    void ShowHint();
    // Every living player soldier takes the bomb's Attack as Real damage.
    void Damage();
    virtual void OnFlyEnd();

    void FixedUpdate() override;
    void Update() override;
    void onDead(bool switchDead) override;
    void Reset() override;
    bool HasStateMachine() const override { return false; }
    void onBattleEnd() override {}  // no idle state to go to

    ENGINE_COMPONENT_FIELDS(BombWeapon, BaseSoldier, UI_BombTemp, anima, Explosion, Dead, BombTime)

private:
    void GoOff();
    void ShowParticles(engine::ParticleSystem* particles, float seconds);
};
