/*
 * Runs the boss's summon, bomb and charge skills as states that call back into the boss object.
 * FitSkillCondition holds back a summon or a bomb while the previous one still lives, and the
 * sequence events receive the boss as their data and make it act at set frames. The charge is
 * split in two: DashState moves the transform and switches dashCollider, while OnTriggerEnter
 * deals the hits and reads the current state to tell whether a contact belongs to a charge. The
 * skills end in DecideState, a charge that was stopped by way of DashStop.
 */
#include "units/special/Tigger.h"

#include <algorithm>
#include <limits>

#include "battle/BaseWeapon.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "battle/StateKeyRegistry.h"
#include "boot/AssetsManager.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

namespace {

void TiggerShow(engine::ParticleSystem* effect, bool shown) {
    if (!effect) return;
    effect->gameObject()->SetActive(shown);
    if (shown) effect->Play();
}

}  // namespace

std::unique_ptr<BaseAI> Tigger::GetAI() {
    return std::make_unique<TiggerAI>();
}

// The names must match the ones FitSkillCondition tests, and the two step numbers are those
// SummonBomb reads at 0 and 1.
WorldBossRecordNeeds Tigger::RecordNeeds() {
    WorldBossRecordNeeds needs;
    needs.skills = {"SummonState_1", "SummonState_2", "SummonBomb", "DashState"};
    needs.summonSkills = {{"SummonState_1", kSummon1}, {"SummonState_2", kSummon2}};
    needs.stepNumbers = 2;  // the bomb's health and attack
    return needs;
}

bool Tigger::FitSkillCondition(const std::string& skillState) {
    if (skillState == "SummonState_1") return CheckSummonersDead(kSummon1);
    if (skillState == "SummonState_2") return CheckSummonersDead(kSummon2);
    // A bomb that is gone counts as dead. Names not tested here, DashState among them, have no
    // extra condition.
    if (skillState == "SummonBomb") return !curBombWeapon || curBombWeapon->isDead();
    return true;
}

void Tigger::Reset() {
    WorldBossFrame::Reset();
    TiggerShow(dashReadyEffect.get(), false);
    TiggerShow(dashHint.get(), false);
    if (engine::Collider* dash = dashCollider.get()) dash->enabled(false);
    curBombWeapon = nullptr;
}

// Both numbers are read before a bomb is requested, so a missing one ends the skill without
// leaving a half-set bomb in the scene.
void Tigger::SummonBomb() {
    if (!currentProperty()) return;
    const std::optional<BigNumber> health = StepNumber(0);
    const std::optional<BigNumber> attack = StepNumber(1);
    if (!health || !attack) return;
    auto* bomb = dynamic_cast<BombWeapon*>(AssetsManager::Instance()->ApplyNewSoldier(
        SoldierAssetType::Enemy, EnumExtension::GetName(SoldierType::BossBomb)));
    if (!bomb) return;
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 forward = transform()->forward();
    bomb->transform()->SetParent(parent);
    bomb->transform()->position(transform()->position() + forward * 2);
    bomb->LookAt(forward);
    if (SoldierGroup* group = parent ? parent->GetComponent<SoldierGroup>() : nullptr)
        group->DirectAddSoldier(bomb);
    BattleManager::Instance()->RegisterSoldider(bomb->soldierCamp, bomb);
    bomb->SetSoldierHp(*health);
    bomb->SetSoldierAtk(*attack);
    const engine::Vector3 from = bomb->transform()->position();
    // With the default bombFlyDistance of 2.5 the target point is 4.5 past the start, which is
    // itself 2 ahead, so 6.5 in front of the boss.
    bomb->Fire(from, from + forward * (bombFlyDistance + 2), 1);
    if (SoldierProperty* stats = bomb->soldierProperty.get()) stats->ResetHealth();
    curBombWeapon = bomb;
    bomb->ShowHint();
}

void Tigger::OnTriggerEnter(engine::Collider* other) {
    WorldBossFrame::OnTriggerEnter(other);
    // "DashStop" does not contain this text, so contacts after a stop deal no charge damage.
    if (curStateName.find("DashState") == std::string::npos) return;
    BaseSoldier* unit = BaseWeapon::SoldierOf(other);
    if (!unit || unit->soldierCamp == soldierCamp) return;
    const auto* dash = dynamic_cast<const TiggerAI::DashState*>(cFSM.CurState());
    // Tested before any damage, so the unit that stops the charge takes no hit from it.
    if (BattleHelper::isSoldierAntiCharge(unit) && dash && dash->getInDash()) {
        SwitchState<TiggerAI::DashStop>();
        return;
    }
    PlayHitSound();
    PlayHitEffect(other);
    unit->onGetDamage(soldierProperty ? soldierProperty->Attack : BigNumber(), DamageType::Dash);
    if (!unit->isDead()) return;
    const std::string floatDead = unit->StateKey("FloatDead");
    if (!StateKeyRegistry::Find(floatDead)) return;
    // Flattened so that the dying unit turns to the boss without tilting when the two stand at
    // different heights.
    engine::Vector3 toward = transform()->position() - unit->transform()->position();
    toward.y = 0;
    unit->LookAt(toward);
    unit->SwitchState(floatDead);
}

