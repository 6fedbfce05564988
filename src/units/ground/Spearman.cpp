/*
 * Damage and the AI's cool-down both ask RunningStill, so the reduced damage and the entry into
 * the hold depend on the same inSkill flag. CoolDownOver diverts the unit into StillState, which
 * moves on to AttackState when a target is in reach, or to TargetState once the skill stops.
 */
#include "units/ground/Spearman.h"

std::unique_ptr<BaseAI> Spearman::GetAI() {
    return std::make_unique<SpearmanAI>();
}

SoldierSkill::Still* Spearman::RunningStill() const {
    SoldierSkill::Still* still = GetSkill<SoldierSkill::Still>();
    return still && still->inSkill ? still : nullptr;
}

void Spearman::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    // Scaled before the base call, so the anti-charge rule receives the reduced figure: 100 at a
    // dmgRate of 0.5 goes on as 50.
    if (const SoldierSkill::Still* still = RunningStill()) {
        AntiChargeSoldier::onGetDamage(atk_dmg * BigNumber(still->dmgRate), damageType);
        return;
    }
    AntiChargeSoldier::onGetDamage(atk_dmg, damageType);
}

std::shared_ptr<BaseSkill> Spearman::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Still>(skillEffect.get());
}

bool SpearmanAI::CoolDownOver(BaseSoldier* self) {
    if (!static_cast<Spearman*>(self)->RunningStill()) return false;
    self->SwitchState<StillState>();
    return true;
}

void SpearmanAI::StillState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    if (!soldier) return;
    soldier->FreezeMove(true);
    soldier->TriggerAnima("any2idle", 1);
    skill = soldier->GetSkill<SoldierSkill::Still>();
}

void SpearmanAI::StillState::Stay(FSMCore&, float) {
    if (!skill || !skill->inSkill) {
        soldier->SwitchState<TargetState>();
        return;
    }
    const SoldierProperty* stats = soldier->soldierProperty.get();
    soldier->curTarget = soldier->onSelectTarget();
    BaseSoldier* target = soldier->curTarget.get();
    // An atkDisRate of 1.5 with an AttackDistance of 2 gives a reach of 3.
    if (stats && target && BowLine::Within(soldier, target, skill->atkDisRate * stats->AttackDistance))
        soldier->SwitchState<AttackState>();
}
