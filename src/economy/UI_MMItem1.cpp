/*
 * Draws one main-mission target as a row with a single button that serves two purposes. Init ties
 * the row to its target and screen, and Refresh then works out everything shown from the current
 * epoch's settings, the progress and the steps already claimed. Refresh leaves its decision in
 * claimStep, and OnButtonDown acts on that value, so the two must stay in step. A claim goes
 * through UI_MainMission::FlyAndGrant, whose callback refreshes the row and then the screen's
 * epoch button.
 */
#include "economy/UI_MMItem1.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/RewardH.h"
#include "economy/UI_MainMission.h"
#include "engine/base/NetFormat.h"

namespace {

// The two formats differ in the colour of the progress number: black once the target is complete,
// red while it is open.
constexpr const char* kMMInfoDone = "{0}：<color=#000000>{1}</color> / {2}";
constexpr const char* kMMInfoOpen = "{0}：<color=#AD2D2D>{1}</color> / {2}";

}  // namespace

// Old listeners are dropped before the new one is added, so a second Init does not make one press
// act twice. The listener tests its reference first because the button may outlive the row.
void UI_MMItem1::Init(MainMissionType type, UI_MainMission* screen) {
    CurType = type;
    owner.reset(screen);
    engine::Ref<UI_MMItem1> self(this);
    if (btnAction) {
        btnAction->onClick().RemoveAllListeners();
        btnAction->onClick().AddListener([self] {
            if (self) self->OnButtonDown();
        });
    }
    Refresh();
}

// Returns without touching the row when the player's mission data or the epoch's entry for this
// type is missing.
void UI_MMItem1::Refresh() {
    GameManager* root = GameManager::Instance();
    const MainMissionReach* reach =
        MainMissionUtils::GetMainMissionReach(MainMissionUtils::CurEpoch(), CurType);
    if (!root || !root->MainMissionData || !reach) return;
    if (redPoint) redPoint->SetActive(false);
    const int progress = MainMissionUtils::GetProgress(CurType);
    const bool complete = MainMissionUtils::IsComplete(CurType);
    if (tvInfo)
        tvInfo->text(engine::NetFormat::Format(
            complete ? kMMInfoDone : kMMInfoOpen,
            LocalizationHelper::GetWord(EnumExtension::ToDescription(CurType)), progress, reach->reachCount));
    if (finished) finished->SetActive(complete);
    // Reset before the reward is looked at, so each later return leaves the button leading to the
    // target's screen rather than claiming an old step.
    claimStep = -1;
    if (btnAction) {
        btnAction->gameObject()->SetActive(!complete);
        btnAction->interactable(MainMissionUtils::IsUnlockGotoButton(CurType));
    }
    if (btnText) btnText->text(LocalizationHelper::GetWord("前往"));
    const std::vector<int>& claimed = root->MainMissionData->GetRewardList(CurType);
    // The next reward is the first in settings order whose step is not in the claimed list,
    // whether or not it has been reached. With steps 5, 10, 20 and 5 claimed, it is 10.
    auto next = std::find_if(reach->MissionRewards.begin(), reach->MissionRewards.end(),
                             [&](const MainMissionReward& r) {
                                 return std::find(claimed.begin(), claimed.end(), r.step) == claimed.end();
                             });
    if (next == reach->MissionRewards.end()) {
        if (rewardIcon) rewardIcon->gameObject()->SetActive(false);
        if (tvStep) tvStep->text("");
        return;
    }
    if (rewardIcon) {
        rewardIcon->gameObject()->SetActive(true);
        rewardIcon->sprite(RewardH::GetIcon(next->reward, UISystemType::Common));
    }
    if (tvRewardAmount) tvRewardAmount->text(RewardH::GetAmount(next->reward, true));
    // The bar covers the stretch from the preceding step to this one, not from zero: with steps 5
    // and 10 and progress 7 it is (7 - 5) / (10 - 5) = 0.4, while the text reads 7/10. Equal steps
    // would divide by zero, so they count as full, and the clamp holds progress outside the
    // stretch to 0 or 1.
    const int previous = next == reach->MissionRewards.begin() ? 0 : std::prev(next)->step;
    if (stepFill)
        stepFill->fillAmount(next->step == previous
                                 ? 1.0f
                                 : std::clamp(static_cast<float>(progress - previous) /
                                                  static_cast<float>(next->step - previous),
                                              0.0f, 1.0f));
    // Capped at the step, so progress 12 against step 10 reads 10/10.
    const std::string reached = std::to_string(std::min(progress, next->step));
    if (tvStep)
        tvStep->text(engine::NetFormat::Format(
            "{0}/{1}",
            progress < next->step ? engine::NetFormat::Format("<color=#AD2D2D>{0}</color>", reached)
                                  : reached,
            next->step));
    if (progress < next->step) return;
    // From here the button claims. It has to be shown again because a complete target hid it
    // above, though rewards may still be waiting.
    claimStep = next->step;
    if (btnAction) {
        btnAction->gameObject()->SetActive(true);
        // A claim waiting for the ledger is not sent again.
        btnAction->interactable(!MainMissionManager::Instance()->IsClaiming(CurType, claimStep));
    }
    if (redPoint) redPoint->SetActive(true);
    if (btnText) btnText->text(LocalizationHelper::GetWord("领取"));
}

// Follows the choice made by the last Refresh: a negative claimStep leads to the target's screen,
// anything else claims that step.
void UI_MMItem1::OnButtonDown() {
    if (claimStep < 0) {
        if (btnAction) CustomExtension::ShowScaleEffect(btnAction.get());
        MainMissionManager::Instance()->GotoUI(CurType);
        return;
    }
    // The step is looked up again at the press, and nothing is sent if the current epoch's
    // settings no longer hold it.
    const MainMissionReach* reach =
        MainMissionUtils::GetMainMissionReach(MainMissionUtils::CurEpoch(), CurType);
    if (!reach) return;
    auto reward = std::find_if(reach->MissionRewards.begin(), reach->MissionRewards.end(),
                               [&](const MainMissionReward& r) { return r.step == claimStep; });
    if (reward == reach->MissionRewards.end()) return;
    // Locked before the request so a second press cannot send the same claim. The Refresh in the
    // callback sets the button again, whether the claim was paid or not.
    if (btnAction) btnAction->interactable(false);
    engine::Ref<UI_MMItem1> self(this);
    UI_MainMission::FlyAndGrant(rewardIcon ? rewardIcon->transform() : nullptr, CurType, claimStep,
                                [self](bool) {
                                    if (!self) return;
                                    self->Refresh();
                                    if (self->owner) self->owner->RefreshEpochButton();
                                });
}
