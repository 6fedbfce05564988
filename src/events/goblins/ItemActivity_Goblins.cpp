/*
 * Carries a tap on the tile through a chain of asynchronous answers. AskRewardState requests the
 * reward state, OnRewardState stores it in the shared activity record and branches, and OnLogin or
 * WaitForRankTable finishes the job. Every ending that still has a tile calls
 * SetInteractable(true), so a new branch must do the same or the tile may stay blocked. The
 * callbacks hold a Ref and test it, since the tile can be gone when an answer arrives.
 */
#include "events/goblins/ItemActivity_Goblins.h"

#include "data/LocalizationHelper.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Reward.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_World.h"

namespace {

std::shared_ptr<GoblinsSaveData> TileRecord() {
    return GoblinsExtManager::Instance()->ActivityData();
}

}  // namespace

// Gives -1 when there is no record, which keeps "unknown" apart from the states 0, 1 and 2 handled
// below.
int ItemActivity_Goblins::RewardClaimState() const {
    std::shared_ptr<GoblinsSaveData> record = TileRecord();
    return record ? record->rewardClaimState : -1;
}

void ItemActivity_Goblins::AskRewardState() {
    engine::Ref<ItemActivity_Goblins> self(this);
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    ext->CheckRankReward(id, [self](std::optional<IMRewardState> state) {
        if (self) self->OnRewardState(state);
    });
    ext->TakeRankRewardLoadFailure();  // only a failure of this tap's load ends the wait
    // Requested before the state is known, so a claim may find the table already loaded.
    ext->LoadRankRewardList(id);
}

void ItemActivity_Goblins::OnRewardState(std::optional<IMRewardState> state) {
    if (!state) return SetInteractable(true);
    if (std::shared_ptr<GoblinsSaveData> record = TileRecord())
        record->rewardClaimState = state->receiveState;
    // A missing entity counts as closed. Only states 0 and 2 look at this flag; state 1 goes to
    // the claim even when the activity is closed.
    const bool open = _activityEntity && _activityEntity->IsOpen();
    switch (state->receiveState) {
        case 0:
        case 2:
            if (open) {
                showRed = 1;
                engine::Ref<ItemActivity_Goblins> self(this);
                GoblinsExtManager::Instance()->ActivityLogin(
                    id,
                    [self](std::optional<IMActivityPlayerInfo> info) {
                        if (self) self->OnLogin(info);
                    },
                    std::nullopt, false);
            } else {
                SetInteractable(true);
                TipManager::ShowNotification(LocalizationHelper::GetWord("活动未开放"), kToastSeconds);
            }
            return;
        case 1:
            ClaimRankReward(state->rank);
            return;
        default:
            SetInteractable(true);
    }
}

void ItemActivity_Goblins::OnLogin(std::optional<IMActivityPlayerInfo> info) {
    SetInteractable(true);
    if (info) GoblinsManager::Instance()->EnterGLevel(kLevelName, info->rank);
}

void ItemActivity_Goblins::ClaimRankReward(int rank) {
    StartCoroutine(WaitForRankTable(engine::Ref<ItemActivity_Goblins>(this), rank));
}

engine::Routine ItemActivity_Goblins::WaitForRankTable(engine::Ref<ItemActivity_Goblins> self, int rank) {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    // The table is tested before the failure flag, so a table that is already present opens the
    // screen without a single yield.
    while (!ext->GetRankRewardConfig(rank)) {
        if (ext->TakeRankRewardLoadFailure()) {
            if (self) self->SetInteractable(true);
            co_return;
        }
        co_yield nullptr;
        // The tile may have been destroyed while the routine was suspended, so it is tested again
        // after each resume.
        if (!self) co_return;
    }
    UIMgr::TryAsyncOpen<UI_Goblins_Reward>(UI_Goblins_Reward::kUIName,
                                           [self, rank](UI_Goblins_Reward* screen) {
                                               if (!screen) {
                                                   if (self) self->SetInteractable(true);
                                                   return;
                                               }
                                               screen->SetUp(rank, [self] {
                                                   // The record is set to 2 before LoadActivity, so a
                                                   // reload that reads it finds the new state. Both
                                                   // steps run even if the tile is gone.
                                                   if (self) self->SetInteractable(true);
                                                   if (std::shared_ptr<GoblinsSaveData> record = TileRecord())
                                                       record->rewardClaimState = 2;
                                                   if (UI_World* world = UIMgr::Find<UI_World>())
                                                       world->LoadActivity();
                                               });
                                           });
}
