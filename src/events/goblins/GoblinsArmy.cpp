/*
 * Runs the field's armies: their targets, their loss of health and their state machine. SetAttack
 * registers an army with its target, whose diggingSpeed sums its attackers' atk, and Dig lowers
 * health by that speed continuously. The attack states only play the animation, effects and
 * bullet, and take no health themselves. An attacking army alternates between its attack state and
 * the rest in GA_AttackHeap until the target is finished; a dead enemy stays in GA_DeadState until
 * it is destroyed.
 */
#include "events/goblins/GoblinsArmy.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "events/goblins/CellUtils.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsBullet.h"
#include "events/goblins/GoblinsCell.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "net/NetTime.h"

namespace {

constexpr float kEffectLifetime = 1;  ///< seconds an attack effect lives

void PlayEffect(const std::string& path, engine::Vector3 at) {
    if (path.empty()) return;
    engine::GameObject* effect =
        AssetsManager::Instance()->ApplyEffect("Prefabs/" + path, kEffectLifetime, true);
    if (!effect) return;
    effect->transform()->position(at);
    effect->SetActive(true);
}

}  // namespace

// ---------------------------------------------------------------- the army

double GoblinsArmy::atk() const {
    // Read anew on each call, with factor 1 when there is no record. A sum already stored in a
    // target's diggingSpeed does not follow a change of armyAddition; RefreshAttacker rebuilds it.
    const GoblinsSaveData* record = GoblinsManager::saveData();
    return baseAtk * (record ? record->armyAddition : 1);
}

void GoblinsArmy::Awake() {
    fsm = std::make_unique<FSMCore>();
    fsm->SetCustomData(this);
    // Virtual, so the near and remote kinds add their attack states here. The machine must exist
    // by now, as the overrides use fsm directly.
    RegisterStates();
    cur_direction = camp == ArmyCamp::Enemy ? CellDirection::Down : CellDirection::Up;
    // Starts the clock now, so the first Update does not count the time before the army existed.
    _lastUpdate = NetTime::realtimeSinceStartup();
}

void GoblinsArmy::RegisterStates() {
    fsm->AddState(std::make_unique<GA_IdleState>());
    fsm->AddState(std::make_unique<GA_AttackHeap>());
    fsm->AddState(std::make_unique<GA_DeadState>());
}

void GoblinsArmy::Update() {
    const double now = NetTime::realtimeSinceStartup();
    const double dt = now - _lastUpdate;
    // Moves on even when Dig returns early, so time spent paused is dropped and not dug in one go
    // afterwards.
    _lastUpdate = now;
    Tick(dt, engine::Time::deltaTime());
}

void GoblinsArmy::Tick(double dt, float frameTime) {
    if (fsm) fsm->TickTime(frameTime);
    Dig(dt);
    UpdateMark();
}

void GoblinsArmy::Dig(double dt) {
    const GoblinsManager* manager = GoblinsManager::HeldInstance();
    if (!manager || !manager->loadedLevel || manager->checkOffBft || manager->gamePause) return;
    // Also makes onDead run once per death: after the frame that brings health to 0, later frames
    // stop here.
    if (isDead()) return;
    // Clamped at 0: health 10 at speed 4 over 3 seconds gives 0, not -2.
    curHp = std::max(0.0, curHp - diggingSpeed * dt);
    if (camp == ArmyCamp::Enemy && curHp <= 0) onDead();
}

void GoblinsArmy::onDead() {
    // Health is already 0, so from here on SwitchState accepts the dead state alone, including for
    // calls the manager makes in onArmyDead.
    SwitchState(typeid(GA_DeadState));
    if (mark) mark->Show(false);
    if (GoblinsManager* manager = GoblinsManager::HeldInstance()) manager->onArmyDead(this);
}

