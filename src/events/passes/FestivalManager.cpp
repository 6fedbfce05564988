/*
 * Feeds the shared pass model with pointers into the New-Year record and reward table, so the
 * model works on the live data, not on copies.
 */
#include "events/passes/FestivalManager.h"

#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "events/passes/FestivalData.h"
#include "events/passes/UI_FestivalBattlePass.h"

FestivalManager::FestivalManager() {
    BattleRewardConfig = engine::Resources::Load<NewYearBattlePassReward>(NewYearBattlePassReward::AssetPath);
}

SeasonalPassModel::Record FestivalManager::ActivityData() const {
    GameManager* root = GameManager::Instance();
    FestivalData* data = root ? root->GetFestivalData().get() : nullptr;
    // Without a game root or a record the model gets an empty Record.
    if (!data) return {};
    // Matched by position: the two level lists share a type, so swapping them would still compile.
    return {data, &data->battlePassScore, &data->gainNormalRewardLevel, &data->gainGoldRewardLevel,
            &data->isGoldBattlePass};
}

SeasonalPassModel::Table FestivalManager::Rewards() const {
    const NewYearBattlePassReward* t = BattleRewardConfig.get();
    if (!t) return {};
    return {&t->level,     &t->type_free, &t->num_free,   &t->param_free,
            &t->type_gold, &t->num_gold,  &t->param_gold, &t->exp};
}

void FestivalManager::RefreshPassScreen() {
    UI_FestivalBattlePass::Refresh();
}
