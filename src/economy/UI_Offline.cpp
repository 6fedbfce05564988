/*
 * Works out the income of an absence when the screen is shown and pays it through one of two
 * buttons. OnView fixes _offlinePower, and both claims start from that stored amount. OnPowerGet
 * goes straight to FlyAndGrant, while OnDoubleGet waits for the video and gets there through
 * ADFinish. The grant pays, closes the screen and then saves; closing in turn loads the activities
 * for the banners.
 */
#include "economy/UI_Offline.h"

#include <algorithm>

#include "cards/CardEffectManager.h"
#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "core/TweenMgr.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityNotification.h"
#include "hub/UI_Main.h"
#include "net/UnbiasedTime.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/DirectOutcomeManager.h"
#include "tutorial/GuideManager.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

void UI_Offline::OnView() {
    UIBase::OnView();
    Counter::AdButtonShow(kAdPosition, kAdPositionType);
    if (BtnDoubleGet) Fennick::TweenMgr::Instance()->playAdBtnAni(BtnDoubleGet->transform(), false);
    SetButtons(true);
    GameManager* root = GameManager::Instance();
    if (!root) return;
    if (!windowEnd) windowEnd = UnbiasedTime::Now();
    // Must run before the amount is computed, which needs both the normal and the double seconds.
    doubleSeconds = root->GetDoubleBenefitOfflineTime(normalSeconds, *windowEnd);
    // The income without the double-income factor that may be running now.
    const BigNumber base = root->powerPerSec / BigNumber(root->doubleBenefitEffect);
    // The cards' addition raises the factor above 2. With a base of 100 per second, 3600 normal
    // seconds, 600 double seconds and an addition of 0.5, the amount is 360000 + 600 * 100 * 2.5 =
    // 510000.
    const double boost = 2 + CardEffectManager::Instance()->getDoubleBenefitAddition();
    _offlinePower =
        base * static_cast<double>(normalSeconds) + base * static_cast<double>(doubleSeconds) * boost;
    root->offlineOffered = GameManager::OfflineOffer{normalSeconds + doubleSeconds, _offlinePower};
    if (PowerText) PowerText->text(Utils::GetNumberString(_offlinePower, 2));
    if (tvOffline)
        tvOffline->text(LocalizationHelper::GetWord("离线时间") + ":" +
                        TimeUtils::GetTimeStr(root->getOfflineTime()));
    engine::Ref<UI_Offline> self(this);
    if (BtnPowerGet) {
        // OnView runs at each showing, so the old listeners go first; otherwise one press would
        // claim several times after the screen had been shown again.
        BtnPowerGet->onClick().RemoveAllListeners();
        BtnPowerGet->onClick().AddListener([self] {
            if (self) self->OnPowerGet();
        });
    }
    if (BtnDoubleGet) {
        BtnDoubleGet->onClick().RemoveAllListeners();
        BtnDoubleGet->onClick().AddListener([self] {
            if (self) self->OnDoubleGet();
        });
    }
}

void UI_Offline::OnDisView() {
    UIBase::OnDisView();
    windowEnd.reset();  // the next showing offers a new absence
    if (GameManager* root = GameManager::Instance()) root->canChangeOffline = true;
}

void UI_Offline::CloseSelf(bool destroy) {
    UIBase::CloseSelf(destroy);
    // The first banner that opens refuses the others, so at most one shows.
    ActivityManager::Instance()->LoadAllActivity([](const ActivityManager::ActivityList&) {
        UI_ActivityNotification::ShowNotification(ActivityType::BlackFive);
        UI_ActivityNotification::ShowNotification(ActivityType::IMActivity);
        UI_ActivityNotification::ShowNotification(ActivityType::Goblin);
    });
}

void UI_Offline::Update() {
    // Checked each frame, so a guide that starts while the screen is open closes it without a
    // claim.
    if (GuideManager::IsInGuide()) {
        Dispose();
        return;
    }
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || !mgr->TopUI || mgr->TopUI == this) return;
    const std::string& top = mgr->TopUI->Identity;
    if (std::find(ignoreUIDs.begin(), ignoreUIDs.end(), top) != ignoreUIDs.end()) return;
    // Another screen that isn't on the ignore list has come to the top: this one moves behind its
    // siblings in order, which draws it above them, and the manager then looks up its top screen
    // again.
    transform()->SetAsLastSibling();
    mgr->FindTopUI();
}

