#include "battle/SoldierSkill/Volley.h"

#include "battle/BaseSoldier.h"
#include "engine/base/Random.h"

namespace SoldierSkill {

void Volley::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    BaseSkill::onUseSkill(soldier, targetPos);
    float r = SkillParam(soldier, 0, 0) * engine::Random::value();
    float dx = engine::Random::Range(-1.0f, 1.0f);
    float dz = engine::Random::Range(-1.0f, 1.0f);
    engine::Vector3 d = engine::Vector3(dx, 0, dz).normalized();
    shootPos = targetPos + d * r;
    if (soldier) soldier->SwitchState(soldier->GetAIName() + "+VolleyState");
}

}  // namespace SoldierSkill
