#include "units/ground/Grenadier.h"

#include "battle/SoldierSkill/Volley.h"

std::unique_ptr<BaseAI> Grenadier::GetAI() {
    return std::make_unique<grenadierAI>();
}

void Grenadier::onBattleBegin() {
    SwitchState(GetAIName() + "+MarchState");
}

void Grenadier::onBattleEnd() {
    if (!isDead()) SwitchState(GetAIName() + "+WinState");
}

bool Grenadier::onAlert() {
    return BowLine::Alert(this);
}

BaseSoldier* Grenadier::onSelectTarget() {
    return BowLine::SelectTarget(this);
}

void Grenadier::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    if (switchDead) SwitchState(GetAIName() + "+DeadState");
}

std::shared_ptr<BaseSkill> Grenadier::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

float Grenadier::ShootSpeed() const {
    const auto* stats = GetProperty<GrenadierProperty>();
    return stats ? stats->shootSpeed : 3;
}

void grenadierAI::AttackShot(Grenadier* self, BaseSoldier* target) {
    BowLine::ShootAt(self, target->transform()->position(), self->ShootSpeed(), self->shotRefusedLogged);
}

void grenadierAI::VolleyShot(Grenadier* self) {
    BowLine::ShootVolley(self, self->ShootSpeed(), self->shotRefusedLogged);
}

void grenadierAI::InitAI(CFSM& cFSM) {
    BaseAI::InitAI(cFSM);
    AddState<IdleState>(cFSM);
    AddState<MarchState>(cFSM);
    AddState<TargetState>(cFSM);
    AddState<ChaseState>(cFSM);
    AddState<AttackState>(cFSM);
    AddState<AttackCDState>(cFSM);
    AddState<DeadState>(cFSM);
    AddState<VolleyState>(cFSM);
    AddState<FloatDead>(cFSM);
    AddState<WinState>(cFSM);
}
