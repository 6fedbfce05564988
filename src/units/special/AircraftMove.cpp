/*
 * Steers a flier one physics step at a time: Move stores the point, and FixedUpdate turns toward
 * it within the step's limit, then advances along the new heading.
 */
#include "units/special/AircraftMove.h"

#include <cmath>

#include "battle/BaseSoldier.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

// A point given while movement is disabled is dropped, not queued; the earlier one stays.
void AircraftMove::Move(engine::Vector3 target) {
    if (!canMove) return;
    targetPos = target;
    isMoving = true;
}

void AircraftMove::FixedUpdate() {
    if (!hostSoldier) return;
    if (const SoldierProperty* stats = hostSoldier->soldierProperty.get())
        speed = stats->Speed * stats->MoveSpeedRate();
    if (!canMove || !isMoving) return;
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    engine::Vector3 position = t->position();
    // The last step toward the point still flies.
    if ((targetPos - position).sqrMagnitude() <= kArrival2) isMoving = false;
    const engine::Vector3 dir(targetPos.x - position.x, 0, targetPos.z - position.z);
    const engine::Vector3 forward = t->forward();
    // Angle gives only the size of the turn; the sign of the cross product adds the side. At 180
    // degrees a second and a 0.02 s step, the limit is 3.6 degrees; a smaller turn is made in
    // full.
    float a = engine::Vector3::Angle(dir, forward);
    if (engine::Vector3::Cross(dir, forward).y < 0) a = -a;
    const float step = AngleSpeed * dt;
    engine::Vector3 next = dir;
    if (std::fabs(a) > step)
        next =
            engine::Quaternion::AngleAxis(step, a > 0 ? engine::Vector3(0, -1, 0) : engine::Vector3::up()) *
            forward;
    next.y = 0;
    // A point straight above or below gives no heading: keep the old one.
    if (next.sqrMagnitude() > 1e-12f) t->rotation(engine::Quaternion::LookRotation(next));
    engine::Vector3 ahead = t->forward();
    ahead.y = 0;
    position += ahead * (dt * speed);
    t->position(position);
}
