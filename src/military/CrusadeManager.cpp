#include "military/CrusadeManager.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"

void CrusadeManager::onGetInstance() {
    if (!crusadeSave) crusadeSave = SaveDataMgr::Instance()->LoadPlayerData<CrusadeSaveData>();
    if (crusadeSave) cur_CursadeLevelData = crusadeSave->crusadeLevelData;
}

bool CrusadeManager::EnterCrusade() {
    if (!crusadeSave || !cur_CursadeLevelData) {
        Fennick::LogMgr::LogError("EnterCrusade: no level to fight");
        return false;
    }
    curBattleEnemy = cur_CursadeLevelData->battleEnemy;
    const std::string scene = crusadeSave->ecoph >= 7 ? "ocean" : "grass";
    BattleManager::Instance()->EnterCrusade(scene, *cur_CursadeLevelData, crusadeSave->aveSoldierLv,
                                            BigNumber(crusadeSave->avePropRate));
    return true;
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