void GoblinsArmy::UpdateMark() {
    if (!mark) return;
    GoblinsManager* manager = GoblinsManager::HeldInstance();
    mark->Follow(manager ? manager->main_camera() : nullptr, position());
    // The mark follows the army in both camps, but only a damaged enemy has its bar and countdown
    // updated.
    if (camp != ArmyCamp::Enemy || curHp >= maxHp) return;
    mark->SetCounterFill(maxHp > 0 ? static_cast<float>(curHp / maxHp) : 0);
    // Health 30 at speed 4 shows 7.5 seconds. Without attackers the value is 0 and the text is
    // cleared, while the bar keeps showing the health left.
    const double left = diggingSpeed > 0 ? curHp / diggingSpeed : 0;
    mark->SetCounterText(left > 0 ? TimeUtils::GetTimeStr(left) : std::string());
}

void GoblinsArmy::SetAttack(GoblinsCell* targetCell, CellDirection direction) {
    // A refused cell leaves the target, the direction and the attacker lists as they were.
    if (!CellUtils::HasValidTarget(targetCell, camp)) return;
    target = targetCell;
    cur_direction = direction;
    transform()->localEulerAngles(CellDirectionEx::ToEulerAngles(direction));
    // An army on the cell takes precedence over a building. The previous target is not released
    // here; that is ResetTarget's work, which must run while target still points to it.
    if (GoblinsArmy* army = targetCell->gArmy.get())
        army->AddAttacker(this);
    else if (GoblinsBuilding* building = targetCell->gBuilding.get())
        building->AddAttacker(this);
}

void GoblinsArmy::ResetTarget() {
    if (GoblinsCell* cell = target.get()) {
        if (GoblinsArmy* army = cell->gArmy.get())
            army->RemoveAttacker(this);
        else if (GoblinsBuilding* building = cell->gBuilding.get())
            building->RemoveAttacker(this);
    }
    // Cleared last, because the cell is needed above to find whom to sign off from.
    target.reset();
}

void GoblinsArmy::AddAttacker(GoblinsArmy* attacker) {
    if (!attacker) return;
    // A repeated call for the same attacker is ignored, so its atk counts once in diggingSpeed.
    for (const auto& known : attackers)
        if (known.get() == attacker) return;
    attackers.emplace_back(attacker);
    if (camp == ArmyCamp::Enemy) diggingSpeed += attacker->atk();
}

void GoblinsArmy::RemoveAttacker(GoblinsArmy* attacker) {
    if (!attacker || attacker->camp == camp) return;
    auto it =
        std::find_if(attackers.begin(), attackers.end(), [&](const auto& a) { return a.get() == attacker; });
    if (it == attackers.end()) return;
    attackers.erase(it);
    if (camp == ArmyCamp::Enemy) diggingSpeed -= attacker->atk();
    // Empty references may remain in the list and count as nobody.
    const bool nobodyLeft = std::none_of(attackers.begin(), attackers.end(), [](const auto& a) { return a; });
    if (nobodyLeft && !isDead()) {
        SetIdle();
        // A player army left without attackers is sent to look for a new target; an enemy just
        // goes idle.
        if (camp == ArmyCamp::Self)
            if (GoblinsManager* manager = GoblinsManager::HeldInstance())
                manager->Self_Army_Find_Target(parent.get());
    }
}

void GoblinsArmy::RefreshAttacker() {
    // Starts from zero and adds each attacker's present atk, so the result does not depend on the
    // earlier sum.
    diggingSpeed = 0;
    for (const auto& attacker : attackers)
        if (attacker) diggingSpeed += attacker->atk();
}

void GoblinsArmy::SetIdle() {
    SwitchState(typeid(GA_IdleState));
}

void GoblinsArmy::SwitchState(const std::type_info& state) {
    if (!fsm) return;
    // Keeps a late request, such as SetIdle from RemoveAttacker, from pulling a dead enemy out of
    // its dead state.
    if (isDead() && state != typeid(GA_DeadState)) return;
    fsm->SwitchState(state);
}

void GoblinsArmy::CheckVisable() {
    if (camp != ArmyCamp::Enemy || !parent || !animator) return;
    animator->gameObject()->SetActive(CellUtils::HasEmptyNeighbor(parent.get()));
}

