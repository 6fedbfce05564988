// The mover of flying units: on each physics step it turns toward its point by at most
// AngleSpeed degrees a second and flies level along its forward axis at the host's Speed ×
// MoveSpeedRate, so a flier's height never changes through it.
#pragma once

#include "battle/ISoldierMove.h"
#include "engine/core/MonoBehaviour.h"

class BaseSoldier;

class AircraftMove : public engine::MonoBehaviour, public ISoldierMove {
public:
    static constexpr const char* kTypeName = "AircraftMove";
    static constexpr float kArrival2 = 0.01f;  ///< squared 3D distance that counts as there

    BaseSoldier* hostSoldier = nullptr;
    bool canMove = true;
    float speed = 0;            ///< rewritten every physics step while a host is set
    float AngleSpeed = 180;     ///< degrees a second; states write it
    float rawAngleSpeed = 180;  ///< the template's, taken at creation
    bool isMoving = false;
    engine::Vector3 targetPos;

    void Awake() override { rawAngleSpeed = AngleSpeed; }
    void InitMove(BaseSoldier* soldier) override { hostSoldier = soldier; }
    void Move(engine::Vector3 target) override;
    void Stop() override { isMoving = false; }
    // Keeps the point, so the flight resumes toward it when enabled again.
    void EnableMove(bool enabled) override { canMove = enabled; }
    void SetSpeed(float s) override { speed = s; }
    void SetAngleSpeed(float angleSpeed) { AngleSpeed = angleSpeed; }
    void ResetAngleSpeed() { AngleSpeed = rawAngleSpeed; }

    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(AircraftMove, engine::MonoBehaviour, canMove, AngleSpeed)
};
