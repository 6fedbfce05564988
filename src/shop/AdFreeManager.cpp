/*
 * Runs the ad-free uses and the daily ad-free gift on counters in the player record, which is
 * looked up afresh by each method that needs it, so no count is cached here. Start-up reads the
 * remote limits and two tables, then listens for "NotifyBuy"; a bought product id comes back
 * through OnNotifyBuy, which books uses or grants the gift. Changes to the counters are followed
 * by an event, so that listeners can read the new values. The day's purchase count also picks the
 * step on sale, so booking a purchase moves the offer on.
 */
#include "shop/AdFreeManager.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/TextAsset.h"
#include "platform/SdkMgr.h"
#include "shop/UI_ADTicket.h"
#include "shop/UI_NewNoADPop.h"
#include "shop/UI_NoADPanel.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

// Null while the game manager or its player record does not exist; callers then count zero or do
// nothing to the record.
PlayerData* Record() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

template <class T>
void LoadTable(const char* path, T& out) {
    auto text = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(path);
    // A missing table is logged and leaves the target as it was, so a list that was empty stays
    // empty.
    if (!text) {
        Fennick::LogMgr::LogError("AdFreeManager: no table at ", path);
        return;
    }
    if (engine::JsonResult r = engine::FromJson(text->text(), out, path); !r)
        Fennick::LogMgr::LogError("AdFreeManager: ", r.error);
}

}  // namespace

void AdFreeManager::OnGetNewInstance() {
    // Absent or non-positive remote limits still allow one a day.
    const auto& game = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    _oneDayMaxAdFreeAdGiftCount = std::max(1, game ? game->oneDayMaxAdFreeAdGiftCount : 0);
    _oneDayMaxCardBuyCount = std::max(1, game ? game->oneDayMaxCardBuyCount : 0);
    LoadTable(FreeAdGiftRewardCfgPath, FreeAdGiftRewardList);
    LoadTable(AdFreeCfgPath, _adFreeCfgList);
    // The highest step in the table caps GetCurCfgLevel. With no rows loaded it stays 0 and the
    // step lookup yields null.
    _cfgMaxLevel = 0;
    for (const AdFreeCfg& row : _adFreeCfgList) _cfgMaxLevel = std::max(_cfgMaxLevel, row.Level);
    // Registered after the tables are loaded, so a purchase event finds its rows. The callback
    // captures this, which is why the handle is kept and removed in OnDestroyInstance.
    buyHandle_ = Fennick::EventManager::Instance()->RegisterEvent(
        "NotifyBuy", [this](const std::string& id) { OnNotifyBuy(id); });
}

void AdFreeManager::OnDestroyInstance() {
    Fennick::EventManager::Instance()->RemoveEvent(buyHandle_);
}

int AdFreeManager::GetCurCfgLevel() const {
    const PlayerData* record = Record();
    // The next purchase's step: with a highest level of 3, counts of 0, 1 and 2 give steps 1, 2
    // and 3, and a count of 5 still gives 3.
    return std::min(_cfgMaxLevel, (record ? record->oneDayCardBuyCount : 0) + 1);
}

const AdFreeCfg* AdFreeManager::GetAdFreeCfgByLevel(int level) const {
    auto it = std::find_if(_adFreeCfgList.begin(), _adFreeCfgList.end(),
                           [level](const AdFreeCfg& row) { return row.Level == level; });
    // The pointer refers into _adFreeCfgList, so it holds only as long as that list is not
    // reloaded or resized.
    return it == _adFreeCfgList.end() ? nullptr : &*it;
}

const AdFreeCfg* AdFreeManager::GetCurCfgLevelCfg() const {
    return GetAdFreeCfgByLevel(GetCurCfgLevel());
}

void AdFreeManager::SetIsNewModeEnabled(bool value) {
    IsNewModeEnabled = value;
    Fennick::EventManager::Instance()->DispatchEvent("NotifyFreeAdIsNewModeEnabled", value);
    Fennick::EventManager::Instance()->DispatchEvent("NotifyAdState");
}

void AdFreeManager::UseCard(const std::function<void(bool)>& cb) {
    PlayerData* record = Record();
    if (!record || record->cardAdFreeCount <= 0) {
        if (cb) cb(false);
        return;
    }
    // The count is lowered and the save requested before the event and the callback, so both see
    // the use as already spent.
    --record->cardAdFreeCount;
    GameManager::Save(true);
    Fennick::EventManager::Instance()->DispatchEvent("NotifyNewNoAD");
    if (cb) cb(true);
}

void AdFreeManager::GetNoAdCardStatus(const std::function<void(bool)>& cb) {
    const PlayerData* record = Record();
    if (cb) cb(record && record->cardAdFreeCount > 0);
}

void AdFreeManager::GetCanBuyAdCard(const std::function<void(bool)>& cb) {
    const PlayerData* record = Record();
    // The limit is the remote one and is separate from the table's last step: past that step the
    // last row goes on being offered until the limit is reached.
    if (cb) cb(record && record->oneDayCardBuyCount < _oneDayMaxCardBuyCount);
}

