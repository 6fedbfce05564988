/*
 * Offers the new feature with a close and a go button. Go runs one closure, announce, which clears
 * the pending feature and closes the screen, either at the end of the flight or at once when there
 * is nothing to fly.
 */
#include "shop/UI_PiggyUnlockPanel.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "hub/UI_Main.h"
#include "shop/PiggyManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

void UI_PiggyUnlockPanel::OnView() {
    UIBase::OnView();
    engine::Ref<UI_PiggyUnlockPanel> self(this);
    if (closeBtn) {
        // Cleared first, so a repeated OnView doesn't stack handlers.
        closeBtn->onClick().RemoveAllListeners();
        closeBtn->onClick().AddListener([self] {
            if (self) self->Dispose();
        });
    }
    if (goBtn) {
        goBtn->onClick().RemoveAllListeners();
        goBtn->onClick().AddListener([self] {
            if (self) self->OnGo();
        });
    }
}

void UI_PiggyUnlockPanel::OnGo() {
    engine::Ref<UI_PiggyUnlockPanel> self(this);
    auto announce = [self] {
        // The feature is cleared even if the screen is gone by the time the flight ends.
        if (GameManager* root = GameManager::Instance(); root && root->PlayerData)
            root->PlayerData->RemoveFunc(PiggyManager::kFuncName);
        if (self) self->Dispose();
    };
    UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>();
    engine::GameObject* button = main ? main->PiggyButton() : nullptr;
    // Without a target or an image no flight would call announce, and the feature would stay
    // pending.
    if (!button || !piggyImg) {
        announce();
        return;
    }
    UI_RewardPanel::ShowRewardEffects(button, piggyImg->transform(), button->transform(), 1, announce,
                                      kFlightScale, kFlightRandomScale, true, "");
}
