/*
 * Times the throw animation and builds the live bomb that replaces the one in the robot's hand.
 * SummonEvents first shows the hand bomb, then hides it and calls SummonBomb, which takes a unit
 * from the pool, gives it a camp, a place and scaled stats, and fires it at BombTarget. The timer
 * sumBombCDTimer restarts with each throw, and curBombWeapon keeps the latest bomb until Reset.
 */
#include "units/ground/Robot.h"

#include "battle/BattleManager.h"
#include "battle/BombWeapon.h"
#include "battle/SoldierAssetType.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsManager.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "engine/core/Transform.h"

std::unique_ptr<BaseAI> Robot::GetAI() {
    return std::make_unique<RobotAI>();
}

void Robot::onBattleEnd() {
    // A dead robot must stay in its death state rather than cheer.
    if (!isDead()) SwitchState(StateKey("WinState"));
}

void Robot::Reset() {
    SummonBoss::Reset();
    curBombWeapon = nullptr;
    ShowHandBomb(false);
}

void Robot::ShowHandBomb(bool shown) {
    if (engine::Transform* hand = bombTransform.get()) hand->gameObject()->SetActive(shown);
}

engine::Vector3 Robot::BombTarget() const {
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 toCentre = engine::Vector3() - at;
    // At the centre there is no way to it: the bomb drops at the feet.
    const engine::Vector3 dir = toCentre.magnitude() < 0.00001f ? engine::Vector3() : toCentre.normalized();
    // The distance is fixed, whatever the way to the centre: with bombFlyDistance 2.5, a robot at
    // (10, 0, 0) throws 4.5 units to (5.5, 0, 0), while one at (1, 0, 0) throws past the centre to
    // (-3.5, 0, 0).
    return at + dir * (bombFlyDistance + 2);
}

void Robot::SummonBomb() {
    Fennick::LogMgr::LogNormal("SummonBomb");
    // Restarted before the template check, so a missing bomb also costs a full wait.
    sumBombCDTimer = 0;
    AssetsManager* assets = AssetsManager::Instance();
    // Asked of the template first: a pool of another kind would hand out a unit left standing.
    BombWeapon* bomb =
        dynamic_cast<BombWeapon*>(assets->GetSoldierAsset(SoldierAssetType::Enemy, kBomb))
            ? dynamic_cast<BombWeapon*>(assets->ApplyNewSoldier(SoldierAssetType::Enemy, kBomb))
            : nullptr;
    if (!bomb) {
        Fennick::LogMgr::LogError(gameObject()->name() + ": no " + kBomb + " to throw");
        return;
    }
    engine::Transform* parent = transform()->parent();
    SoldierGroup* group = parent ? parent->GetComponent<SoldierGroup>() : nullptr;
    // The camp is copied by hand only when the robot's parent has no group; either way this
    // precedes the registration, which reads it.
    if (group)
        group->DirectAddSoldier(bomb);
    else
        bomb->soldierCamp = soldierCamp;
    const engine::Transform* hand = bombTransform.get();
    bomb->transform()->position(hand ? hand->position() : transform()->position());
    bomb->LookAt(transform()->forward());
    BattleManager::Instance()->RegisterSoldider(bomb->soldierCamp, bomb);
    if (const auto* stats = GetProperty<RobotProperty>()) {
        bomb->SetSoldierHp(stats->Health * BigNumber(stats->BombHpRate));
        bomb->SetSoldierAtk(stats->Attack * BigNumber(stats->BombAtkRate));
    }
    // The flight starts from the bomb's own position, so it must already have been moved to the
    // hand.
    bomb->Fire(bomb->transform()->position(), BombTarget(), kBombFlyTime);
    if (bomb->soldierProperty) bomb->soldierProperty->ResetHealth();
    curBombWeapon = bomb;
    bomb->ShowHint();
}

void RobotAI::SummonEvents(SoldierSequence& s) {
    s.AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<Robot*>(data);
        self->LookAt(engine::Vector3() - self->transform()->position());
        self->TriggerAnima("any2bomb", BowLine::Rate(self));
        self->ShowHandBomb(true);
    });
    // Hiding the hand bomb and spawning the real one share one event, so the two are not shown
    // together.
    s.AddEvent(Utils::Frame2Second(16, 1), [](engine::Object* data) {
        auto* self = static_cast<Robot*>(data);
        self->ShowHandBomb(false);
        self->SummonBomb();
    });
}
