/*
 * Answers the pass screens' questions from the manager's tables and the saved record, without
 * changing either. LevelRewardCanClaim is the single test for one reward, and
 * HaveCanClaimLevelReward runs it over the reward table until one passes.
 */
#include "events/passes/BattlePassHelper.h"

#include <string>

#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"

std::string BattlePassHelper::DiamondCostText(int cost) {
    return cost < 0 ? std::string() : std::to_string(cost);
}

int BattlePassHelper::GetNeedPoint(int level) {
    const BattlePassMgr* mgr = BattlePassMgr::Instance();
    // The level must be below the row count and also be a key: with 30 rows, level 30 gives -1
    // whatever the keys are.
    if (!mgr->upgradeCondMap || level < 0 || static_cast<int>(mgr->upgradeCondMap->size()) <= level)
        return -1;
    auto it = mgr->upgradeCondMap->find(level);
    return it == mgr->upgradeCondMap->end() ? -1 : it->second;
}

bool BattlePassHelper::LevelRewardCanClaim(int curLevel, BattlePassType type) {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    if (!record) return false;
    if (type == BattlePassType::Gold && !record->isGold) return false;
    if (type != BattlePassType::Free && type != BattlePassType::Gold) return false;
    if (record->level < curLevel) return false;
    auto track = record->levelRewardMap.find(std::to_string(static_cast<int>(type)));
    // A track or level without a claim entry counts as unclaimed, so a reached level is then
    // claimable.
    if (track == record->levelRewardMap.end()) return true;
    auto flag = track->second.find(std::to_string(curLevel));
    return flag == track->second.end() || !flag->second;
}

bool BattlePassHelper::HaveCanClaimLevelReward() {
    const BattlePassMgr* mgr = BattlePassMgr::Instance();
    if (!mgr->rewardMap) return false;
    // The table's track number is cast unchecked; LevelRewardCanClaim turns down values other than
    // Free and Gold.
    for (const auto& [level, tracks] : *mgr->rewardMap)
        for (const auto& [track, reward] : tracks)
            if (LevelRewardCanClaim(level, static_cast<BattlePassType>(track))) return true;
    return false;
}

bool BattlePassHelper::HaveCanClaimMissionReward() {
    for (const auto& [id, row] : BattlePassMgr::Instance()->missionMap)
        if (row.GetState() == 0) return true;
    return false;
}

// Claims nothing, only reports whether no claim is left open. Levels not yet reached count as open
// too, since the record's level is not consulted; the gold track matters only once gold is owned.
bool BattlePassHelper::ClaimAllReward() {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    if (!record) return false;
    auto allClaimed = [&record](const char* track) {
        auto it = record->levelRewardMap.find(track);
        // A missing track passes as fully claimed here, the opposite of LevelRewardCanClaim.
        if (it == record->levelRewardMap.end()) return true;
        for (const auto& [level, claimed] : it->second)
            if (!claimed) return false;
        return true;
    };
    return allClaimed("1") && (!record->isGold || allClaimed("2"));
}
