/*
 * Lets the enemy use the skill of each of its unit types at most once, in random order. After a
 * start delay BeginDecide fills two lists with the types and their groups; Update counts down to
 * each decision, and DoDecision draws an entry, removes it and aims the skill by group.
 */
#include "battle/NormalPVPAI.h"

#include "battle/BattleManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"

void NormalPVPAI::InitAI() {
    // No decisions are granted until BeginDecide sets the real count.
    DecisionCount = 0;
    engine::Ref<NormalPVPAI> self(this);
    TimerManager::Instance()->ApplyTimer(startDecideDelay, [self] {
        if (NormalPVPAI* ai = self.get()) ai->BeginDecide();
    });
}

void NormalPVPAI::BeginDecide() {
    BattleManager* mgr = BattleManager::Instance();
    if (mgr->CurBattleMode == BattleMode::NOT_IN_BATTLE || !mgr->InBattle()) return;
    // One decision per enemy unit type, matching the number of entries added below.
    DecisionCount = static_cast<int>(mgr->aiBattleSoldierTypes.size());
    curDecideTime = engine::Random::Range(minDecideTime, maxDecideTime);
    for (const auto& [group, type] : mgr->aiBattleSoldierTypes) {
        // The two lists run in parallel: an index names the same unit in both, so they must be
        // filled and erased together.
        usedSoldierTypes.push_back(type);
        usedSoldierGroupTypes.push_back(group);
    }
}

void NormalPVPAI::Update() {
    if (!BattleManager::Instance()->InBattle() || !CanDoDecision()) return;
    decisionTimer += engine::Time::deltaTime();
    if (decisionTimer < curDecideTime) return;
    decisionTimer = 0;
    DoDecision();
}

void NormalPVPAI::DoDecision() {
    BasePVPAI::DoDecision();
    if (usedSoldierTypes.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(usedSoldierTypes.size()));
    const SoldierType type = usedSoldierTypes[index];
    const SoldierGroupType group = usedSoldierGroupTypes[index];
    // Removed before the sea check, so cavalry drawn at sea is used up without firing a skill.
    usedSoldierTypes.erase(usedSoldierTypes.begin() + index);
    usedSoldierGroupTypes.erase(usedSoldierGroupTypes.begin() + index);
    BattleManager* mgr = BattleManager::Instance();
    if (group == SoldierGroupType::Mount && mgr->inSea) return;
    skill_pos = AimPoint(GetHitGroup(group));
    mgr->AIUseSkill(type, skill_pos);
    Fennick::LogMgr::Log(
        "Do Decision type = " + EnumExtension::GetName(type) + ", target pos = " +
        engine::NetFormat::Format("({0:F1}, {1:F1}, {2:F1})", skill_pos.x, skill_pos.y, skill_pos.z));
}

// Remote and Mount search DecideLevel from the front, Near and Machine from the back. Were the
// order Machine, Remote, Mount, Near and the player had Remote and Near alive, a Mount skill would
// go to Remote and a Machine skill to Near.
SoldierGroupType NormalPVPAI::GetHitGroup(SoldierGroupType group) const {
    if (group == SoldierGroupType::Remote || group == SoldierGroupType::Mount) {
        for (SoldierGroupType g : DecideLevel)
            if (PlayerHas(g)) return g;
    } else if (group == SoldierGroupType::Near || group == SoldierGroupType::Machine) {
        for (auto it = DecideLevel.rbegin(); it != DecideLevel.rend(); ++it)
            if (PlayerHas(*it)) return *it;
    }
    // Also reached when the player has no living soldier in any listed group.
    return SoldierGroupType::Near;
}
