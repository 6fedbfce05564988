/*
 * Draws the miracle target as a headline, a goto button and a cell for each miracle listed for the
 * epoch. Refresh throws the old cells away and builds new ones from the template, so no cell keeps
 * state between refreshes. A cell's claim button calls Claim, which sends the request through
 * UI_MainMission::FlyAndGrant and, when the answer comes, refreshes the row and the screen's epoch
 * button. For this target a reward's step is the miracle's id, which is what links cells, rewards
 * and the claimed list.
 */
#include "economy/UI_MMItem2.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "data/MiracleConfig.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/RewardH.h"
#include "economy/UI_MainMission.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// Hides the template before the first Refresh, which clones it and activates the clones. Clearing
// the listeners keeps a repeated Init from opening the target's screen twice per press.
void UI_MMItem2::Init(MainMissionType type, UI_MainMission* screen) {
    CurType = type;
    owner.reset(screen);
    if (cellTemplate) cellTemplate->SetActive(false);
    if (btnGoto) {
        btnGoto->onClick().RemoveAllListeners();
        btnGoto->onClick().AddListener([button = engine::Ref<engine::Button>(btnGoto)] {
            if (button) CustomExtension::ShowScaleEffect(button.get());
            MainMissionManager::Instance()->GotoUI(MainMissionType::UnlockMiricle);
        });
    }
    Refresh();
}

// Without mission data or an entry for the current epoch the row stays as it was. Without a cell
// root or template the headline and goto button are still updated, but no cells are touched.
void UI_MMItem2::Refresh() {
    GameManager* root = GameManager::Instance();
    const MainMissionReach* reach =
        MainMissionUtils::GetMainMissionReach(MainMissionUtils::CurEpoch(), CurType);
    if (!root || !root->MainMissionData || !reach) return;
    const int progress = MainMissionUtils::GetProgress(CurType);
    const bool complete = MainMissionUtils::IsComplete(CurType);
    if (tvInfo)
        tvInfo->text(engine::NetFormat::Format(
            complete ? "{0}：<color=#000000>{1}</color> / {2}" : "{0}：<color=#AD2D2D>{1}</color> / {2}",
            LocalizationHelper::GetWord(EnumExtension::ToDescription(CurType)), progress, reach->reachCount));
    if (finished) finished->SetActive(complete);
    if (btnGoto) {
        btnGoto->gameObject()->SetActive(!complete);
        btnGoto->interactable(MainMissionUtils::IsUnlockGotoButton(CurType));
    }
    if (btnText) btnText->text(LocalizationHelper::GetWord("前往"));
    if (!cellRoot || !cellTemplate) return;
    // Runs from the last child to the first because immediate destruction shifts the later
    // indexes. The template may itself sit under the root, so it is spared.
    for (int i = cellRoot->childCount() - 1; i >= 0; --i) {
        engine::GameObject* cell = cellRoot->GetChild(i)->gameObject();
        if (cell != cellTemplate.get()) engine::Object::DestroyImmediate(cell);
    }
    auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
    const std::vector<int>& claimed = root->MainMissionData->GetRewardList(CurType);
    engine::Ref<UI_MMItem2> self(this);
    for (const std::string& text : reach->miracleId) {
        int64_t parsed = 0;
        // An id in the settings that does not parse as a number gets no cell, and the rest of the
        // list goes on.
        if (!engine::NetFormat::TryParseInt(text, parsed)) continue;
        const int id = static_cast<int>(parsed);
        engine::GameObject* cell = engine::Instantiate(cellTemplate.get(), cellRoot.get());
        cell->SetActive(true);
        const bool gained = MainMissionUtils::IsMiracleGained(id);
        auto reward = std::find_if(reach->MissionRewards.begin(), reach->MissionRewards.end(),
                                   [id](const MainMissionReward& r) { return r.step == id; });
        // A miracle without a matching reward is allowed: its cell has nothing to claim and shows
        // the check mark as soon as it is gained.
        const bool hasReward = reward != reach->MissionRewards.end();
        const bool isClaimed = std::find(claimed.begin(), claimed.end(), id) != claimed.end();
        if (engine::Transform* icon = cell->transform()->Find("Miracle_img"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) {
                if (miracles)
                    if (std::optional<std::string> name = miracles->Get_icon(id))
                        image->sprite(engine::Resources::Load<engine::Sprite>(kMiracleIconFolder + *name));
                // White leaves the sprite in its own colours; black marks a miracle not gained
                // yet.
                image->color(gained ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
            }
        // The check mark and the claim button exclude each other. Gained with an unclaimed reward
        // shows the claim button; once claimed, the check mark takes its place. A miracle not
        // gained shows neither.
        if (engine::Transform* check = cell->transform()->Find("Checkmark_img"))
            check->gameObject()->SetActive(gained && (isClaimed || !hasReward));
        engine::Transform* claim = cell->transform()->Find("BtnClaim");
        if (!claim) continue;
        const bool claimable = gained && hasReward && !isClaimed;
        claim->gameObject()->SetActive(claimable);
        if (!claimable) continue;
        if (engine::Transform* icon = claim->Find("Reward"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
                image->sprite(RewardH::GetIcon(reward->reward, UISystemType::Common));
        if (engine::Transform* amount = claim->Find("Reward/tvReward"))
            if (auto* t = amount->gameObject()->GetComponent<engine::Text>())
                t->text(RewardH::GetAmount(reward->reward, true));
        if (auto* button = claim->gameObject()->GetComponent<engine::Button>()) {
            // A claim waiting for the ledger is not sent again.
            button->interactable(
                !MainMissionManager::Instance()->IsClaiming(MainMissionType::UnlockMiricle, id));
            button->onClick().RemoveAllListeners();
            engine::Ref<engine::Button> pressed(button);
            // Captures the id by value and the button by reference handle, since the loop's locals
            // are gone when the press comes and a later Refresh may have destroyed the cell.
            button->onClick().AddListener([self, id, pressed] {
                if (self && pressed) self->Claim(id, pressed.get());
            });
        }
    }
}

// The button is locked at once against a second press. The callback captures the row alone and not
// the button, because Refresh destroys the cell that held it; the new cell takes its state from
// the mission data.
void UI_MMItem2::Claim(int miracleId, engine::Button* button) {
    if (button) button->interactable(false);
    engine::Ref<UI_MMItem2> self(this);
    UI_MainMission::FlyAndGrant(button ? button->transform() : nullptr, MainMissionType::UnlockMiricle,
                                miracleId, [self](bool) {
                                    if (!self) return;
                                    self->Refresh();
                                    if (self->owner) self->owner->RefreshEpochButton();
                                });
}
