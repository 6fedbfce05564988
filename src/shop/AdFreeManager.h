// The ad-free rules: the new ad-free mode, the ad-free-use table with its daily purchase steps,
// spending a use, the daily ad-free gift and the offer pop-ups. Counters live in the player record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

// One purchase step of the ad-free uses.
struct AdFreeCfg {
    int ID = 0;
    int Level = 0;  ///< the purchase step of the day, from 1
    std::string ProductID;
    int AdFreeCount = 0;  ///< uses one purchase adds

    ENGINE_FIELDS(ID, Level, ProductID, AdFreeCount)
};

class AdFreeManager : public Singleton<AdFreeManager> {
public:
    static constexpr const char* FreeAdGiftProductId = "FreeAdGift";
    static constexpr const char* AdFreeCfgPath = "config/shop/adfreecfg";
    static constexpr const char* FreeAdGiftRewardCfgPath = "config/shop/freeadgiftrewardcfg";

    bool IsNewModeEnabled = false;  ///< the ad-free-use model instead of the no-ad card
    std::vector<RewardConfig> FreeAdGiftRewardList;

    int GetCurCfgLevel() const;
    const AdFreeCfg* GetAdFreeCfgByLevel(int level) const;
    const AdFreeCfg* GetCurCfgLevelCfg() const;
    const std::vector<AdFreeCfg>& AdFreeCfgList() const { return _adFreeCfgList; }
    int OneDayMaxCardBuyCount() const { return _oneDayMaxCardBuyCount; }
    int OneDayMaxAdFreeAdGiftCount() const { return _oneDayMaxAdFreeAdGiftCount; }

    // Sets the mode, then sends "NotifyFreeAdIsNewModeEnabled" with it and "NotifyAdState".
    void SetIsNewModeEnabled(bool value);
    // Spends one of the player's ad-free uses when there is one, whatever the mode: saves, sends
    // "NotifyNewNoAD" and calls back true; else calls back false.
    void UseCard(const std::function<void(bool)>& cb);
    // Calls back whether ad-free uses remain.
    void GetNoAdCardStatus(const std::function<void(bool)>& cb);
    void GetCanBuyAdCard(const std::function<void(bool)>& cb);
    void GetCardAdFreeCount(const std::function<void(int)>& cb);
    // The shop is open here, the new mode is on and today's ad-free gifts are below the limit.
    bool GetCanFreeAdGift();
    int GetOneDayRemainAdTicketCount() const;
    // Clears the three daily counters and sends "NotifyNewNoAD"; run by the daily reset.
    void ResetDaily();
    // Opens the offer pop-up of the current mode; nothing for the new-player pack flow or a
    // closed shop.
    void OpenNoAdPanel(const std::string& from, std::function<void(bool)> verify = nullptr);
    // Books one ad-free-use purchase at the current step.
    void OpenNoAdCard(const std::function<void(int, const std::string&)>& cb = nullptr);
    // Grants the ad-free gift and counts it.
    void OpenFreeAdGift(const std::function<void()>& cb = nullptr);

protected:
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    void OnNotifyBuy(const std::string& productId);
    void BookNoAdCard(const AdFreeCfg& row, const std::function<void(int, const std::string&)>& cb);

    std::vector<AdFreeCfg> _adFreeCfgList;
    int _cfgMaxLevel = 0;
    int _oneDayMaxAdFreeAdGiftCount = 1;
    int _oneDayMaxCardBuyCount = 1;
    Fennick::EventHandle buyHandle_;
};
