/*
 * Binds the shared seasonal pass screens to FestivalManager. The pass screen and its buy-level
 * dialog both return that singleton from Pass(), so they work on one model. MakeRow and
 * OpenBuyLevel supply the concrete row and dialog types.
 */
#include "events/passes/UI_FestivalBattlePass.h"

#include "events/passes/FestivalManager.h"
#include "ui/UIMgr.h"

const SeasonalPassTexts UI_FestivalBattlePass::kTexts{"新年活动玩法说明", "FestivalBP", "元旦征战令", true};

void UI_FestivalBattlePass::Refresh() {
    UIMgr* ui = UIMgr::HeldInstance();
    // A null UIMgr, a screen that isn't found and an inactive one all end in no redraw.
    UI_FestivalBattlePass* screen = ui ? ui->FindUI<UI_FestivalBattlePass>() : nullptr;
    if (screen && screen->gameObject()->activeInHierarchy()) screen->RefreshInUI();
}

void UI_FestivalBattlePass::Open() {
    UIMgr::TryAsyncOpen<UI_FestivalBattlePass>();
}

SeasonalPassModel& UI_FestivalBattlePass::Pass() const {
    return *FestivalManager::Instance();
}

SeasonalBPRewardItem* UI_FestivalBattlePass::MakeRow(engine::GameObject* row) const {
    return row ? row->GetComponent<FestivalBPRewardItem>() : nullptr;
}

void UI_FestivalBattlePass::OpenBuyLevel() {
    // Copied into locals because the dialog opens asynchronously and its callback must not read
    // this screen later; buyLevel 5 gives low 4 and high 5.
    const int low = buyLevel - 1, high = buyLevel, points = buyLevelAdd, cost = buyLevelCost;
    UIMgr::TryAsyncOpen<UI_Festival_BP_BuyLevel>("",
                                                 [low, high, points, cost](UI_Festival_BP_BuyLevel* dialog) {
                                                     if (dialog) dialog->SetInfo(low, high, points, cost);
                                                 });
}

SeasonalPassModel& UI_Festival_BP_BuyLevel::Pass() const {
    return *FestivalManager::Instance();
}