void AdFreeManager::GetCardAdFreeCount(const std::function<void(int)>& cb) {
    const PlayerData* record = Record();
    if (cb) cb(record ? record->cardAdFreeCount : 0);
}

bool AdFreeManager::GetCanFreeAdGift() {
    const PlayerData* record = Record();
    if (!record || !IsNewModeEnabled) return false;
    if (!Fennick::GameUtils::Instance()->CheckOpenShopping(false)) return false;
    return record->oneDayFreeAdGiftCount < _oneDayMaxAdFreeAdGiftCount;
}

int AdFreeManager::GetOneDayRemainAdTicketCount() const {
    const PlayerData* record = Record();
    // Without a record nothing counts as taken, so the whole limit is returned.
    return _oneDayMaxAdFreeAdGiftCount - (record ? record->oneDayFreeAdGiftCount : 0);
}

void AdFreeManager::ResetDaily() {
    if (PlayerData* record = Record()) {
        // Zeroing the purchase count also puts the offer back to step 1. cardAdFreeCount is left
        // alone: uses already bought carry over to the next day.
        record->oneDayFreeAdGiftCount = 0;
        record->oneDayOpenSidebarCount = 0;
        record->oneDayCardBuyCount = 0;
    }
    Fennick::EventManager::Instance()->DispatchEvent("NotifyNewNoAD");
}

void AdFreeManager::OpenNoAdPanel(const std::string& from, std::function<void(bool)> verify) {
    if (from == "ShowNewPlayerGiftPop") return;
    if (!Fennick::GameUtils::Instance()->CheckOpenShopping(false)) return;
    if (IsNewModeEnabled) {
        // The pop-up is handed over later, so the callback holds its own copy of verify.
        UIMgr::TryAsyncOpen<UI_NewNoADPop>("", [verify](UI_NewNoADPop* pop) {
            if (pop && verify) pop->SetNoADBuyVerify(verify);
        });
        return;
    }
    UIMgr::TryAsyncOpen<UI_NoADPanel>("", [verify](UI_NoADPanel* panel) {
        if (panel && verify) panel->SetNoADBuyVerify(verify);
    });
}

void AdFreeManager::OpenNoAdCard(const std::function<void(int, const std::string&)>& cb) {
    // With no row for the current step nothing is booked and cb is not called.
    if (const AdFreeCfg* row = GetCurCfgLevelCfg()) BookNoAdCard(*row, cb);
}

void AdFreeManager::BookNoAdCard(const AdFreeCfg& row,
                                 const std::function<void(int, const std::string&)>& cb) {
    PlayerData* record = Record();
    if (!record) return;
    // Adds the uses of the row passed in, which need not be the current step's. The purchase count
    // rises by one whatever the row, so a row with 5 uses takes the player from 2 uses to 7 and
    // the day's count from 0 to 1.
    record->cardAdFreeCount += row.AdFreeCount;
    record->oneDayCardBuyCount += 1;
    record->SetDirty();
    if (cb) cb(0, "");
    Fennick::EventManager::Instance()->DispatchEvent("NotifyNewNoAD");
}

void AdFreeManager::OpenFreeAdGift(const std::function<void()>& cb) {
    PlayerData* record = Record();
    if (!record) return;
    const int limit = UI_ADTicket::TicketLimit();
    Fennick::LogMgr::LogNormal("AddTicket:" + std::to_string(record->adTicketCount) + "   " +
                               std::to_string(limit) +
                               " canAddTicket:" + (GetCanFreeAdGift() ? "True" : "False"));
    RewardH::GainMulti(FreeAdGiftRewardList, FreeAdGiftProductId);
    // The pop-up gets its own copy, since it may open after this method has returned.
    const std::vector<RewardConfig> list = FreeAdGiftRewardList;
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::Common, nullptr);
    });
    // Counted before "NotifyFreeAdGift" goes out, so listeners that ask GetCanFreeAdGift see
    // today's gift as taken.
    record->oneDayFreeAdGiftCount += 1;
    record->SetDirty();
    Fennick::EventManager::Instance()->DispatchEvent("NotifyFreeAdGift");
    if (cb) cb();
}

void AdFreeManager::OnNotifyBuy(const std::string& productId) {
    // A paid order is booked by its own product's step, so an order that completes after a later
    // step went on sale (or after the daily reset) keeps its uses.
    const AdFreeCfg* row = GetCurCfgLevelCfg();
    // The current step's row wins when several steps share a product id; otherwise the first row
    // with that id is used. An id that is in no row books nothing.
    if (!row || row->ProductID != productId) {
        auto it = std::find_if(_adFreeCfgList.begin(), _adFreeCfgList.end(),
                               [&](const AdFreeCfg& r) { return r.ProductID == productId; });
        row = it == _adFreeCfgList.end() ? nullptr : &*it;
    }
    if (row) BookNoAdCard(*row, nullptr);
    if (productId == FreeAdGiftProductId) OpenFreeAdGift(nullptr);
}
