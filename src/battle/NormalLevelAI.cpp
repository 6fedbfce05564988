/*
 * Commands the enemy cavalry skill on a repeating timer. InitAI picks the unit type and its config
 * and schedules BeginDecide, which opens the decisions; Update then counts battle time and calls
 * DoDecision whenever the current wait has run out.
 */
#include "battle/NormalLevelAI.h"

#include <optional>

#include "battle/BattleManager.h"
#include "battle/SkillConfig.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"

namespace {

// The enemy's unit type of the Mount group; none without cavalry.
std::optional<SoldierType> NormalLevelAIMountType() {
    const auto& types = BattleManager::Instance()->aiBattleSoldierTypes;
    auto it = types.find(SoldierGroupType::Mount);
    if (it == types.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void NormalLevelAI::InitAI() {
    const std::optional<SoldierType> mount = NormalLevelAIMountType();
    // Without cavalry no timer is started, so BeginDecide is never scheduled from here.
    if (!mount) return;
    useSkillSoldier = *mount;
    ConfigManager* configs = ConfigManager::Instance();
    config =
        configs && configs->skillConfig ? configs->skillConfig->GetSkillConfig(useSkillSoldier) : nullptr;
    // A missing config falls back to the default values of SoldierSkillConfig.
    const float initCD = config ? config->initCD : SoldierSkillConfig{}.initCD;
    // The timer can fire after this component is gone, so the callback goes through a Ref and
    // checks it.
    engine::Ref<NormalLevelAI> self(this);
    TimerManager::Instance()->ApplyTimer(initCD, [self] {
        if (NormalLevelAI* ai = self.get()) ai->BeginDecide();
    });
}

void NormalLevelAI::BeginDecide() {
    BattleManager* mgr = BattleManager::Instance();
    // Conditions are checked again because the battle may have ended or changed during the delay.
    if (mgr->CurBattleMode == BattleMode::NOT_IN_BATTLE || !mgr->InBattle() || mgr->inSea) return;
    if (!NormalLevelAIMountType()) return;
    DecisionCount = kNoLimit;
    curDecideTime = engine::Random::Range(minDecideTime, maxDecideTime);
}

void NormalLevelAI::Update() {
    if (!BattleManager::Instance()->InBattle() || !CanDoDecision()) return;
    decisionTimer += engine::Time::deltaTime();
    if (decisionTimer < curDecideTime) return;
    decisionTimer = 0;
    const float skillCD = config ? config->skillCD : SoldierSkillConfig{}.skillCD;
    // The wait covers the skill's own cool-down: a skillCD of 10 and a draw of 4 give 14 seconds
    // until the next use.
    curDecideTime = skillCD + engine::Random::Range(minDecideTime, maxDecideTime);
    DoDecision();
}

void NormalLevelAI::DoDecision() {
    BasePVPAI::DoDecision();
    BattleManager::Instance()->AIUseSkill(useSkillSoldier, AimPoint(GetHitGroup()));
}

// With the default order, a player with living Remote and Near soldiers is hit at Remote.
SoldierGroupType NormalLevelAI::GetHitGroup() const {
    for (SoldierGroupType group : DecideLevel)
        if (PlayerHas(group)) return group;
    return SoldierGroupType::Near;
}
