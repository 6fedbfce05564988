/*
 * Loads the table of paid offers, remembers which features the player chose to pay for, and brings
 * order results back to the callbacks waiting on them. OnPurchaseClick parks its callback through
 * SetCb under the product id and hands the order to Purchaser; a NotifyBuy or NotifyBuyFailed
 * event with the same id then makes RunCb fire it. The offer table has to be loaded before that,
 * because it is searched both when ordering and when a result comes in.
 */
#include "shop/MicroPaymentManager.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/TextAsset.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/PlatformManager.h"
#include "shop/Purchaser.h"

namespace Shop {

void MicroPaymentManager::OnGetNewInstance() {
    // Written to the field directly, so onEnabledChangeEvent does not fire for the starting value.
    _enabled = Fennick::PlatformManager::currentPlatformId == "dy" &&
               Fennick::GameUtils::Instance()->CheckOpenShopping(false);
    Fennick::EventManager* bus = Fennick::EventManager::Instance();
    buyHandle_ = bus->RegisterEvent("NotifyBuy", [this](const std::string& id) { OnNotifyBuy(id); });
    failedHandle_ =
        bus->RegisterEvent("NotifyBuyFailed", [this](const std::string& id) { OnNotifyBuyFailed(id); });
}

void MicroPaymentManager::OnDestroyInstance() {
    Fennick::EventManager* bus = Fennick::EventManager::Instance();
    // Both handlers capture a bare this, so they must be off the bus before the instance goes
    // away.
    bus->RemoveEvent(buyHandle_);
    bus->RemoveEvent(failedHandle_);
}

void MicroPaymentManager::enabled(bool value) {
    _enabled = value;
    if (onEnabledChangeEvent) onEnabledChangeEvent(value);
}

void MicroPaymentManager::OnEnterMain(const std::function<void(bool)>& cb) {
    Fennick::LogMgr::LogNormal("MicroPaymentManager OnEnterMain");
    // Cleared before the load, so lookups find no offer until the file arrives. If loading or
    // parsing fails the list stays empty and cb is not called.
    _cfgList.clear();
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
        CfgAddress, [cb](std::shared_ptr<engine::TextAsset> text) {
            if (!text) {
                Fennick::LogMgr::LogError("MicroPaymentManager: no offers at ", CfgAddress);
                return;
            }
            std::vector<MicroPaymentCfg> list;
            if (engine::JsonResult r = engine::FromJson(text->text(), list, CfgAddress); !r) {
                Fennick::LogMgr::LogError("MicroPaymentManager: ", r.error);
                return;
            }
            Instance()->_cfgList = std::move(list);
            if (cb) cb(true);
        });
}

std::optional<MicroPaymentCfg> MicroPaymentManager::GetCfgById(MicroPaymentId id) const {
    auto it =
        std::find_if(_cfgList.begin(), _cfgList.end(), [id](const MicroPaymentCfg& c) { return c.Id == id; });
    if (it == _cfgList.end()) return std::nullopt;
    return *it;
}

std::optional<MicroPaymentCfg> MicroPaymentManager::GetCfgByIdProductID(const std::string& productId) const {
    auto it = std::find_if(_cfgList.begin(), _cfgList.end(),
                           [&](const MicroPaymentCfg& c) { return c.ProductID == productId; });
    if (it == _cfgList.end()) return std::nullopt;
    return *it;
}

bool MicroPaymentManager::GetHasProductId(const std::string& productId) const {
    return GetCfgByIdProductID(productId).has_value();
}

std::optional<MicroPaymentId> MicroPaymentManager::GetPayTypeType(const std::string& productId) const {
    const auto cfg = GetCfgByIdProductID(productId);
    if (!cfg) return std::nullopt;
    return cfg->Id;
}

bool MicroPaymentManager::GetIsSelectById(MicroPaymentId id) const {
    // Searching instead of indexing keeps a mere question from adding an entry; a feature with no
    // recorded choice counts as not selected.
    auto it = _microPaymentDict.find(id);
    return it != _microPaymentDict.end() && it->second.IsSelect;
}

bool MicroPaymentManager::GetIsSelectByAdName(VideoADName adName) const {
    // Param is compared as text, so ad number 7 matches "7" but not "07".
    const std::string param = std::to_string(static_cast<int>(adName));
    for (const MicroPaymentCfg& c : _cfgList)
        if (c.Type == MicroPaymentType::AD && c.Param == param) return GetIsSelectById(c.Id);
    Fennick::LogMgr::LogError("GetIsSelectByAdName adName: " + EnumExtension::GetName(adName));
    return false;
}

void MicroPaymentManager::SetIsSelect(MicroPaymentId id, bool isSelect) {
    MicroPaymentData& data = _microPaymentDict[id];
    data.Id = id;
    data.IsSelect = isSelect;
    Fennick::EventManager::Instance()->DispatchEvent("NotifyAdState");
}

void MicroPaymentManager::OnPurchaseClick(MicroPaymentId id, std::function<void(bool)> cb) {
    const auto cfg = GetCfgById(id);
    if (!cfg) {
        Fennick::LogMgr::LogError("MicroPaymentManager: no offer for ", static_cast<int>(id));
        if (cb) cb(false);
        return;
    }
    // cb is passed as a copy, which leaves this one callable for the refusal below.
    if (!SetCb(id, cb)) {
        if (cb) cb(false);
        return;
    }
    Purchaser::OnPurchaseClick(cfg->ProductID);
}

bool MicroPaymentManager::SetCb(MicroPaymentId id, std::function<void(bool)> cb) {
    const auto cfg = GetCfgById(id);
    if (!cfg) return false;
    // Replacing a pending callback would lose the reward of an order already paid.
    if (HasPending(cfg->ProductID)) {
        Fennick::LogMgr::LogError("_cb != null type: " + std::to_string(static_cast<int>(id)));
        return false;
    }
    _cb[cfg->ProductID] = std::move(cb);
    return true;
}

void MicroPaymentManager::RunCb(const std::string& productId, bool result) {
    auto it = _cb.find(productId);
    if (it == _cb.end()) return;
    // The entry is moved out and erased before the call, so the callback may order the same
    // product again without being refused as pending, and a repeated result finds nothing to fire.
    std::function<void(bool)> cb = std::move(it->second);
    _cb.erase(it);
    if (cb) cb(result);
}

void MicroPaymentManager::OnNotifyBuy(const std::string& productId) {
    const auto id = GetPayTypeType(productId);
    // A product outside the offer table is ignored here: it is neither tracked nor matched to a
    // callback.
    if (!id) return;
    AnalyticsCtrl::Properties values;
    values["PayType"] = static_cast<int>(*id);
    AnalyticsCtrl::Instance()->Track("MicroPayments", values);
    RunCb(productId, true);
}

void MicroPaymentManager::OnNotifyBuyFailed(const std::string& productId) {
    if (!GetHasProductId(productId)) return;
    RunCb(productId, false);
}

}  // namespace Shop
