/*
 * Connects the Christmas tile to the shared SeasonalPassTile logic, passing its own manager, step
 * loop and pass screen.
 */
#include "events/passes/ItemActivity_Halloween.h"

#include "events/passes/HalloweenManager.h"
#include "events/passes/SeasonalPassTile.h"
#include "events/passes/UI_HalloweenBattlePass.h"

void ItemActivity_Halloween::SetUp() {
    SeasonalPassTile::SetUp(*this, *HalloweenManager::Instance(), stepTask_, StepEverySecond,
                            &UI_HalloweenBattlePass::Open);
}

void ItemActivity_Halloween::Step() {
    SeasonalPassTile::Step(*this, *HalloweenManager::Instance());
}

engine::Routine ItemActivity_Halloween::StepEverySecond(engine::Ref<ItemActivity_Halloween> self) {
    // Ends when the tile is gone or its activity is null; it does not resume by itself.
    while (self && self->activity) {
        self->Step();
        co_yield engine::WaitForSecondsRealtime(1);
    }
}
