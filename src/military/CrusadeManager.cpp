#include "military/CrusadeManager.h"

#include "core/SaveDataMgr.h"

void CrusadeManager::onGetInstance() {
    if (!crusadeSave) crusadeSave = SaveDataMgr::Instance()->LoadPlayerData<CrusadeSaveData>();
}

void CrusadeManager::Save() {
    if (!crusadeSave) return;
    SaveDataMgr::Instance()->SavePlayerData(SaveDataMgr::RootDataPath + SaveDataMgr::SAVEPATH, *crusadeSave,
                                            "");
}
