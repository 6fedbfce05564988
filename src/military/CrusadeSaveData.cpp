/*
 * Holds the record's own changes: keeping a reward and seeding the shop and treasure states, each
 * ending in CrusadeManager::Save so the change reaches the writer.
 */
#include "military/CrusadeSaveData.h"

#include "cards/CardData.h"
#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "military/CrusadeManager.h"

SAVE_JSON_DATA_IMPL(CrusadeSaveData)

void CrusadeSaveData::GainReward(const std::string& giftID, bool isAdReward, double coe) {
    if (curGifts.size() >= kMaxGifts) {
        Fennick::LogMgr::LogError("每日远征奖励上限");
        return;
    }
    curGifts.push_back({giftID, coe, isAdReward});
    CrusadeManager::Save();
}

void CrusadeSaveData::InitTreasureState(int level, int state) {
    // An existing state survives, so a claimed treasure stays 1 when the level is seeded again.
    treasureState.try_emplace(std::to_string(level), state);
    CrusadeManager::Save();
}

void CrusadeSaveData::InitShopItemState(
    const engine::OrderedMap<std::string, ExpeditionShopConfig>& shopConfig) {
    for (const auto& [id, row] : shopConfig) shopItemState.try_emplace(id, false);
    std::shared_ptr<CardData> cards = CardData::Current();
    // Missing card data counts as lacking the giant.
    if (!cards || !cards->giantStar.contains("46")) shopItemState["5"] = false;
    CrusadeManager::Save();
}
