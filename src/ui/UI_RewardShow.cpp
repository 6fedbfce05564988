/*
 * Rebuilds the reward grid on each Set and connects the confirm button. Confirming offers every
 * reward to the flight hook; if a flight starts, its end closes the screen, otherwise the screen
 * closes at once.
 */
#include "ui/UI_RewardShow.h"

#include "engine/core/GameObject.h"

void UI_RewardShow::Set(const std::vector<RewardConfig>& list, UISystemType type,
                        std::function<void()> close) {
    if (rewardItem_content) {
        engine::Transform* grid = rewardItem_content->transform();
        // Counting down matters because DestroyImmediate removes the child at once and shifts the
        // indexes after it.
        for (int i = grid->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->GetChild(i)->gameObject());
    }
    curRewardList = list;
    onClose = std::move(close);
    hasCallRewardShowFinish = false;

    if (rewardItem_content) {
        const size_t n = list.size();
        int columns = 4;
        float cell = 120, sx = 10, sy = 10;
        // One reward gets a single 170 cell; three get two columns of 150, so two rows; five get
        // four columns of 120, also two rows.
        if (n <= 1) {
            columns = 1, cell = 170, sx = 0, sy = 0;
        } else if (n <= 3) {
            columns = 2, cell = 150, sx = 30, sy = 20;
        }
        rewardItem_content->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        rewardItem_content->constraintCount(columns);
        rewardItem_content->cellSize({cell, cell});
        rewardItem_content->spacing({sx, sy});
        for (const RewardConfig& reward : list) {
            if (!rewardItem) break;
            engine::GameObject* go =
                engine::Instantiate(rewardItem->gameObject(), rewardItem_content->transform());
            go->SetActive(true);
            auto* cell = go->GetComponent<Item_Reward>();
            cell->Set(reward, type);
            cell->SetTips(go->transform(), {40, -60}, "UI_RewardShow");
        }
    }
    if (confirm_btn) {
        // Clearing first keeps a repeated Set from leaving several confirm handlers.
        confirm_btn->onClick().RemoveAllListeners();
        engine::Ref<UI_RewardShow> self = this;
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmBtn();
        });
    }
}

void UI_RewardShow::OnConfirmBtn() {
    bool started = false;
    if (StartFlight) {
        engine::Ref<UI_RewardShow> self = this;
        // The call stands left of the ||, so every reward is offered; with started on the left,
        // the first success would skip the rest.
        for (const RewardConfig& reward : curRewardList)
            started = StartFlight(*this, reward,
                                  [self] {
                                      if (self) self->RewardShowFinish();
                                  }) ||
                      started;
    }
    if (started) return;
    if (onClose) onClose();
    Dispose();
}

void UI_RewardShow::RewardShowFinish() {
    // Each started flight calls back, and only the first may run onClose and dispose the screen.
    if (hasCallRewardShowFinish) return;
    hasCallRewardShowFinish = true;
    if (onClose) onClose();
    Dispose();
}
