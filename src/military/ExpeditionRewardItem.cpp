/*
 * Shows one reward of the win screen and turns a tap on it into the level's win. Refresh stores
 * the id and ad flag, which the tap handler reads later. A plain reward goes straight to ADFinish,
 * an ad reward only through the video's callback. The button and mask locked by the tap are
 * released again when the video gives no reward or the win is not made.
 */
#include "military/ExpeditionRewardItem.h"

#include "battle/BattleManager.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionHelper.h"
#include "military/UI_ExpeditionWin.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/ButtonClick.h"

void ExpeditionRewardItem::Refresh(const std::string& rewardId, bool isAdReward) {
    CurRewardId = rewardId;
    IsAdReward = isAdReward;
    if (des_txt) des_txt->text(ExpeditionHelper::GetRewardDes(rewardId, isAdReward));
    if (icon_img) icon_img->sprite(ExpeditionHelper::GetRewardIcon(rewardId));
    if (adReward_img) adReward_img->SetActive(isAdReward);
    if (get_btn) {
        if (engine::Transform* ad = get_btn->transform()->Find("Ad_img"))
            ad->gameObject()->SetActive(isAdReward);
        if (engine::Transform* label = get_btn->transform()->Find("txt"))
            label->localPosition(isAdReward ? engine::Vector3{15, 0, 0} : engine::Vector3{0, 0, 0});
        // Undoes the lock of an earlier tap, since OnGetButtonDown leaves the button off on
        // success.
        get_btn->interactable(true);
    }
    engine::Ref<ExpeditionRewardItem> self(this);
    ReplaceClick(get_btn.get(), [self] {
        if (self) self->OnGetButtonDown();
    });
    if (win) win->Mask(false);
}

void ExpeditionRewardItem::OnGetButtonDown() {
    if (get_btn) get_btn->interactable(false);
    if (win) win->Mask(true);
    if (!IsAdReward) {
        ADFinish(true);
        return;
    }
    Counter::AdButtonClick(kAdPosition, 3);
    engine::Ref<ExpeditionRewardItem> self(this);
    ADHelper::showReward(
        kAdPosition,
        [self](bool rewarded) {
            if (self) self->ADFinish(rewarded);
        },
        kAdPosition, 3);
}

void ExpeditionRewardItem::ADFinish(bool couldReward) {
    // The reply can arrive after this item is gone, so reopen tests the reference before touching
    // the button or the mask.
    engine::Ref<ExpeditionRewardItem> self(this);
    auto reopen = [self] {
        if (!self) return;
        if (self->get_btn) self->get_btn->interactable(true);
        if (self->win) self->win->Mask(false);
    };
    if (!couldReward) {
        reopen();
        return;
    }
    const int level = CrusadeManager::Instance()->enterLevelIndex;
    // A local copy lets the reply test the screen without going through this item.
    engine::Ref<UI_ExpeditionWin> win = this->win;
    // The reward is the win's device part, applied with it whether or not this screen is still
    // there; here only the battle is left.
    const bool sent = UI_ExpeditionWin::SendWin(
        level, UI_ExpeditionWin::WinExtraPoints(level), CurRewardId, IsAdReward, [reopen, win](bool made) {
            if (!made) return reopen();
            if (win) BattleManager::Instance()->ExitBattleScene(true, true);
        });
    // The level's win open already: it pays its first reward when the server answers.
    if (!sent) BattleManager::Instance()->ExitBattleScene(true, true);
}
