/*
 * Finds level entries in the Goblins record, clears its daily gift counters and builds the record
 * a new player starts with. The starting record depends on the Tindel card table being loadable.
 */
#include "events/goblins/GoblinsSaveData.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "data/GoblinsCard.h"
#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(GoblinsSaveData)

GLevelSave* GoblinsSaveData::FindLevelSave(const std::string& levelName) {
    // The result points into the vector, so adding or removing levels can invalidate it; don't
    // keep it across such changes.
    for (GLevelSave& level : gLevels)
        if (level.levelName == levelName) return &level;
    return nullptr;
}

void GoblinsSaveData::ResetDaily() {
    giftBuyTimeDict.clear();
    SetDirty();
}

std::shared_ptr<SaveJsonData> GoblinsSaveData::GetDefault() const {
    auto d = std::make_shared<GoblinsSaveData>();
    auto cards = AssetsLoaderMgr::Instance()->LoadAssetFromResources<GoblinsCard>(GoblinsCard::AssetPath);
    if (!cards || cards->gCard_id.empty()) {
        // A missing or empty table still yields a usable record, with tindelList empty.
        Fennick::LogMgr::LogError(std::string("GoblinsSaveData: no Tindel card in ") +
                                  GoblinsCard::AssetPath + "; the new record starts without one");
        return d;
    }
    TindelSave& first = d->tindelList.emplace_back();
    first.id = cards->gCard_id.front();
    first.level = 1;
    return d;
}
