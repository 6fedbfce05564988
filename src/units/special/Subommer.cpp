/*
 * Resets the bomb submarine for use and drives its run at a target. ChaseState follows curTarget
 * until it is in reach, then hands over to BombState, or returns to TargetState if the target dies
 * first.
 */
#include "units/special/Subommer.h"

#include "battle/BattleHelper.h"
#include "battle/SoldierSkill/MoveTo.h"

std::unique_ptr<BaseAI> Subommer::GetAI() {
    return std::make_unique<SubommerAI>();
}

void Subommer::onBattleEnd() {
    if (!isDead()) SwitchState(StateKey("WinState"));
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

std::shared_ptr<BaseSkill> Subommer::GetSkill() {
    return std::make_shared<SoldierSkill::MoveTo>();
}

void Subommer::Reset() {
    NearSoldier::Reset();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
    ShowBomb(false);
    ResetInvisableStatus();
    if (engine::Transform* root = rootBone.get()) root->localPosition({0, 0, 0});
    // Both models are set on each reset, so one left on from another asset type is turned off.
    if (engine::GameObject* pc = ZYB_PC_MODLE.get())
        pc->SetActive(soldierAssetType == SoldierAssetType::Player);
    if (engine::GameObject* ai = ZYB_AI_MODLE.get())
        ai->SetActive(soldierAssetType == SoldierAssetType::Enemy);
    // Keeps a changed speed rate from lasting past the reset.
    if (soldierProperty) soldierProperty->MoveSpeedRate(1);
}

void Subommer::ShowBomb(bool shown) {
    if (HostWeapon* w = weapon.get()) w->gameObject()->SetActive(shown);
}

float SubommerAI::MoveRate(BaseSoldier* self) {
    auto* skill = self->GetSkill<SoldierSkill::MoveTo>();
    // Without the skill, 1 leaves the speed unchanged.
    return skill ? skill->MoveRate(self) : 1;
}

void SubommerAI::ChaseState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    soldier->FreezeMove(false);
    enterInvisable = false;
}

void SubommerAI::ChaseState::Stay(FSMCore&, float) {
    engine::GameObject* model = soldier->soliderModel.get();
    // The trigger waits until the model is active, and the flag keeps it from firing again on
    // later ticks of this chase.
    if (model && model->activeSelf() && !enterInvisable) {
        soldier->TriggerAnima("any2run", 1);
        enterInvisable = true;
    }
    BaseSoldier* target = soldier->curTarget.get();
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (!target || !stats) return;
    if (target->isDead()) {
        soldier->SwitchState<TargetState>();
        return;
    }
    soldier->MoveTo(target->transform()->position());
    // Tested after the move order, so a target already in reach sets off the bomb on the first
    // tick.
    if (BattleHelper::isSoldiersInRange(stats->AttackDistance, soldier, target, false))
        soldier->SwitchState<BombState>();
}