void GoblinsArmy::DestorySelf() {
    ResetTarget();
    // Taken before the base class tears the object down, so the cell's link can still be cleared
    // afterwards.
    GoblinsCell* cell = parent.get();
    GoblinsObj::DestorySelf();
    // The cell may hold another army by now, and that one must stay.
    if (cell && cell->gArmy.get() == this) cell->gArmy.reset();
    if (mark) engine::Object::Destroy(mark->gameObject());
}

// ---------------------------------------------------------------- near and remote

void GoblinsNearArmy::RegisterStates() {
    GoblinsArmy::RegisterStates();
    fsm->AddState(std::make_unique<GA_NearAttack>());
}

void GoblinsNearArmy::SetAttack(GoblinsCell* targetCell, CellDirection direction) {
    GoblinsArmy::SetAttack(targetCell, direction);
    // The first attack starts at once; the rest of attackHeap seconds comes after it.
    SwitchState(typeid(GA_NearAttack));
}

const std::type_info* GoblinsNearArmy::GetAttackState() const {
    return &typeid(GA_NearAttack);
}

void GoblinsRemoteArmy::RegisterStates() {
    GoblinsArmy::RegisterStates();
    fsm->AddState(std::make_unique<GA_RemoteAttack>());
    // A template that is already set wins over the path. Loading here spares the first shot the
    // load.
    if (!bullet && !bulletPath.empty())
        bullet =
            AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>("Prefabs/" + bulletPath);
}

void GoblinsRemoteArmy::SetAttack(GoblinsCell* targetCell, CellDirection direction) {
    GoblinsArmy::SetAttack(targetCell, direction);
    SwitchState(typeid(GA_RemoteAttack));
}

const std::type_info* GoblinsRemoteArmy::GetAttackState() const {
    return &typeid(GA_RemoteAttack);
}

void GoblinsRemoteArmy::Shoot() {
    GoblinsCell* cell = target.get();
    if (!cell) return;
    engine::Vector3 aim;
    if (const GoblinsArmy* army = cell->gArmy.get()) {
        aim = army->heightPosition();
    } else if (const GoblinsBuilding* building = cell->gBuilding.get()) {
        const engine::Vector3 at = cell->transform()->position();
        // Aims at the middle position of the attacked cell, not of the building, and takes only
        // the height from the building.
        aim = {at.x, building->heightPosition().y, at.z};
    } else {
        return;
    }
    if (!bullet) return;
    GoblinsBullet* shot = engine::Instantiate(bullet.get())->GetComponent<GoblinsBullet>();
    if (!shot) return;
    const engine::Vector3 start = shootAncher ? shootAncher->position() : heightPosition();
    // A distance of 5 at speed 10 flies 0.5 seconds; a speed of 0 or less gives a flight time of 0
    // and avoids the division.
    const float flyTime = shootSpeed > 0 ? engine::Vector3::Distance(start, aim) / shootSpeed : 0;
    shot->Fire(start, aim, flyTime);
}

// ---------------------------------------------------------------- states

void GA_IdleState::Enter(FSMCore& fsm) {
    GoblinsArmy* army = ArmyOf(fsm);
    if (army && army->animator) army->animator->SetTrigger("any2idle");
}

void GA_AttackHeap::Enter(FSMCore& fsm) {
    GoblinsArmy* army = ArmyOf(fsm);
    if (army && army->animator) army->animator->SetTrigger("any2idle");
    // The machine reuses one state object, so the timer must restart on each entry.
    timer_ = 0;
}

void GA_AttackHeap::Stay(FSMCore& fsm, float timeHeap) {
    GoblinsArmy* army = ArmyOf(fsm);
    if (!army) return;
    if (const GoblinsCell* cell = army->target.get()) {
        const GoblinsArmy* enemy = cell->gArmy.get();
        const GoblinsBuilding* building = cell->gBuilding.get();
        // The target is finished when its enemy is dead or its building is occupied; the manager
        // is then asked for the next one.
        if ((enemy && enemy->isDead()) || (building && building->occupied)) {
            army->SwitchState(typeid(GA_IdleState));
            if (GoblinsManager* manager = GoblinsManager::HeldInstance())
                manager->Self_Army_Find_Target(army->parent.get());
        }
    }
    timer_ += timeHeap;
    // With attackHeap 1 and frames of 0.4 seconds, the rest ends on the third frame, at 1.2. An
    // army whose GetAttackState is null stays in this state.
    if (timer_ >= army->attackHeap)
        if (const std::type_info* attack = army->GetAttackState()) army->SwitchState(*attack);
}