const std::vector<WorldBossLine::SwingVariant>& TiggerAI::Swings() {
    static const std::vector<WorldBossLine::SwingVariant> swings = {
        {0.5f, "any2attack0", 15, 9, 15},
        {0.55f, "any2attack1", 14, 8, 14},
    };
    return swings;
}

void TiggerAI::SummonBomb::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    totalTime = Utils::Frame2Second(30, 1);
    AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<Tigger*>(data);
        // Origin minus position points to the world's centre: from (3, 1, 4) it gives (-3, 0, -4)
        // once y is cleared. SummonBomb later throws along the boss's forward, so this turn must
        // come first.
        engine::Vector3 toward = engine::Vector3() - self->transform()->position();
        toward.y = 0;
        self->LookAt(toward);
        const SoldierProperty* stats = self->soldierProperty.get();
        self->TriggerAnima("any2bomb", stats ? stats->AttackSpeedRate() : 1);
    });
    AddEvent(Utils::Frame2Second(21, 1),
             [](engine::Object* data) { static_cast<Tigger*>(data)->SummonBomb(); });
}

// Direction and duration are fixed here, before the wind-up, so a target that walks away meanwhile
// is not followed.
void TiggerAI::DashState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    auto* self = static_cast<Tigger*>(soldier);
    inDash = false;
    inReadyDash = true;
    readyTimer = 0;
    self->FreezeMove(true);
    self->TriggerAnima("any2charge", 1);
    const TiggerProperty* stats = self->Stats();
    dashSpeed = stats ? stats->dashSpeed : 0;
    const float longest = stats ? stats->dashTime : 0;
    const engine::Vector3 at = self->transform()->position();
    float farthest = 0;
    BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).ForEach([&](BaseSoldier* s) {
        if (!s || s->isDead()) return;
        // Measured on the ground plane the boss runs on: a raised target would otherwise lift
        // the boss and shorten its run over the ground.
        engine::Vector3 to = s->transform()->position() - at;
        to.y = 0;
        const float distance = to.magnitude();
        // Ties keep the first unit found, and one at the boss's own ground position (distance 0)
        // is passed over because it gives no direction.
        if (!(distance > farthest)) return;
        farthest = distance;
        dashDir = distance > 0.00001f ? to / distance : engine::Vector3();
        const float body = self->GetBodyDistance(at + to);
        const float run = distance > body ? distance - body : distance;
        // At distance 12 with a body distance of 2 and speed 10 the run is 10 and takes 1 s, or
        // 0.8 s if the property's dashTime is 0.8. A speed of 0 gives infinity, which the minimum
        // replaces with that limit.
        dashTime =
            std::min(dashSpeed > 0 ? run / dashSpeed : std::numeric_limits<float>::infinity(), longest);
    });
    self->LookAt(dashDir);
    TiggerShow(self->dashReadyEffect.get(), true);
    if (engine::ParticleSystem* hint = self->dashHint.get()) {
        // Set before the effect plays, so its first particles already have the lifetime: 1 s for a
        // target 8 away.
        hint->main().startLifetime = 0.125f * farthest;
        TiggerShow(hint, true);
    }
}

void TiggerAI::DashState::Stay(FSMCore&, float timeHeap) {
    auto* self = static_cast<Tigger*>(soldier);
    if (inReadyDash) {
        readyTimer += timeHeap;
        if (readyTimer >= readyTime) {
            if (engine::Collider* dash = self->dashCollider.get()) dash->enabled(true);
            self->TriggerAnima("any2dash", 1);
            SoundMgr::Instance()->PlaySoundSingleTrack("Skill_Rage");
            dashTimer = 0;
            inDash = true;
            inReadyDash = false;
            TiggerShow(self->dashReadyEffect.get(), false);
            TiggerShow(self->dashHint.get(), false);
        }
    }
    if (!inDash) return;
    dashTimer += timeHeap;
    // Checked before the move, so the run never exceeds dashSpeed * dashTime. With dashTime 1 and
    // frames of 0.3 s it moves at 0.3, 0.6 and 0.9, then ends at 1.2 without a step.
    if (dashTimer > dashTime) {
        self->SwitchState<DecideState>();
        return;
    }
    self->LookAt(dashDir);
    engine::Transform* t = self->transform();
    t->position(t->position() + dashDir * (dashSpeed * timeHeap));
}

// Undoes the freeze from Enter and the collider from Stay, so it serves both the full run and the
// stopped one.
void TiggerAI::DashState::Exit(FSMCore&) {
    auto* self = static_cast<Tigger*>(soldier);
    if (!self) return;
    self->FreezeMove(false);
    if (engine::Collider* dash = self->dashCollider.get()) dash->enabled(false);
}

void TiggerAI::DashStop::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    totalTime = 0.5f;
    AddEvent(0, [](engine::Object* data) {
        if (engine::Animator* animator = static_cast<Tigger*>(data)->modelAnimator.get())
            animator->CrossFade("Tiger_Stop", 0, 0);
    });
}
