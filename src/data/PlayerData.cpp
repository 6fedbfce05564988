#include "data/PlayerData.h"

#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(PlayerData)

void PlayerData::doBeforeSave() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->CacheIntensifies && !gm->CacheIntensifies->empty()) {
        CacheIntensifiesConfig.clear();
        for (const auto& [id, entry] : *gm->CacheIntensifies)
            CacheIntensifiesConfig.push_back(entry->ToJson());
    }
}
