/*
 * Works out the reward for an absence, shows it and pays it once. ShowMessage computes both
 * amounts and stores them with the caller's callback. Claim later pays those stored amounts, so it
 * depends on an earlier ShowMessage. The icon flights need the main screen, but the payment and
 * the callback do not.
 */
#include "events/im/UI_IMOffline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

void UI_IMOffline::Awake() {
    UIBase::Awake();
    if (!claimBtn) return;
    claimBtn->interactable(true);
    engine::Ref<UI_IMOffline> self(this);
    claimBtn->onClick().RemoveAllListeners();
    claimBtn->onClick().AddListener([self] {
        if (self) self->Claim();
    });
}

int UI_IMOffline::OfflineExp(int perMinute, double seconds) {
    // The negated comparison also turns away NaN, which a plain "less than 60" test would let
    // through.
    if (!(seconds >= 60) || perMinute <= 0) return 0;
    const double minutes = std::trunc(seconds / 60);
    // Years away must not wrap the counter negative.
    if (minutes >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // Both factors fit in 31 bits here, so the 64-bit product cannot overflow before it is capped.
    // For example, 150 seconds at 4 per minute truncates to 2 minutes and gives 8.
    const int64_t total = static_cast<int64_t>(perMinute) * static_cast<int64_t>(minutes);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void UI_IMOffline::ShowMessage(double time, std::function<void()> onClaim) {
    callback = std::move(onClaim);
    claimed_ = false;
    if (claimBtn) claimBtn->interactable(true);
    IMActivityManager* im = IMActivityManager::Instance();
    if (offlineTime)
        offlineTime->text(LocalizationHelper::GetWord("离线时间") + ":" + TimeUtils::GetTimeStr(time));
    // Fixed at the moment of showing, so a later change in output does not alter what Claim pays.
    addNum = im->PowerPerSec * BigNumber(time);
    if (offlineBenefit) offlineBenefit->text(Utils::GetNumberString(addNum, 1));
    expAddNum = OfflineExp(im->ExpPointPerMin(), time);
    if (offlineExpPoint) offlineExpPoint->text(std::to_string(expAddNum));
}

void UI_IMOffline::Claim() {
    // Stops a second tap from paying again until ShowMessage clears the flag.
    if (claimed_) return;
    claimed_ = true;
    if (claimBtn) claimBtn->interactable(false);
    IMActivityManager* im = IMActivityManager::Instance();
    im->AddPower(addNum, true);
    im->AddExpPoint(expAddNum);
    SoundMgr::PlaySound("Coin");
    UIMgr* mgr = UIMgr::HeldInstance();
    UI_IMMainPanel* main = mgr ? mgr->FindUI<UI_IMMainPanel>() : nullptr;
    GameManager* root = GameManager::Instance();
    if (main && root) {
        if (rewardIcon && main->goldPos)
            root->ShowAwardEffect(rewardIcon->position(), main->goldPos->position(), main->transform(),
                                  IMActivityManager::GetRewardItemPrefab(IMRewardType::Gold), 100, kIcons,
                                  nullptr, 0.5f, true, false);
        // One icon per point up to kIcons: 3 points send 3 icons, 25 send 10, and 0 skips the
        // flight.
        if (expAddNum > 0 && expRewardIcon && main->expPos)
            root->ShowAwardEffect(expRewardIcon->position(), main->expPos->position(), main->transform(),
                                  IMActivityManager::GetRewardItemPrefab(IMRewardType::ExpPoint), 100,
                                  std::min(expAddNum, kIcons), nullptr, 0.5f, true, false);
        main->RefreshAll();
    }
    if (callback) callback();
    Close(true);
}
