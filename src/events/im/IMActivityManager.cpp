#include "events/im/IMActivityManager.h"

#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "events/im/IMActivityData.h"

namespace {

IMActivityData* HeldIMRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->IMActivityData.get() : nullptr;
}

}  // namespace

void IMActivityManager::AddKey(int count) {
    IMActivityData* record = HeldIMRecord();
    if (!record) return;
    record->keyCount += count;
    SaveDataMgr::Instance()->SavePlayerData(*record);
}

void IMActivityManager::AddExpPoint(int points) {
    IMActivityData* record = HeldIMRecord();
    if (!record) return;
    record->expPoint += points;
    SaveDataMgr::Instance()->SavePlayerData(*record);
}

void IMActivityManager::RecorderDailyBuyGift(const std::string& giftId) {
    IMActivityData* record = HeldIMRecord();
    if (!record) return;
    ++record->giftDailyBuyCountDict[giftId];
    SaveDataMgr::Instance()->SavePlayerData(*record);
}
