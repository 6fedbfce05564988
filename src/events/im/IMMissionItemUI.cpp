/*
 * Drives one mission cell, which shows progress while the mission runs and a pulsing reward once
 * it is done. RefreshItem stores the mission and picks the view; a click on a done mission makes
 * ClickMissionItem have IMActivityManager finish it and add the reward, then play the icon effect
 * and refresh the main panel. RefreshItem and StopPulse share isTweening, which tells whether the
 * endless pulse runs.
 */
#include "events/im/IMMissionItemUI.h"

#include <string>

#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

UI_IMMainPanel* MainScreen() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_IMMainPanel>() : nullptr;
}

}  // namespace

void IMMissionItemUI::Awake() {
    if (!clickArea) return;
    engine::Ref<IMMissionItemUI> self(this);
    // Cleared first so that a repeated Awake does not leave two listeners and make one click run
    // the handler twice.
    clickArea->onClick().RemoveAllListeners();
    clickArea->onClick().AddListener([self] {
        if (self) self->ClickMissionItem();
    });
}

void IMMissionItemUI::StopPulse() {
    if (!scaleRoot) return;
    // The pulse loops without end, so it is killed before the scale is reset; a live tween would
    // overwrite the reset.
    engine::DOKill(scaleRoot.get());
    scaleRoot->localScale({1, 1, 1});
    isTweening = false;
}

void IMMissionItemUI::RefreshItem(const IMMissionItem& mission) {
    curItem = mission;
    IMActivityManager* im = IMActivityManager::Instance();
    const std::string desc = im->GetMissionInfo(mission, curValue, tagValue);
    if (!Done()) {
        if (descTex) descTex->text(desc);
        // 30 of 120 fills 0.25; a target of zero or less shows an empty bar instead of dividing.
        if (progress)
            progress->fillAmount(
                tagValue > BigNumber::Zero() ? static_cast<float>((curValue / tagValue).ToDouble()) : 0.0f);
        if (itemIcon) itemIcon->sprite(IMActivityManager::GetMissionIcon(mission));
        if (progressTex)
            progressTex->text(Utils::GetNumberString0(curValue) + "/" + Utils::GetNumberString0(tagValue));
        if (doing) doing->SetActive(true);
        if (finish) finish->SetActive(false);
        StopPulse();
        return;
    }
    // A refresh while the pulse runs must not start a second one on the same transform.
    if (!isTweening && scaleRoot) {
        isTweening = true;
        scaleRoot->localScale({0.9f, 0.9f, 1});
        engine::DOScale(scaleRoot.get(), engine::Vector3{1, 1, 1}, 0.6f)
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (itemIcon) itemIcon->sprite(IMActivityManager::GetRewardIcon(mission.rewardType));
    if (finishTex)
        finishTex->text(
            "x" + std::to_string(mission.rewardValue) +
            (mission.rewardType == IMRewardType::ExpPoint ? LocalizationHelper::GetWord("分钟") : ""));
    if (doing) doing->SetActive(false);
    if (finish) finish->SetActive(true);
}

void IMMissionItemUI::ClickMissionItem() {
    if (!Done()) return;
    SoundMgr::PlaySound("Coin");
    IMActivityManager* im = IMActivityManager::Instance();
    // A copy, since RefreshItem overwrites curItem: both calls and the effect keep to one mission
    // even if a refresh runs in between.
    const IMMissionItem mission = curItem;
    im->FinishMission(mission);
    im->AddMissionReward(mission);
    UI_IMMainPanel* main = MainScreen();
    GameManager* root = GameManager::Instance();
    // The reward is already added at this point; a missing panel, manager or icon skips only the
    // effect.
    if (main && root && itemIcon) {
        engine::Transform* target = nullptr;
        int icons = 0;
        switch (mission.rewardType) {
            case IMRewardType::Key:
                target = main->turntableBtn ? main->turntableBtn->transform() : nullptr;
                icons = mission.rewardValue;
                break;
            case IMRewardType::Ticket:
                target = main->drawBtn ? main->drawBtn->transform() : nullptr;
                icons = mission.rewardValue;
                break;
            case IMRewardType::ExpPoint:
                target = main->expPos.get();
                // This reward's value is in minutes, as the finished text shows, so the icon count
                // is fixed instead of taken from it.
                icons = kExpIcons;
                break;
            default:
                break;
        }
        if (target && icons > 0)
            root->ShowAwardEffect(itemIcon->transform()->position(), target->position(), transform(),
                                  IMActivityManager::GetRewardItemPrefab(mission.rewardType), 100, icons,
                                  nullptr, 0.5f, true, false);
    }
    if (main) main->RefreshAll();
}
