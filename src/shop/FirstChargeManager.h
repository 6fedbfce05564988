// The first-charge gift: a one-time pack whose purchase unlocks three daily rewards. The server
// keeps whether it was bought and each day's claim state; the manager fetches that state,
// publishes it, opens the gift's screen on request and sends each claim through the change
// journal: the server credits the day's server-kept kinds and answers its rows, from which the
// journal pays the kinds the device keeps. Switched on by the remote configuration; when off, the same
// requests offer the new starter pack.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/EnumExtension.h"
#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/DateTime.h"
#include "engine/base/Reflect.h"
#include "shop/ShoppingConfig.h"

enum class FirstChargeDayRewardState { LOCK = 0, UNLOCK = 1, RECEIVED = 2 };
std::span<const EnumMember<FirstChargeDayRewardState>> EnumMembers(FirstChargeDayRewardState);

// The gift's state as the server sends it, and the two lookups the client builds from it.
struct FirstPayInfoDTO {
    std::map<std::string, std::vector<BagInfo>> fistPayConfigMap;  ///< day (decimal text) → its rows
    bool haveBuy = false;
    std::string recordMap;  ///< JSON text: day (decimal text) → FirstChargeDayRewardState
    engine::DateTime updateTime;

    std::map<std::string, int> recordDict;
    std::map<std::string, std::vector<RewardConfig>> rewardConfigsDict;

    ENGINE_FIELDS(fistPayConfigMap, haveBuy, recordMap, updateTime)
};

class FirstChargeManager : public Singleton<FirstChargeManager> {
public:
    static constexpr const char* FirstChargeProductId = "fist_pay_gift";
    static constexpr const char* kDataChangeEvent = "FirstChargeNotifyDataChange";
    static constexpr const char* kFromExitBattle = "ExitFromPVE";
    static constexpr const char* kExitBattleCount = "OpenFirstChargeFromExitBattleCount";
    static constexpr const char* kGetType = "FirstCharge";
    static constexpr int kFeatureDevCode = 4;

    FirstPayInfoDTO FirstPayInfo;
    std::function<void(bool)> onEnabledChangeEvent;

    bool enabled() const { return enabled_; }
    void enabled(bool on);

    void OnEnterMain();
    // Opens the screen (or, with the gift off, the starter pack offer); false only when it refused.
    bool CheckOpenFirstChargeUI(const std::string& from);
    void GetFirstChargeInfo();
    void PurchaseFirstCharge();
    bool GetIsBuyFirstCharge() const { return FirstPayInfo.haveBuy; }
    void ClaimCurrentDayReward(int day);
    std::vector<RewardConfig> GetDayRewardList(int day) const;
    FirstChargeDayRewardState GetDayRewardState(int day) const;
    int GetMaxUnlockDay() const;
    void OnBuyVerify() { GetFirstChargeInfo(); }
    void OnDataChange();

    // The catalogue's product id of the gift's pack (the order's product).
    static std::string ProductId();

protected:
    // Fixes `enabled` when the manager is first used.
    void OnGetNewInstance() override;

private:
    bool enabled_ = false;
    bool _isNeedOpenUI = false;
    std::string _checkOpenFirstChargeUIFrom;
};
