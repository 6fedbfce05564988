/*
 * Picks the military record the callers read and change, preferring the game root's so that they
 * work on the object it holds.
 */
#include "military/MilitaryData.h"

#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(MilitaryData)

std::shared_ptr<MilitaryData> MilitaryData::Current() {
    if (GameManager* root = GameManager::Instance())
        if (std::shared_ptr<MilitaryData> held = root->getMilitaryData()) return held;
    return SaveDataMgr::Instance()->LoadPlayerData<MilitaryData>();
}
