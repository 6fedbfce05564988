#include "military/CrusadeManager.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/SoldierGroup.h"
#include "core/SaveDataMgr.h"

void CrusadeManager::onGetInstance() {
    if (!crusadeSave) crusadeSave = SaveDataMgr::Instance()->LoadPlayerData<CrusadeSaveData>();
}

void CrusadeManager::Save() {
    if (!crusadeSave) return;
    SaveDataMgr::Instance()->SavePlayerData(SaveDataMgr::RootDataPath + SaveDataMgr::SAVEPATH, *crusadeSave,
                                            "");
}

void CrusadeManager::RealReduceSoldiers() {
    if (crusadeSave)
        for (const auto& [group, count] : bookedLosses)
            for (CrusadeUseSoldier& used : crusadeSave->useSoldiers)
                if (used.groupType == static_cast<int>(group))
                    used.soldierCount = std::max(0, used.soldierCount - count);
    bookedLosses.clear();
    Save();
}

void CrusadeManager::NextCrusadeLevel() {
    if (!crusadeSave) return;
    crusadeSave->crusadeLevelIndex += 1;
    Save();
}

void CrusadeManager::SyncCursadeLevel(const std::string& battleEnemy, SoldierGroup* enemyGroup) {
    syncedLevelEnemy = battleEnemy;
    syncedSurvivors = 0;
    if (enemyGroup)
        for (BaseSoldier* s : enemyGroup->GetComponentsInChildren<BaseSoldier>())
            if (!s->isDead()) ++syncedSurvivors;
}
