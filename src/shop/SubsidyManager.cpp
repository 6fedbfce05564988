/*
 * Fetches the subsidy record, keeps it as the shared cache and announces it through NotifySubsidy,
 * on which the price texts rewrite themselves. Prices, bookings and analytics look offers up in
 * that cache by price level. A purchase that had an offer is booked and leads to a new fetch, as
 * does a resume of the app. The cache is never null: it starts as an empty record, and a null
 * answer is replaced by one.
 */
#include "shop/SubsidyManager.h"

#include <cmath>

#include "boot/AssetsLoaderMgr.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/PlatformManager.h"
#include "shop/DelImageLine.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"

void SubsidyManager::OnGetNewInstance() {
    // Both conditions are read only here, so a later change of either does not reach enabled_. The
    // table, the prefab and the two listeners are set up whatever the result.
    enabled_ = Fennick::PlatformManager::currentPlatformId == "ks" &&
               Fennick::GameUtils::Instance()->CheckOpenShopping(false);
    AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
    if (auto text = loader->LoadAssetFromResources<engine::TextAsset>(CfgPath)) {
        if (engine::JsonResult r = engine::FromJson(text->text(), _subsidyCfgList, CfgPath); !r)
            Fennick::LogMgr::LogError("SubsidyManager: ", r.error);
    }
    _delLinePrefab = loader->LoadAssetFromResources<engine::GameObject>(LinePrefabPath);
    Fennick::EventManager* bus = Fennick::EventManager::Instance();
    buyHandle_ = bus->RegisterEvent("NotifyBuy", [this](const std::string& id) { OnNotifyBuy(id); });
    pauseHandle_ =
        bus->RegisterEvent("Custom_OnApplicationPauseEvent", [this](bool paused) { OnPause(paused); });
}

void SubsidyManager::OnDestroyInstance() {
    Fennick::EventManager* bus = Fennick::EventManager::Instance();
    // Both callbacks hold a bare this, so they must leave the bus before the instance goes.
    bus->RemoveEvent(buyHandle_);
    bus->RemoveEvent(pauseHandle_);
}

void SubsidyManager::RefreshSubsidy(bool force) {
    // As the cache is never null, a call without force fetches nothing and only announces the
    // cached record again; force is what asks the source.
    if (!force && _cachSubsidyData) {
        OnRefresh();
        return;
    }
    if (_isRefreshing) return;
    // Set before the source is asked, because it may answer within the call, as the default one
    // does; set afterwards, the flag would stay true and block later fetches.
    _isRefreshing = true;
    GetSubsidy([this](std::shared_ptr<SubsidyData> answer) {
        _isRefreshing = false;
        _cachSubsidyData = answer ? std::move(answer) : std::make_shared<SubsidyData>();
        // Stamped at the answer, not at the request, and for a null answer too, so a failing
        // source is not asked again by AutoRefresh before the interval has passed.
        _lastRefreshTimeS = NetTime::GetNowTimeS();
        OnRefresh();
    });
}

void SubsidyManager::AutoRefresh() {
    if (!enabled_ || _isRefreshing) return;
    // The stamp starts at 0, so the first call normally fetches at once; after that a gap of
    // exactly 60 s still waits and 61 s fetches.
    if (NetTime::GetNowTimeS() - _lastRefreshTimeS > kRefreshSeconds) RefreshSubsidy(true);
}

void SubsidyManager::GetSubsidy(Answer cb) {
    if (sourceForTests) {
        sourceForTests(std::move(cb));
        return;
    }
    cb(std::make_shared<SubsidyData>());
}

std::optional<SubsidyData::SubsidyItemData> SubsidyManager::GetHasSubsidyByProductID(
    const std::string& productId) const {
    const auto meta = Purchaser::GetProductMetaData(productId);
    if (!meta) return std::nullopt;
    // The level key is the price cut to whole units times _buyRate: 6.99 becomes 6, then 60, and
    // is looked up as "60". A level whose normal and subsidised prices are equal counts as no
    // offer.
    const auto price = static_cast<int64_t>(std::floor(meta->localizedPrice));
    auto it = _cachSubsidyData->SubsidyLevels.find(std::to_string(price * _buyRate));
    if (it == _cachSubsidyData->SubsidyLevels.end() || !it->second.HasSubsidy()) return std::nullopt;
    return it->second;
}

bool SubsidyManager::TryGetPrice(const std::string& productId, float& price) const {
    price = 0;
    if (!_cachSubsidyData->HasSubsidy) return false;
    GameManager* root = GameManager::Instance();
    // A product booked as a subsidised order gets no subsidised price, although
    // GetHasSubsidyByProductID still finds its level.
    if (root && root->PurchaseData && root->PurchaseData->HasSubsidyBuy(productId)) return false;
    const auto level = GetHasSubsidyByProductID(productId);
    if (!level) return false;
    // The amounts are hundredths and 10 * _buyRate is 100, so 450 gives 4.5.
    price = static_cast<float>(level->SubsidyAfterMoney) / static_cast<float>(10 * _buyRate);
    return true;
}

void SubsidyManager::OnPayStart(const std::string& productId) {
    lastPayStart = productId;
    if (const auto level = GetHasSubsidyByProductID(productId)) TrackSubsidy("Start", productId, *level);
}

void SubsidyManager::OnNotifyBuy(const std::string& productId) {
    if (!_cachSubsidyData->HasSubsidy) return;
    const auto level = GetHasSubsidyByProductID(productId);
    if (!level) return;
    TrackSubsidy("End", productId, *level);
    GameManager* root = GameManager::Instance();
    // Booked before the refresh, so that price texts redrawn by it already find the product used
    // up in TryGetPrice.
    if (root && root->PurchaseData) root->PurchaseData->AddSubsidyBuy(productId);
    RefreshSubsidy(true);
}

void SubsidyManager::OnRefresh() {
    Fennick::EventManager::Instance()->DispatchEvent("NotifySubsidy");
}

void SubsidyManager::OnPause(bool paused) {
    // A resume does not wait for the 60 s to pass, but it is dropped when a fetch is already under
    // way.
    if (!paused && enabled_) RefreshSubsidy(true);
}

void SubsidyManager::TrackSubsidy(const std::string& from, const std::string& productId,
                                  const SubsidyData::SubsidyItemData& level) const {
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(productId) : nullptr;
    AnalyticsCtrl::Properties values;
    values["productID"] = productId;
    // A product without a row in the shopping table is still tracked, with an empty name.
    values["productName"] = row ? row->name : std::string();
    values["money"] = level.Money;
    values["subsidyMoney"] = level.SubsidyMoney;
    values["subsidyAfterMoney"] = level.SubsidyAfterMoney;
    AnalyticsCtrl::Instance()->Track("SubsidyBuy" + from, values);
}

void SubsidyManager::AddOrRefreshDelLine(engine::Text* text, const std::string& productId) {
    if (!text) return;
    DelImageLine* line = text->GetComponentInChildren<DelImageLine>(true);
    // A line already under the text is reused, so repeated refreshes do not stack copies. Without
    // the prefab the price simply gets no strike line.
    if (!line && _delLinePrefab) {
        engine::GameObject* copy = engine::Instantiate(_delLinePrefab.get(), text->transform(), false);
        line = copy ? copy->GetComponent<DelImageLine>() : nullptr;
    }
    if (line) line->AddOrRefresh(text, productId);
}

void SubsidyManager::RemoveDelLine(engine::Text* text) {
    if (!text) return;
    if (DelImageLine* line = text->GetComponentInChildren<DelImageLine>(true)) line->Remove();
}
