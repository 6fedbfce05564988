#include "military/CrusadeSaveData.h"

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
    CrusadeManager::Instance()->Save();
}

void CrusadeSaveData::InitTreasureState(int level, int state) {
    treasureState.try_emplace(std::to_string(level), state);
    CrusadeManager::Instance()->Save();
}
