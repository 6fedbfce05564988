// Micro-payments instead of ads on the one host that has them ("dy"): the offers that replace a
// feature's video with a tiny order, the player's choice per feature (kept for the process only)
// and the orders, whose results reach the callback of the order for that product.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Singleton.h"
#include "engine/base/Reflect.h"
#include "shop/MicroPaymentId.h"
#include "shop/VideoADName.h"

// What a micro-payment replaces.
enum class MicroPaymentType {
    AD = 1,
};

// One offer of the table.
struct MicroPaymentCfg {
    std::string ProductID;
    MicroPaymentId Id = MicroPaymentId::DoubleBenefit;
    MicroPaymentType Type = MicroPaymentType::AD;
    std::string Param;  ///< for AD, the replaced VideoADName's number as decimal text

    ENGINE_FIELDS(ProductID, Id, Type, Param)
};

// The player's choice for one feature.
struct MicroPaymentData {
    MicroPaymentId Id = MicroPaymentId::DoubleBenefit;
    bool IsSelect = false;
};

namespace Shop {

class MicroPaymentManager : public Singleton<MicroPaymentManager> {
public:
    static constexpr const char* CfgAddress = "Assets/Bundles/NewConfig/MicroPayment/MicroPaymentCfg.json";

    std::function<void(bool)> onEnabledChangeEvent;

    bool enabled() const { return _enabled; }
    void enabled(bool value);

    // Empties the offers and loads them again; cb gets true once they arrived.
    void OnEnterMain(const std::function<void(bool)>& cb);
    const std::vector<MicroPaymentCfg>& CfgList() const { return _cfgList; }
    std::optional<MicroPaymentCfg> GetCfgById(MicroPaymentId id) const;
    std::optional<MicroPaymentCfg> GetCfgByIdProductID(const std::string& productId) const;
    bool GetHasProductId(const std::string& productId) const;
    std::optional<MicroPaymentId> GetPayTypeType(const std::string& productId) const;
    bool GetIsSelectById(MicroPaymentId id) const;
    // The choice for the AD offer replacing that ad; false, with an error line, without one.
    bool GetIsSelectByAdName(VideoADName adName) const;
    // Records the choice and sends "NotifyAdState".
    void SetIsSelect(MicroPaymentId id, bool isSelect);
    // Orders the offer's product; cb gets the order's result. A second order of a product whose
    // order is still pending is refused at once with false.
    void OnPurchaseClick(MicroPaymentId id, std::function<void(bool)> cb);
    // Keeps cb as the pending callback of the offer's product; false when one is pending already.
    bool SetCb(MicroPaymentId id, std::function<void(bool)> cb);
    // Fires and clears the pending callback of that product.
    void RunCb(const std::string& productId, bool result);
    bool HasPending(const std::string& productId) const { return _cb.count(productId) > 0; }

protected:
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    void OnNotifyBuy(const std::string& productId);
    void OnNotifyBuyFailed(const std::string& productId);

    bool _enabled = false;
    std::vector<MicroPaymentCfg> _cfgList;
    std::map<MicroPaymentId, MicroPaymentData> _microPaymentDict;
    std::map<std::string, std::function<void(bool)>> _cb;  ///< pending result per offer product
    Fennick::EventHandle buyHandle_;
    Fennick::EventHandle failedHandle_;
};

}  // namespace Shop
