#include "units/ground/Archer.h"

std::unique_ptr<BaseAI> Archer::GetAI() {
    return std::make_unique<ArcherAI>();
}

float Archer::NearAtkRate() const {
    const auto* stats = GetProperty<ArcherProperty>();
    return stats ? stats->nearAtkRate : 0.5f;
}

float Archer::ShootSpeed() const {
    const auto* stats = GetProperty<ArcherProperty>();
    return stats ? stats->shootSpeed : 3;
}

void ArcherAI::AttackShot(Archer* self, BaseSoldier* target) {
    BowLine::ShootAt(self, target->transform()->position(), self->ShootSpeed(), self->shotRefusedLogged);
}

void ArcherAI::VolleyShot(Archer* self) {
    BowLine::ShootVolley(self, self->ShootSpeed(), self->shotRefusedLogged);
}

void ArcherAI::InitAI(CFSM& cFSM) {
    BaseAI::InitAI(cFSM);
    AddState<IdleState>(cFSM);
    AddState<MarchState>(cFSM);
    AddState<TargetState>(cFSM);
    AddState<ChaseState>(cFSM);
    AddState<AttackState>(cFSM);
    AddState<AttackCDState>(cFSM);
    AddState<DeadState>(cFSM);
    AddState<VolleyState>(cFSM);
    AddState<NearAttackState>(cFSM);
    AddState<FloatDead>(cFSM);
    AddState<WinState>(cFSM);
}
