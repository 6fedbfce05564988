/*
 * Moves an enemy along moveDirection every frame while a coroutine picks a new direction now and
 * then. Wander also passes the facing to EDEntityLevel, which turns the creature gradually, so it
 * can already move one way while still turning.
 */
#include "minigames/zizuzevur/EDEntityEnemy.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/zizuzevur/EDConst.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDUtil.h"

void EDEntityEnemy::SetDisable(bool flag) {
    // The old coroutine is stopped first; a second call with true would otherwise leave two of
    // them changing the direction.
    StopAllCoroutines();
    enabled(flag);
    if (flag && gameObject()->activeInHierarchy()) StartCoroutine(Wander());
}

engine::Routine EDEntityEnemy::Wander() {
    while (true) {
        const float degrees = engine::Random::Range(0.0f, 360.0f);
        const float radians = degrees * 3.14159265f / 180.0f;
        moveDirection = {std::cos(radians), std::sin(radians)};
        if (auto* self = GetComponent<EDEntityLevel>())
            self->EntityAngle(EDEntityLevel::FacingOf(moveDirection));
        const float wait =
            EDConst::ENEMY_MOVE_MIN_TIME +
            (EDConst::ENEMY_MOVE_MAX_TIME - EDConst::ENEMY_MOVE_MIN_TIME) * engine::Random::value();
        co_yield engine::WaitForSeconds(wait);
    }
}

void EDEntityEnemy::Update() {
    auto* self = GetComponent<EDEntityLevel>();
    const int level = self ? self->level : 1;
    // At entity scale 1 this is 8 * 0.5 = 4 units per second, and it grows with the creature's own
    // level.
    const float speed = engine::Time::deltaTime() * EDConst::SPEED_ENTITY_INITIAL *
                        EDConst::SPEED_SCALE_ENEMY * EDUtil::Instance()->GetEntityScaleByLevel(level);
    const engine::Vector3 at = transform()->position();
    transform()->position({at.x + moveDirection.x * speed, at.y + moveDirection.y * speed, at.z});
}
