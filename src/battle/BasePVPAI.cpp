/*
 * Answers the enemy commander's questions about the player's units, asking as the AI camp so that
 * hostile means the player.
 */
#include "battle/BasePVPAI.h"

#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "engine/core/Transform.h"

engine::Vector3 BasePVPAI::AimPoint(SoldierGroupType group) {
    const engine::Vector3 point = BattleHelper::NearPCAveragePnint(BattleCamp::AI, group, false);
    // INVALID_POINT is recognised within a tolerance: a squared distance under 1e-10 is under
    // 0.00001 units.
    if ((point - BattleHelper::INVALID_POINT).sqrMagnitude() >= 1e-10f) return point;
    if (BaseSoldier* hero = BattleManager::Instance()->GetHeroSoldierInScene(BattleCamp::PC))
        return hero->transform()->position();
    return point;
}

bool BasePVPAI::PlayerHas(SoldierGroupType group) {
    return BattleManager::Instance()->ContainHostilitySoldierGroup(BattleCamp::AI, group, false);
}
