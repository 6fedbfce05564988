/*
 * Holds one record per soldier kind, 1 to 3, built for the player's age, beside a separate map of
 * troop counts and caps. InitSoldiers fills the records and empties the map; until it runs,
 * lookups give null and the random pick falls back to 1. The counter methods change the map and
 * dispatch CheckGearFull, and IsSoldierFull reads the same map. AddNum, SubNum, AddMaxNum,
 * SubMaxNum and IsFull only log and leave the map alone.
 */
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/Random.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

CogmarchSoldierData::CogmarchSoldierData(int soldierId_, int age_, int level_)
    : age(age_), level(level_), soldierId(soldierId_) {
    soldierCfg = DataMgr::Instance()->GetSoldierCfgById(soldierId);
    soldierLevelCfg = CogmarchDataManager::Instance()->GetSoldierAgeLevelConfig(age, level);
}

void CogmarchSoldierManager::InitSoldiers() {
    soldiers.clear();
    // Calling emplace on an optional that already holds a map replaces it, so the counts and caps
    // of an earlier run go with the old records.
    soldierStatisticsMap.emplace();
    const int age = PlayerMgr::Instance()->UserData().ageNum;
    for (int kind = 1; kind <= 3; ++kind)
        soldiers.push_back(std::make_shared<CogmarchSoldierData>(kind, age, 1));
}

std::shared_ptr<CogmarchSoldierData> CogmarchSoldierManager::GetSoldierData(int soldierId) const {
    auto it = std::find_if(
        soldiers.begin(), soldiers.end(),
        [&](const std::shared_ptr<CogmarchSoldierData>& s) { return s->soldierId == soldierId; });
    return it == soldiers.end() ? nullptr : *it;
}

int CogmarchSoldierManager::RandomUsefulSoldier() const {
    std::vector<int> useful;
    for (const auto& s : soldiers)
        if (s->isUseful) useful.push_back(s->soldierId);
    if (useful.empty()) return 1;
    return useful[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(useful.size())))];
}

void CogmarchSoldierManager::AddSoldierNum(int soldierId) {
    if (!soldierStatisticsMap) soldierStatisticsMap.emplace();
    // try_emplace leaves an existing entry untouched. The first soldier of a kind makes {20, 1},
    // the second turns it into {20, 2}.
    auto [it, added] = soldierStatisticsMap->try_emplace(soldierId, SoldierStatistics{20, 1});
    if (!added) ++it->second.curNum;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::CheckGearFull);
}

void CogmarchSoldierManager::SubtractSoldierNum(int soldierId) {
    if (!soldierStatisticsMap) return;
    auto it = soldierStatisticsMap->find(soldierId);
    if (it == soldierStatisticsMap->end()) return;
    // The count stops at 0, yet a call at 0 still dispatches; an unknown kind has returned before
    // this.
    it->second.curNum = std::max(it->second.curNum - 1, 0);
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::CheckGearFull);
}

void CogmarchSoldierManager::AddMaxSoldierNum(int soldierId, int amount) {
    if (!soldierStatisticsMap) soldierStatisticsMap.emplace();
    // The cap of 20 applies only when AddSoldierNum made the entry. Adding 5 to a new kind gives
    // {5, 0}, adding 5 to {20, 1} gives {25, 1}.
    auto [it, added] = soldierStatisticsMap->try_emplace(soldierId, SoldierStatistics{amount, 0});
    if (!added) it->second.max += amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::CheckGearFull);
}

void CogmarchSoldierManager::SubtractMaxSoldierNum(int soldierId, int amount) {
    if (!soldierStatisticsMap) return;
    auto it = soldierStatisticsMap->find(soldierId);
    if (it == soldierStatisticsMap->end()) return;
    // Lowering the cap leaves curNum as it is: {20, 6} less 15 becomes {5, 6}, which counts as
    // full.
    it->second.max = std::max(it->second.max - amount, 0);
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::CheckGearFull);
}

bool CogmarchSoldierManager::IsSoldierFull(int soldierId) const {
    if (!soldierStatisticsMap) return false;
    auto it = soldierStatisticsMap->find(soldierId);
    // A kind without an entry is not full, while an entry with cap 0 is full even with no
    // soldiers, since 0 >= 0.
    return it != soldierStatisticsMap->end() && it->second.curNum >= it->second.max;
}

void CogmarchSoldierManager::AddNum(int soldType) const {
    Fennick::LogMgr::LogNormal("添加士兵 soldType" + std::to_string(soldType));
}

void CogmarchSoldierManager::SubNum(int cfgSoldType) const {
    Fennick::LogMgr::LogNormal("减少士兵 soldType" + std::to_string(cfgSoldType));
}

void CogmarchSoldierManager::AddMaxNum(int, int soldierMaxNum) const {
    Fennick::LogMgr::LogNormal("添加最大士兵数量 soldType" + std::to_string(soldierMaxNum));
}

void CogmarchSoldierManager::SubMaxNum(int, int soldierMaxNum) const {
    Fennick::LogMgr::LogNormal("减少最大士兵数量 SubMaxNum" + std::to_string(soldierMaxNum));
}

bool CogmarchSoldierManager::IsFull(int) const {
    Fennick::LogMgr::LogNormal("士兵是否满");
    return false;
}

}  // namespace MiniGame::Cogmarch
