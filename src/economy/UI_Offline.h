// The offline screen: what the industries earned while the game was closed, claimed once, or
// twice after a rewarded video. A long absence also stores a second claim for later. It stays
// above every other screen but a few message screens, and a guide that starts closes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Offline : public UIBase {
public:
    static constexpr const char* kAdPosition = "多倍奖励_离线双倍";
    static constexpr int kAdPositionType = 3;

    engine::Ref<engine::Text> PowerText;  ///< the amount
    engine::Ref<engine::Text> tvOffline;  ///< the time away, uncapped
    engine::Ref<engine::Button> BtnPowerGet;
    engine::Ref<engine::Button> BtnDoubleGet;

    BigNumber _offlinePower;  ///< the amount computed when shown
    float normalSeconds = 0;  ///< counted seconds at the base income
    float doubleSeconds = 0;  ///< counted seconds of double income
    // The end of the offered absence: the moment the screen first showed. The seconds it stays
    // open are paid by the income ticks, so showing it again while open offers no more.
    std::optional<engine::DateTime> windowEnd;
    // Screens that may stay above this one.
    std::vector<std::string> ignoreUIDs{"UI_Warn",      "UI_Idfa",       "UI_Message",   "UI_ADTicket_Use",
                                        "UI_NoADPanel", "UI_NewNoADPop", "UI_ADTicket_2"};

    void OnView() override;
    void OnDisView() override;
    // Closes the screen, then fetches the activity list and offers the day's activity banners.
    void CloseSelf(bool destroy = false) override;
    void Update() override;

    // Claims the amount once; the second claim is stored after a long absence.
    void OnPowerGet();
    // Claims twice the amount after a rewarded video.
    void OnDoubleGet();
    // The video's result: twice the amount, or the buttons back.
    void ADFinish(bool couldReward);

    ENGINE_COMPONENT_FIELDS(UI_Offline, UIBase, PowerText, tvOffline, BtnPowerGet, BtnDoubleGet)

private:
    void SetButtons(bool on);
    // Flies `count` power icons from the amount to the main screen's power number, then grants
    // `amount`; without a main screen to fly to, grants at once. The grant moves the offline
    // stamp to the claim in the same save as the balance, so a restart offers nothing again.
    void FlyAndGrant(int count, const BigNumber& amount, const std::string& method, bool storeSecondClaim);
};
