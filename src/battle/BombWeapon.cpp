/*
 * Runs a thrown bomb from launch to blast. FixedUpdate steps the flight until it lands, OnFlyEnd
 * then enables the collider and starts the fuse, and Update counts timer up to BombTime. GoOff
 * hides the bomb at once, but its damage follows half a second later through a routine. timer also
 * tells onDead whether the bomb was shot down or ran its fuse out, so Reset must clear it before
 * reuse.
 */
#include "battle/BombWeapon.h"

#include <vector>

#include "battle/BaseWeapon.h"
#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "core/TaskCoroutineManager.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PrefabLoader.h"
#include "ui/SoundMgr.h"
#include "ui/UI_BeginWhite.h"
#include "ui/UI_BombHint.h"

namespace {

// The blast reaches the player's soldiers a moment after the flash, on the real clock.
engine::Routine BombWeaponDamageLater(engine::Ref<BombWeapon> bomb) {
    co_yield engine::WaitForSecondsRealtime(0.5f);
    // The bomb may be destroyed during the wait; the ref is then null and no damage is dealt.
    if (BombWeapon* b = bomb.get()) b->Damage();
}

}  // namespace

void BombWeapon::Fire(engine::Vector3 start, engine::Vector3 target, float flyTime) {
    transform()->position(start);
    flight.Launch(start, target, flyTime);
}

void BombWeapon::ShowHint() {
    // With no HUD panel or template, hint stays empty and the next call tries again.
    if (!hint && !UI_BombTemp.empty()) {
        UI_Battle* hud = BattleManager::Instance()->battleUI.get();
        engine::Transform* panel = hud ? hud->moveItemPanel.get() : nullptr;
        auto tpl = engine::PrefabLoader::Load(UI_BombTemp);
        if (panel && tpl)
            if (engine::GameObject* copy = engine::Instantiate(tpl.get(), panel))
                hint = copy->GetComponent<UI_BombHint>();
    }
    if (UI_BombHint* h = hint.get()) h->SetInfo(this, BombTime);
}

void BombWeapon::FixedUpdate() {
    if (flight.isFly && flight.Step(transform(), engine::Time::deltaTime())) {
        // Cleared before landing is handled, so OnFlyEnd runs once per launch.
        flight.isFly = false;
        OnFlyEnd();
    }
}

void BombWeapon::OnFlyEnd() {
    isBeginTiming = true;
    if (engine::Collider* body = modelCollider.get()) body->enabled(true);
    if (UI_BombHint* h = hint.get()) h->Begin();
}

void BombWeapon::Update() {
    if (!isBeginTiming) {
        BaseSoldier::Update();
        return;
    }
    timer += engine::Time::deltaTime();
    // The clip is posed by fuse progress: 2.5 s into a 10 s fuse shows it at 0.25. A BombTime of 0
    // shows the end pose instead of dividing by zero.
    if (engine::Animator* a = anima.get()) a->CrossFade("FGTE", 0, -1, BombTime > 0 ? timer / BombTime : 1);
    if (timer >= BombTime) GoOff();
}

void BombWeapon::GoOff() {
    // Stops the countdown first, so a later Update cannot set the bomb off again.
    isBeginTiming = false;
    if (SoldierProperty* property = soldierProperty.get())
        onGetDamage(property->Health, DamageType::Explosion);
    gameObject()->SetActive(false);
    if (engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(ExplodeEffect, 1.5f)) {
        effect->transform()->position(transform()->position());
        effect->SetActive(true);
    }
    SoundMgr::Instance()->PlaySoundSingleTrack(ExplodeSound);
    if (UI_Battle* hud = BattleManager::Instance()->battleUI.get())
        if (UI_BeginWhite* white = hud->WhiteEffect.get()) white->Begin(0.5f);
    // The bomb is already inactive here, so the wait runs on the task manager.
    Fennick::TaskCoroutineManager::CustomStartCoroutine(BombWeaponDamageLater(this));
}

void BombWeapon::Damage() {
    BattleManager* mgr = BattleManager::Instance();
    // The battle may have ended during the delay; the blast then hurts nobody.
    if (!mgr->InBattle()) return;
    const BigNumber attack = soldierProperty ? soldierProperty->Attack : BigNumber();
    // Kills take soldiers off the registry, so the victims are collected before any damage.
    std::vector<engine::Ref<BaseSoldier>> victims;
    mgr->GetHostilitySoldiers(BattleCamp::AI).ForEach([&](BaseSoldier* s) {
        if (s && !s->isDead()) victims.emplace_back(s);
    });
    for (const auto& ref : victims) {
        BaseSoldier* s = ref.get();
        // Checked again because an earlier victim's death may have removed or killed this one.
        if (!s || s->isDead()) continue;
        s->onGetDamage(attack, DamageType::Real);
        if (s->isDead()) BaseWeapon::SwitchToDeadState(s);
    }
}

void BombWeapon::ShowParticles(engine::ParticleSystem* particles, float seconds) {
    if (!particles) return;
    // A copy in the world, since the bomb itself is hidden.
    engine::GameObject* copy = engine::Instantiate(particles->gameObject(), transform()->position(),
                                                   particles->transform()->rotation());
    if (!copy) return;
    copy->SetActive(true);
    if (auto* p = copy->GetComponent<engine::ParticleSystem>()) p->Play();
    engine::Object::Destroy(copy, seconds);
}

void BombWeapon::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    // A death in flight or at 4 s of a 10 s fuse counts as shot down; once timer reaches BombTime
    // it does not.
    const bool shotDown = timer < BombTime;
    if (hint) hint->Dispose();
    if (shotDown) ShowParticles(Dead.get(), 1);
    gameObject()->SetActive(false);
}

void BombWeapon::Reset() {
    BaseSoldier::Reset();
    timer = 0;
    flight.isFly = false;
    flight.flyTimer = 0;
    isBeginTiming = false;
    if (engine::Animator* a = anima.get()) {
        // Speed 0 holds the clip still, leaving Update to move it with the fuse.
        a->speed(0);
        a->Play("FGTE", -1, 0);
    }
    if (engine::Collider* body = modelCollider.get()) body->enabled(false);
}
