#include "battle/BaseSkill.h"

#include "battle/BaseSoldier.h"

void BaseSkill::onUseSkill(BaseSoldier* soldier, engine::Vector3 /*targetPos*/) {
    hostSoldier = soldier;
}
