// The ground mover: the soldier's navigation agent, turning and accelerating at once, at the
// soldier's Speed × MoveSpeedRate, rewritten every frame (so SetSpeed lasts one frame).
#pragma once

#include "battle/ISoldierMove.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshAgent.h"

class BaseSoldier;

class NavMove : public engine::MonoBehaviour, public ISoldierMove {
public:
    static constexpr float kAngularSpeed = 1080;  ///< degrees a second

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<BaseSoldier> soldier;

    // Takes the agent on this object and sets its turning and acceleration.
    void InitMove(BaseSoldier* soldier) override;
    // Only with an enabled agent on an active object: walks to the target at the agent's height.
    void Move(engine::Vector3 target) override;
    void Stop() override;
    // Disabling stops first.
    void EnableMove(bool enabled) override;
    void SetSpeed(float speed) override;

    void Update() override;

    ENGINE_COMPONENT(NavMove, engine::MonoBehaviour)

private:
    bool AgentUsable() const;
};