void GA_DeadState::Enter(FSMCore& fsm) {
    GoblinsArmy* army = ArmyOf(fsm);
    if (army && army->animator) army->animator->CrossFade("Die", 0);
    timer_ = 0;
}

void GA_DeadState::Stay(FSMCore& fsm, float timeHeap) {
    timer_ += timeHeap;
    // Time must exceed the limit: with frames of 0.5 seconds, the third reaches exactly 1.5 and
    // still waits, and the fourth destroys the army.
    if (timer_ <= kDestroyAfter) return;
    if (GoblinsArmy* army = ArmyOf(fsm); army && army->isActive()) army->DestorySelf();
}

void GA_AnimaState::Stay(FSMCore& fsm, float timeHeap) {
    GoblinsArmy* army = ArmyOf(fsm);
    if (!army) return;
    // Checked before the tick, so a sequence that ends during a tick hands over to the rest on the
    // next frame.
    if (sequence_.isEnd()) {
        army->SwitchState(typeid(GA_AttackHeap));
        return;
    }
    sequence_.Tick(timeHeap);
}

void GA_NearAttack::Enter(FSMCore& fsm) {
    auto* army = dynamic_cast<GoblinsNearArmy*>(ArmyOf(fsm));
    if (!army) return;
    // A fresh sequence for each attack; adding to the old one would pile up the events of earlier
    // attacks.
    sequence_ = GA_Sequence();
    sequence_.SetCustomData(army);
    sequence_.totalTime = army->attackTime;
    // The callbacks capture nothing and receive the army as the sequence's custom data, hence the
    // casts.
    sequence_.AddEvent(0, [](engine::Object* o) {
        if (auto* a = dynamic_cast<GoblinsArmy*>(o); a && a->animator) a->animator->SetTrigger("any2attack");
    });
    sequence_.AddEvent(army->showEffectTime, [](engine::Object* o) {
        if (auto* a = dynamic_cast<GoblinsNearArmy*>(o)) PlayEffect(a->atkEffect, a->position());
    });
    sequence_.PlaySequence();
}

void GA_RemoteAttack::Enter(FSMCore& fsm) {
    auto* army = dynamic_cast<GoblinsRemoteArmy*>(ArmyOf(fsm));
    if (!army) return;
    sequence_ = GA_Sequence();
    sequence_.SetCustomData(army);
    sequence_.totalTime = army->attackTime;
    sequence_.AddEvent(0, [](engine::Object* o) {
        if (auto* a = dynamic_cast<GoblinsArmy*>(o); a && a->animator) a->animator->SetTrigger("any2attack");
    });
    // Times count from the start of the attack: by default the bullet leaves at 0.3 seconds and
    // the effect follows at 0.5, within an attack of 1 second.
    sequence_.AddEvent(army->shootTime, [](engine::Object* o) {
        if (auto* a = dynamic_cast<GoblinsRemoteArmy*>(o)) a->Shoot();
    });
    sequence_.AddEvent(army->showEffectTime, [](engine::Object* o) {
        auto* a = dynamic_cast<GoblinsRemoteArmy*>(o);
        if (!a) return;
        // An army at (2, 0, 3) facing +z, with effectOffset.z 1 and height 1.5, puts the effect at
        // (2, 1.5, 4).
        const engine::Vector3 at =
            a->position() + a->transform()->forward() * a->effectOffset.z + engine::Vector3{0, a->height, 0};
        Fennick::LogMgr::Log("effect_pos = " + Utils::Vector3ToString(at));
        PlayEffect(a->atkEffect, at);
    });
    sequence_.PlaySequence();
}
