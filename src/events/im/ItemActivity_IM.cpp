/*
 * Drives the tile from a tap to one of two screens. AskRewardState asks the server for the reward
 * state, and OnRewardState then branches: login and the main screen, a "not open" toast, or the
 * settlement by way of a coroutine that waits for the rank table. Replies arrive later, so
 * callbacks hold a Ref to the tile and test it before use. Paths that end early make the tile
 * interactable again, or it could not be tapped for another try.
 */
#include "events/im/ItemActivity_IM.h"

#include "data/LocalizationHelper.h"
#include "engine/core/Time.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMActivityReward.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/passes/ActivityManager.h"
#include "platform/CounterHelper.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_World.h"

namespace {

std::shared_ptr<IMActivityData> TileRecord() {
    return IMActivityManager::Instance()->ActivityData();
}

}  // namespace

// Gives −1 while there is no activity record, which keeps "unknown" apart from the states 0, 1 and
// 2 handled in OnRewardState.
int ItemActivity_IM::RewardClaimState() const {
    std::shared_ptr<IMActivityData> record = TileRecord();
    return record ? record->rewardClaimState : -1;
}

void ItemActivity_IM::OnCheatPress() {
    CounterHelper::PlayerDet(LocalizationHelper::GetWord(kTitleKey), "世界", "", "", "", "");
}

void ItemActivity_IM::AfterStep(GameActivityEntity& a) {
    if (a.nextOpenExpireTime >= 0) return;
    // Zeroed before the request goes out: the guard above returns for 0, so later steps do not
    // send another reload while the value stays there.
    a.nextOpenExpireTime = 0;
    engine::Ref<ItemActivity_IM> self(this);
    ActivityManager::Instance()->LoadAllActivity([self](const ActivityManager::ActivityList&) {
        if (self) self->SetUp();
    });
}

void ItemActivity_IM::AskRewardState() {
    engine::Ref<ItemActivity_IM> self(this);
    IMActivityManager* im = IMActivityManager::Instance();
    im->CheckIMRankReward(kActivityId, [self](std::optional<IMRewardState> state) {
        if (self) self->OnRewardState(state);
    });
    // Requested alongside the state so the table may already be there if a settlement is due;
    // WaitForRankTable covers the case where it is not.
    im->LoadIMRankRewardList(kActivityId);
}

void ItemActivity_IM::OnRewardState(std::optional<IMRewardState> state) {
    if (!state) return SetInteractable(true);
    if (std::shared_ptr<IMActivityData> record = TileRecord()) record->rewardClaimState = state->receiveState;
    switch (state->receiveState) {
        // State 2 is what OpenSettlement's callback writes after a settlement, so a settled player
        // takes the same way in as one with state 0. State 1 means a settlement still waits.
        case 0:
        case 2: {
            const bool open = _activityEntity && _activityEntity->IsOpen();
            // Nothing scheduled also lets the player in; after the end the main screen refuses
            // with its own expiry message.
            if (open || !_activityEntity || _activityEntity->nextOpenExpireTime <= 0) {
                showRed = 1;
                engine::Ref<ItemActivity_IM> self(this);
                IMActivityManager::Instance()->ActivityLogin(
                    kActivityId, [self](std::optional<IMActivityPlayerInfo> info) {
                        if (self) self->OnLogin(info);
                    });
            } else {
                SetInteractable(true);
                TipManager::ShowNotification(LocalizationHelper::GetWord("活动未开放"), kToastSeconds);
            }
            return;
        }
        case 1:
            ClaimRankReward(state->rank);
            return;
        default:
            SetInteractable(true);
    }
}

void ItemActivity_IM::OnLogin(std::optional<IMActivityPlayerInfo> info) {
    SetInteractable(true);
    if (!info) return;
    const int rank = info->rank;
    // Only the rank is captured, by value, because the panel opens after this call has returned
    // and info is gone.
    UIMgr::TryAsyncOpen<UI_IMMainPanel>("", [rank](UI_IMMainPanel* main) {
        if (main) main->SetPlayerRank(rank);
    });
}

void ItemActivity_IM::ClaimRankReward(int rank) {
    StartCoroutine(WaitForRankTable(engine::Ref<ItemActivity_IM>(this), rank));
}

engine::Routine ItemActivity_IM::WaitForRankTable(engine::Ref<ItemActivity_IM> self, int rank) {
    IMActivityManager* im = IMActivityManager::Instance();
    const double start = engine::Time::realtimeSinceStartup();
    // Counts from the start because AskRewardState has just sent the first load. With a wait of 15
    // seconds and a resend every 5, further loads go out at about 5 and 10 seconds; at 15 the
    // give-up test comes first and ends the wait.
    double lastSend = start;
    while (!im->GetRankRewardConfig(rank)) {
        const double now = engine::Time::realtimeSinceStartup();
        if (now - start >= kTableWaitSeconds) {
            // One lost load would otherwise leave the tile dead; the next tap starts over.
            self->SetInteractable(true);
            TipManager::ShowNotification(LocalizationHelper::GetWord("网络请求失败"), kToastSeconds);
            co_return;
        }
        if (now - lastSend >= kTableResendSeconds) {
            lastSend = now;
            im->LoadIMRankRewardList(kActivityId);
        }
        co_yield nullptr;
        // The tile may have been destroyed during the yield, so it is tested before the loop or
        // the code after it touches it again.
        if (!self) co_return;
    }
    self->OpenSettlement(rank);
}

void ItemActivity_IM::OpenSettlement(int rank) {
    engine::Ref<ItemActivity_IM> self(this);
    UIMgr::TryAsyncOpen<UI_IMActivityReward>(
        UI_IMActivityReward::kUIName, [self, rank](UI_IMActivityReward* screen) {
            if (!screen) {
                if (self) self->SetInteractable(true);
                return;
            }
            screen->SetUp(rank, [self, rank] {
                // The tile becomes tappable only here, once the settlement reports that it is
                // done. The record, counter and world page are updated even if the tile itself is
                // gone by then.
                if (self) self->SetInteractable(true);
                if (std::shared_ptr<IMActivityData> record = TileRecord()) {
                    record->rewardClaimState = 2;
                    record->SetDirty();
                }
                IMActivityManager::Instance()->SendIMCounter("结算", rank);
                if (UI_World* world = UIMgr::Find<UI_World>()) world->LoadActivity();
            });
        });
}
