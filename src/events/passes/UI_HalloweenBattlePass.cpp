/*
 * Ties the shared seasonal pass screens to HalloweenManager. The pass screen and the buy-level
 * dialog reach the same singleton through Pass(), so both act on one model. MakeRow and
 * OpenBuyLevel choose this pass's own row and dialog types.
 */
#include "events/passes/UI_HalloweenBattlePass.h"

#include "events/passes/HalloweenManager.h"
#include "ui/UIMgr.h"

const SeasonalPassTexts UI_HalloweenBattlePass::kTexts{"圣诞节活动玩法说明", "HalloweenBP", "圣诞节征战令",
                                                       false};

void UI_HalloweenBattlePass::Refresh() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_HalloweenBattlePass* screen = ui ? ui->FindUI<UI_HalloweenBattlePass>() : nullptr;
    // The redraw is skipped for an inactive screen as well as for a missing one.
    if (screen && screen->gameObject()->activeInHierarchy()) screen->RefreshInUI();
}

void UI_HalloweenBattlePass::Open() {
    UIMgr::TryAsyncOpen<UI_HalloweenBattlePass>();
}

SeasonalPassModel& UI_HalloweenBattlePass::Pass() const {
    return *HalloweenManager::Instance();
}

SeasonalBPRewardItem* UI_HalloweenBattlePass::MakeRow(engine::GameObject* row) const {
    return row ? row->GetComponent<HalloweenBPRewardItem>() : nullptr;
}

void UI_HalloweenBattlePass::OpenBuyLevel() {
    // Locals are captured by value since the dialog arrives later; buyLevel 10 is passed as the
    // range 9 to 10.
    const int low = buyLevel - 1, high = buyLevel, points = buyLevelAdd, cost = buyLevelCost;
    UIMgr::TryAsyncOpen<UI_Halloween_BP_BuyLevel>(
        "", [low, high, points, cost](UI_Halloween_BP_BuyLevel* dialog) {
            if (dialog) dialog->SetInfo(low, high, points, cost);
        });
}

SeasonalPassModel& UI_Halloween_BP_BuyLevel::Pass() const {
    return *HalloweenManager::Instance();
}
