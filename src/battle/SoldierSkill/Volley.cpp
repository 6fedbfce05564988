#include "battle/SoldierSkill/Volley.h"

#include "battle/BaseSoldier.h"
#include "engine/base/Random.h"

namespace SoldierSkill {

void Volley::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    BaseSkill::onUseSkill(soldier, targetPos);
    // Drawn in this order: x, z, then the share of the radius.
    const float dx = engine::Random::Range(-1.0f, 1.0f);
    const float dz = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vector3 d = engine::Vector3(dx, 0, dz).normalized();
    const float r = SkillParam(soldier, 0, 0) * engine::Random::Range(0.0f, 1.0f);
    shootPos = targetPos + d * r;
    if (soldier) soldier->SwitchState(soldier->StateKey("VolleyState"));
}

}  // namespace SoldierSkill
