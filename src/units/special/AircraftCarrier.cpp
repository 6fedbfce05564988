/*
 * Runs a ship that launches planes one at a time and keeps references to them in shipAirs. The
 * start of battle enters TakeOffState, which calls SummonAir on a timer; MoveToState hands the
 * ship's skill point to the planes through MoveAir, and onDead takes them down with the ship. A
 * plane may be gone before its ship, so the loops over shipAirs check each reference.
 */
#include "units/special/AircraftCarrier.h"

#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierSkill/MoveTo.h"
#include "battle/StateKeyRegistry.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "engine/base/Debug.h"
#include "units/special/Flier.h"

std::unique_ptr<BaseAI> AircraftCarrier::GetAI() {
    return std::make_unique<AircraftCarrierAI>();
}

void AircraftCarrier::onBattleBegin() {
    SwitchState(StateKey("TakeOffState"));
}

void AircraftCarrier::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    for (const engine::Ref<BaseSoldier>& p : shipAirs) {
        BaseSoldier* plane = p.get();
        // Each living plane takes its own Health as Real damage, so it dies by the ordinary damage
        // path.
        if (plane && !plane->isDead() && plane->soldierProperty)
            plane->onGetDamage(plane->soldierProperty->Health, DamageType::Real);
    }
    SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> AircraftCarrier::GetSkill() {
    return std::make_shared<SoldierSkill::MoveTo>();
}

void AircraftCarrier::Reset() {
    BaseSoldier::Reset();
    // Only the references are dropped, so a reused ship does not command planes of an earlier
    // battle.
    shipAirs.clear();
}

// Returns a plane with its camp, place and stats set and already registered, or null without a
// template or the ship's stats. The caller chooses its first state.
BaseSoldier* AircraftCarrier::SummonAir() {
    BaseSoldier* plane =
        AssetsManager::Instance()->ApplyNewSoldier(soldierAssetType, EnumExtension::GetName(shipAir));
    const auto* stats = GetProperty<AircraftCarrierProperty>();
    if (!plane || !stats) {
        if (!noPlaneLogged)
            engine::Debug::LogError("AircraftCarrier " + gameObject()->name() + ": no plane template for " +
                                    EnumExtension::GetName(shipAir));
        noPlaneLogged = true;
        // A plane obtained for a ship without stats goes back to the pool.
        if (plane) AssetsManager::Instance()->RecyleSoldier(plane);
        return nullptr;
    }
    // In the group first: the player's rates on the plane's stats follow its camp.
    engine::Transform* parent = transform()->parent();
    if (SoldierGroup* group = parent ? parent->GetComponent<SoldierGroup>() : nullptr)
        group->SetSoldierParent(plane);
    else
        plane->soldierCamp = soldierCamp;
    // Without a TakeOffPos the plane starts at the ship's own position; its heading is the ship's
    // either way.
    const engine::Transform* deck = TakeOffPos.get() ? TakeOffPos.get() : transform();
    plane->transform()->position(deck->position());
    plane->transform()->rotation(transform()->rotation());
    // A ship with 1000 Health and an aircraftHp of 0.2 gives the plane 200. ResetHealth comes
    // after this, so that it works from the new value.
    plane->SetSoldierHp(stats->Health * BigNumber(static_cast<double>(stats->aircraftHp)));
    plane->SetSoldierAtk(stats->Attack * BigNumber(static_cast<double>(stats->aircraftAtk)));
    plane->soldierProperty->ResetHealth();
    BattleManager* mgr = BattleManager::Instance();
    // The camp must be settled by now, since the plane is registered under it.
    mgr->RegisterSoldider(plane->soldierCamp, plane);
    mgr->AddSpecialSoldierCount(plane);
    shipAirs.emplace_back(plane);
    return plane;
}

void AircraftCarrier::MoveAir(engine::Vector3 target) {
    for (const engine::Ref<BaseSoldier>& p : shipAirs) {
        BaseSoldier* plane = p.get();
        if (!plane) continue;
        // Stored even on a plane that is still taking off, which keeps the point but is not
        // switched below.
        plane->skillTargetPos = target;
        const FSMState* state = plane->cFSM.CurState();
        // The state as it is now: the name the plane keeps is refreshed only in its own frame.
        const std::string name = state ? StateKeyRegistry::ShortName(typeid(*state)) : std::string();
        if (!plane->isDead() && name.find("TakeOff") == std::string::npos)
            plane->SwitchState(plane->StateKey("MoveToState"));
    }
}

void AircraftCarrierAI::TakeOffState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    auto* self = static_cast<AircraftCarrier*>(soldier);
    takeOffHeap = self->TakeOffHeap;
    // Starting full sends the first plane on the first Stay: with a gap of 2 s and a count of 3,
    // they leave at about 0, 2 and 4 s. A count of 0 goes straight to IdleState.
    timer = takeOffHeap;
    const auto* stats = self->GetProperty<AircraftCarrierProperty>();
    count = stats ? stats->airCount : 0;
    counter = 0;
}

void AircraftCarrierAI::TakeOffState::Stay(FSMCore&, float timeHeap) {
    auto* self = static_cast<AircraftCarrier*>(soldier);
    if (counter >= count) {
        self->SwitchState<IdleState>();
        return;
    }
    timer += timeHeap;
    if (timer < takeOffHeap) return;
    timer = 0;
    if (BaseSoldier* plane = self->SummonAir()) plane->SwitchState(plane->StateKey("TakeOffState"));
    // Counts failed launches too, so a missing template ends after count tries instead of holding
    // the ship here.
    counter += 1;
}

void AircraftCarrierAI::DeadState::Enter(FSMCore& machine) {
    BowLine::DeadState::Enter(machine);
    auto* self = static_cast<AircraftCarrier*>(soldier);
    FlyLine::ShowDeadEffect(self, self->deadEffect, false);
}

void AircraftCarrierAI::MoveToState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    // The order is given once, on entry; the first Stay then returns the ship to IdleState while
    // the planes fly on.
    static_cast<AircraftCarrier*>(soldier)->MoveAir(soldier->skillTargetPos);
}

void AircraftCarrierAI::MoveToState::Stay(FSMCore&, float) {
    soldier->SwitchState<IdleState>();
}
