/*
 * Feeds the shared pass model with pointers into the Christmas record and reward table; despite
 * the Halloween names, the data behind both is the Christmas pass's.
 */
#include "events/passes/HalloweenManager.h"

#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "events/passes/ChristmasData.h"
#include "events/passes/UI_HalloweenBattlePass.h"

HalloweenManager::HalloweenManager() {
    BattleRewardConfig =
        engine::Resources::Load<ChristmasBattlePassReward>(ChristmasBattlePassReward::AssetPath);
}

SeasonalPassModel::Record HalloweenManager::ActivityData() const {
    GameManager* root = GameManager::Instance();
    ChristmasData* data = root ? root->GetHalloweenData().get() : nullptr;
    // Without a game root or a record the model gets an empty Record.
    if (!data) return {};
    // Matched by position: the two level lists share a type, so swapping them would still compile.
    return {data, &data->battlePassScore, &data->gainNormalRewardLevel, &data->gainGoldRewardLevel,
            &data->isGoldBattlePass};
}

SeasonalPassModel::Table HalloweenManager::Rewards() const {
    const ChristmasBattlePassReward* t = BattleRewardConfig.get();
    if (!t) return {};
    return {&t->level,     &t->type_free, &t->num_free,   &t->param_free,
            &t->type_gold, &t->num_gold,  &t->param_gold, &t->exp};
}

void HalloweenManager::RefreshPassScreen() {
    UI_HalloweenBattlePass::Refresh();
}
