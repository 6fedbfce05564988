/*
 * Connects the New-Year tile to the shared SeasonalPassTile logic, passing its own manager, step
 * loop and pass screen.
 */
#include "events/passes/ItemActivity_Festival.h"

#include "events/passes/FestivalManager.h"
#include "events/passes/SeasonalPassTile.h"
#include "events/passes/UI_FestivalBattlePass.h"

void ItemActivity_Festival::SetUp() {
    SeasonalPassTile::SetUp(*this, *FestivalManager::Instance(), stepTask_, StepEverySecond,
                            &UI_FestivalBattlePass::Open);
}

void ItemActivity_Festival::Step() {
    SeasonalPassTile::Step(*this, *FestivalManager::Instance());
}

engine::Routine ItemActivity_Festival::StepEverySecond(engine::Ref<ItemActivity_Festival> self) {
    // Ends when the tile is gone or its activity is null; it does not resume by itself.
    while (self && self->activity) {
        self->Step();
        co_yield engine::WaitForSecondsRealtime(1);
    }
}
