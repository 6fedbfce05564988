/*
 * Shows the rewards just given, one cloned cell per kind. ShowReward opens the screen
 * asynchronously and Fill runs once it is there; Fill also keeps the map, because Confirm needs it
 * later to start one effect per reward, from the popup's position towards the store's layer.
 */
#include "events/goblins/UI_Goblins_RewardPanel.h"

#include <string>

#include "core/CustomExtension.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/UI_Goblins_StorePanel.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void UI_Goblins_RewardPanel::ShowReward(const std::map<GoblinRewardType, int>& rewards) {
    // The map is captured by value: the screen may open after the caller's map is gone, as with
    // the temporary that the gift row passes.
    UIMgr::Instance()->TryAsyncOpenUI<UI_Goblins_RewardPanel>(kUIName, true,
                                                              [rewards](UI_Goblins_RewardPanel* ui) {
                                                                  if (ui) ui->Fill(rewards);
                                                              });
}

void UI_Goblins_RewardPanel::Awake() {
    engine::Ref<UI_Goblins_RewardPanel> self(this);
    ReplaceClick(confirmBtn.get(), [self] {
        if (self) self->Confirm();
    });
}

void UI_Goblins_RewardPanel::Fill(const std::map<GoblinRewardType, int>& rewards) {
    if (!rewardRoot || rewardRoot->childCount() < 1) return;
    engine::GameObject* cell = rewardRoot->GetChild(0)->gameObject();
    // The template itself stays hidden; each clone is switched on after its text and icon are set,
    // so no half-filled cell shows.
    cell->SetActive(false);
    rewardDict = rewards;
    for (const auto& [type, count] : rewards) {
        engine::GameObject* clone = engine::Instantiate(cell, rewardRoot.get(), false);
        // The clone is still inactive here, so both searches pass true to include inactive
        // objects.
        if (auto* text = clone->GetComponentInChildren<engine::Text>(true)) text->text(std::to_string(count));
        if (auto* icon = clone->GetComponentInChildren<engine::Image>(true))
            icon->sprite(GoblinsExtManager::GetTurntableIcon(type));
        clone->SetActive(true);
    }
}

void UI_Goblins_RewardPanel::Confirm() {
    if (!confirmBtn) return;
    // Disabled before the scale effect, so that a second tap during it cannot send the rewards
    // twice.
    confirmBtn->interactable(false);
    engine::Ref<UI_Goblins_RewardPanel> self(this);
    CustomExtension::ShowScaleEffect(confirmBtn.get(), [self] {
        if (!self) return;
        UI_Goblins_StorePanel* store = UI_Goblins_StorePanel::Held();
        engine::Transform* layer = store ? store->transform() : nullptr;
        const engine::Vector3 from = self->rewardRoot ? self->rewardRoot->position() : engine::Vector3{};
        for (const auto& [type, count] : self->rewardDict)
            GoblinsExtManager::Instance()->ShowEffect(from, layer, type, count);
        self->Close(true);
    });
}