void UI_Offline::SetButtons(bool on) {
    if (BtnPowerGet) BtnPowerGet->interactable(on);
    if (BtnDoubleGet) BtnDoubleGet->interactable(on);
}

void UI_Offline::OnPowerGet() {
    DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::OfflineReward,
                                                    DirectFromType::OfflinePowerGet);
    // Both buttons go off before the icons fly. The grant comes at the end of the flight, so a
    // second press in between would pay again.
    SetButtons(false);
    if (BtnPowerGet) CustomExtension::ShowScaleEffect(BtnPowerGet.get());
    FlyAndGrant(10, _offlinePower, "领取离线奖励", true);
}

void UI_Offline::OnDoubleGet() {
    DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::OfflineReward,
                                                    DirectFromType::OfflinePowerGet);
    if (BtnDoubleGet) CustomExtension::ShowScaleEffect(BtnDoubleGet.get());
    Counter::AdButtonClick(kAdPosition, kAdPositionType);
    SetButtons(false);
    engine::Ref<UI_Offline> self(this);
    ADHelper::Instance()->showReward(
        "offline",
        [self](bool couldReward) {
            if (self) self->ADFinish(couldReward);
        },
        kAdPosition, kAdPositionType);
}

void UI_Offline::ADFinish(bool couldReward) {
    // Both buttons stay off on the rewarded path; a video without a reward turns them back on, so
    // the player can still take the plain amount or try again.
    SetButtons(false);
    if (!couldReward) {
        SetButtons(true);
        return;
    }
    // Doubles the whole computed amount, including the part already raised by double income:
    // 510000 pays 1020000. No second claim is stored on this path.
    FlyAndGrant(20, _offlinePower * 2.0, "领取双倍奖励", false);
}

void UI_Offline::FlyAndGrant(int count, const BigNumber& amount, const std::string& method,
                             bool storeSecondClaim) {
    // Copied now and captured by value, as are the amount and the flag, so the grant doesn't
    // depend on the screen's fields when the flight ends. If the screen is gone by then, the
    // payment still goes through and just the closing is skipped.
    const float counted = normalSeconds + doubleSeconds;
    engine::Ref<UI_Offline> self(this);
    auto grant = [self, amount, method, storeSecondClaim, counted] {
        GameManager* root = GameManager::Instance();
        if (!root || !root->PlayerData) return;
        // Paid up to now: the offer up to the window's end, the income ticks since.
        root->PlayerData->offlineTime = PlayerData::Stamp(UnbiasedTime::Now());
        bool secondClaim = false;
        root->GetPower(
            amount,
            [self, amount, storeSecondClaim, counted, &secondClaim] {
                // Closes the screen first, so it goes away even when the checks below leave
                // without storing a second claim.
                if (self) self->CloseSelf();
                GameManager* live = GameManager::Instance();
                if (!storeSecondClaim || !live || !live->PlayerData) return;
                std::shared_ptr<Config> settings = ConfigManager::GetConfig();
                // An absence exactly as long as the threshold qualifies; a shorter one stores
                // nothing.
                if (!settings || counted < static_cast<float>(settings->offlineDoubleTime_again)) return;
                // Stored as text in the player data, together with its start time, before the save
                // below, so the second claim is written along with the balance.
                live->PlayerData->offlineDoubleReward = amount.ToString();
                live->PlayerData->offlineDoubleRewardBeginTime = PlayerData::Stamp(UnbiasedTime::Now());
                secondClaim = true;
            },
            method);
        GameManager::Save(true);
        // Read after GetPower returns: the flag is set inside the callback, which holds a
        // reference to this local variable and so has to run during the call.
        if (secondClaim)
            if (UI_Main* main = UI_Main::Find()) main->ShowDoubleOfflineRewardButton();
    };
    UI_Main* main = UI_Main::Find();
    // The flight needs both ends, the amount's text and the main screen's number. If one is
    // missing, the reward is paid without it.
    if (!main || !main->powerNum || !PowerText) {
        grant();
        return;
    }
    UI_RewardPanel::ShowRewardEffects(RewardObject::Power, PowerText->transform(),
                                      main->powerNum->transform(), count, grant, 1, true);
}
