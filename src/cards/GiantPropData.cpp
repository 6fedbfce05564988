/*
 * Looks the record up afresh on each call and caches nothing, so one the game root comes to hold
 * later is used from then on.
 */
#include "cards/GiantPropData.h"

#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(GiantPropData)

std::shared_ptr<GiantPropData> GiantPropData::Current() {
    if (GameManager* root = GameManager::Instance())
        if (std::shared_ptr<GiantPropData> held = root->GetGiantPropData()) return held;
    return SaveDataMgr::Instance()->LoadPlayerData<GiantPropData>();
}
