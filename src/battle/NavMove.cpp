/*
 * Drives a soldier through its navigation agent: InitMove must bind both first, Update keeps the
 * speed current, and the other calls do nothing without an agent.
 */
#include "battle/NavMove.h"

#include <limits>

#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void NavMove::InitMove(BaseSoldier* host) {
    soldier = host;
    agent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* a = agent.get()) {
        a->angularSpeed(kAngularSpeed);
        a->acceleration(std::numeric_limits<float>::max());
    }
}

void NavMove::Update() {
    engine::NavMeshAgent* a = agent.get();
    BaseSoldier* host = soldier.get();
    if (!a || !host) return;
    // A Speed of 4 at a rate of 0.5 gives 2; without a property the agent keeps its last speed.
    if (const SoldierProperty* property = host->soldierProperty.get())
        a->speed(property->Speed * property->MoveSpeedRate());
}

bool NavMove::AgentUsable() const {
    const engine::NavMeshAgent* a = agent.get();
    return a && a->enabled() && a->gameObject()->activeInHierarchy();
}

void NavMove::Move(engine::Vector3 target) {
    if (!AgentUsable()) return;
    engine::NavMeshAgent* a = agent.get();
    // An earlier Stop leaves the agent stopped, so that is lifted before the new destination is
    // set.
    a->isStopped(false);
    a->SetDestination({target.x, a->transform()->position().y, target.z});
}

void NavMove::Stop() {
    if (AgentUsable()) agent->isStopped(true);
}

void NavMove::EnableMove(bool enabled) {
    // Stop has to come first, because AgentUsable refuses a disabled agent and the stop would be
    // skipped.
    if (!enabled) Stop();
    if (engine::NavMeshAgent* a = agent.get()) a->enabled(enabled);
}

void NavMove::SetSpeed(float speed) {
    if (engine::NavMeshAgent* a = agent.get()) a->speed(speed);
}
