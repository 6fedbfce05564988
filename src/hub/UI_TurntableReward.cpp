/*
 * Opens the prize pop-up, fills it from a RewardConfig, and on collect flies the icon toward its
 * place on the main screen. No balance changes here, so a skipped flight loses nothing.
 */
#include "hub/UI_TurntableReward.h"

#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "ui/RewardHelper.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UISystemType.h"

void UI_TurntableReward::ShowReward(const RewardConfig& reward, engine::Transform* wheel) {
    // The pop-up opens asynchronously, so the wheel's transform is held by a reference until the
    // callback runs.
    engine::Ref<engine::Transform> at(wheel);
    UIMgr::TryAsyncOpen<UI_TurntableReward>("", [reward, at](UI_TurntableReward* popup) {
        if (popup) popup->Show(reward, at.get());
    });
}

void UI_TurntableReward::Awake() {
    if (!clickBtn) return;
    engine::Ref<UI_TurntableReward> self(this);
    clickBtn->onClick().RemoveAllListeners();
    clickBtn->onClick().AddListener([self] {
        if (self) self->OnCollect();
    });
}

void UI_TurntableReward::Show(const RewardConfig& reward, engine::Transform* wheel) {
    currentReward = reward;
    effectRoot = wheel;
    if (rewardIcon) rewardIcon->sprite(RewardH::GetIcon(reward, UISystemType::BattlePass));
    if (rewardCount) rewardCount->text("x" + std::to_string(reward.amount));
}

void UI_TurntableReward::OnCollect() {
    SoundMgr::PlaySound("Coin", 1, false);
    UI_Main* main = UI_Main::Find();
    // Stays null without a main screen or for a type not listed below; the pop-up then closes
    // without a flight.
    engine::Transform* target = nullptr;
    if (main) {
        switch (currentReward.type) {
            case GameRewardType::GiantPoint:
                target = main->giant_btn ? main->giant_btn->transform() : nullptr;
                break;
            case GameRewardType::Iron:
                // The flight aims at child 0 of the text's parent, not at the text itself.
                target = main->budget_txt && main->budget_txt->transform()->parent()
                             ? main->budget_txt->transform()->parent()->GetChild(0)
                             : nullptr;
                break;
            case GameRewardType::Diamond:
                target = main->diamond_txt && main->diamond_txt->transform()->parent()
                             ? main->diamond_txt->transform()->parent()->GetChild(0)
                             : nullptr;
                break;
            default:
                break;
        }
    }
    const std::string fly = RewardHelper::GetPrefabPath(currentReward.type);
    GameManager* root = GameManager::Instance();
    // The flight needs a start, a target, a root to play under and a prefab path; if one is
    // missing it is left out.
    if (root && target && effectRoot && rewardIcon && !fly.empty())
        root->ShowAwardEffect(rewardIcon->transform()->position(), target->position(), effectRoot.get(), fly,
                              100, 10, nullptr, 0.5f, true, false);
    // Runs with or without a flight, so the player is never held here.
    Close();
}
