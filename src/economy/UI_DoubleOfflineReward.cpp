/*
 * Offers the stored offline amount a second time and pays it out after a rewarded video. OnClaim
 * locks both buttons and asks for the video; OnReward either unlocks them or flies coins to the
 * main screen and then calls Grant. Grant pays through GameManager::GetPower, whose callback
 * resets the offer's begin time and closes the page. The callbacks hold a Ref and test it first,
 * because the page can be gone by the time they run.
 */
#include "economy/UI_DoubleOfflineReward.h"

#include "core/EffectExtension.h"
#include "core/Utils.h"
#include "economy/GameManager.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

void UI_DoubleOfflineReward::Awake() {
    engine::Ref<UI_DoubleOfflineReward> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    if (claim_btn)
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaim();
        });
}

void UI_DoubleOfflineReward::OnView() {
    UIBase::OnView();
    EffectExtension::ZoomEffect_Bounce(transform(), 0.1f);
    GameManager* root = GameManager::Instance();
    if (coin_txt && root && root->PlayerData)
        coin_txt->text(Utils::GetNumberString(BigNumber::Parse(root->PlayerData->offlineDoubleReward), 2));
    SetButtons(true);
    Counter::AdButtonShow(kAdPosition, kAdPositionType);
}

void UI_DoubleOfflineReward::OnClaim() {
    Counter::AdButtonClick(kAdPosition, kAdPositionType);
    SetButtons(false);
    engine::Ref<UI_DoubleOfflineReward> self(this);
    ADHelper::Instance()->showReward(
        "doubleOfflineReward",
        [self](bool couldReward) {
            if (self) self->OnReward(couldReward);
        },
        kAdPosition, kAdPositionType);
}

void UI_DoubleOfflineReward::SetButtons(bool on) {
    if (claim_btn) claim_btn->interactable(on);
    if (close_btn) close_btn->interactable(on);
}

void UI_DoubleOfflineReward::OnReward(bool couldReward) {
    if (!couldReward) {
        SetButtons(true);
        return;
    }
    SoundMgr::PlaySound("Coin");
    GameManager* root = GameManager::Instance();
    UI_Main* main = UI_Main::Find();
    UIMgr* mgr = UIMgr::HeldInstance();
    // The coin flight needs a start, a target and a parent. When one of them is missing the amount
    // is paid at once, so a watched video still counts.
    if (!root || !main || !main->powerNum || !claim_btn || !mgr || !mgr->TopUI) {
        Grant();
        return;
    }
    engine::Ref<UI_DoubleOfflineReward> self(this);
    root->ShowAwardEffect(
        claim_btn->transform()->position(), main->powerNum->transform()->position(), mgr->TopUI->transform(),
        kCoinIcon, 1, 10,
        [self] {
            if (self) self->Grant();
        },
        0.7f, true, false);
}

void UI_DoubleOfflineReward::Grant() {
    // Unlocked before the early return, so the page can still be closed when there is no player
    // data.
    SetButtons(true);
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    engine::Ref<UI_DoubleOfflineReward> self(this);
    root->GetPower(
        BigNumber::Parse(root->PlayerData->offlineDoubleReward),
        [self] {
            // Looked up again instead of capturing root, which need not outlive the wait for the
            // callback.
            GameManager* live = GameManager::Instance();
            if (live && live->PlayerData) live->PlayerData->offlineDoubleRewardBeginTime = "0";
            if (self) self->CloseSelf();
        },
        "重新领取双倍离线奖励");
}
