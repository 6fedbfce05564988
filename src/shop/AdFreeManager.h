// The ad-free rules, as far as the ad flow and the ad buttons ask so far: the new ad-free mode,
// spending an ad-free use, the uses left and whether the ad-free gift is on offer. The shop work
// completes it (the use table, the purchases, the gift and the offer pop-ups).
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

class AdFreeManager : public Singleton<AdFreeManager> {
public:
    bool IsNewModeEnabled = false;  ///< the ad-free-use model instead of the no-ad card

    // Sets the mode, then sends "NotifyFreeAdIsNewModeEnabled" with it and "NotifyAdState".
    void SetIsNewModeEnabled(bool value);
    // Spends one of the player's ad-free uses when there is one: saves, sends "NotifyNewNoAD"
    // and calls back true; else calls back false.
    void UseCard(const std::function<void(bool)>& cb);
    // Calls back whether ad-free uses remain.
    void GetNoAdCardStatus(const std::function<void(bool)>& cb);
    // The shop is open here, the new mode is on and today's ad-free gifts are below the daily
    // number (the remote oneDayMaxAdFreeAdGiftCount, at least 1).
    bool GetCanFreeAdGift();
    // Clears today's ad-free gift count; run by the daily reset.
    void ResetDaily();
    // Opens the ad-free card panel; the panel comes with the ad-free work, until then it is logged.
    void OpenNoAdPanel(const std::string& source);
};
