/*
 * Fills the daily-missions screen from the mission table and the player's record, and keeps its
 * chests in step with the day's liveness. Each OnView rebuilds the rows, sorts them and calls
 * RefreshLiveness, which sets the bar, the chests' looks and their click handlers. A reached chest
 * opens the claim pop-up, or does nothing once claimed, and one not reached shows the bubble with
 * its diamonds. The shared InCliam flag blocks a second claim until RefreshLiveness clears it, so
 * LivenessSliderAni must end there too.
 */
#include "hub/UI_DailyMission.h"

#include <string>

#include "core/EffectExtension.h"
#include "core/TimerManager_New.h"
#include "economy/GameManager.h"
#include "economy/RevolutionPage.h"
#include "economy/UI_Intensify.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/Text.h"
#include "hub/DailyMissionConfig_AssetItem.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_DailyMissionTreasureCliam.h"
#include "platform/CounterHelper.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Shake.h"

namespace {

DailyMissionData* ScreenRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->DailyMissionData.get() : nullptr;
}

const DailyMissionConfig_AssetItem* ScreenTable() {
    return DailyMissionManager::Instance()->Config();
}

// The liveness that opens chest index i (0 to 4).
int Threshold(const DailyMissionConfig_AssetItem& table, int i) {
    // Entry 0 of liveness belongs to no chest: with entries 0, 20 and 40, chest 0 opens at 20 and
    // chest 1 at 40.
    const size_t k = static_cast<size_t>(i) + 1;
    return k < table.liveness.size() ? table.liveness[k] : 0;
}

bool ChestClaimed(const DailyMissionData& data, int i) {
    // Keys are the chest number from 1 as text, so chest 0 is found under "1". A missing key
    // counts as not claimed.
    auto it = data.treasureStateDict.find(std::to_string(i + 1));
    return it != data.treasureStateDict.end() && it->second;
}

}  // namespace

void UI_DailyMission::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<UI_DailyMission>();
    engine::PrefabLoader::RegisterComponent<UI_DailyMissionItem>();
    engine::PrefabLoader::RegisterComponent<UI_DailyMissionTreasureCliam>();
}

void UI_DailyMission::Awake() {
    if (DailyMissionData* data = ScreenRecord()) {
        data->InitMissionStateDict();
        data->InitTreasureStateDict();
    }
    if (close_btn) {
        engine::Ref<UI_DailyMission> self(this);
        close_btn->onClick().RemoveAllListeners();
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
    }
}

void UI_DailyMission::OnView() {
    UIBase::OnView();
    if (transform()->childCount() > 0) {
        engine::Ref<UI_DailyMission> self(this);
        // The list goes back to its top, position 1, from the zoom's callback, by which time the
        // screen may be gone. The scroll view is looked up as the parent of content's parent.
        EffectExtension::ZoomEffect_Bounce(transform()->GetChild(0), 0.2f, [self] {
            if (!self || !self->content) return;
            engine::Transform* viewport = self->content->transform()->parent();
            engine::Transform* scroll = viewport ? viewport->parent() : nullptr;
            if (auto* rect = scroll ? scroll->GetComponent<engine::ScrollRect>() : nullptr)
                rect->verticalNormalizedPosition(1);
        });
    }
    RebuildRows();
    RefreshLiveness();
    if (UIMgr* mgr = UIMgr::HeldInstance())
        if (auto* research = mgr->FindUI<UI_Intensify>();
            research && research->revolutionPage && research->revolutionPage->LightEffect)
            research->revolutionPage->LightEffect->SetActive(false);
    ResetAwardPopups();
}

void UI_DailyMission::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("关闭", "发展", "任务", "", "", "");
}

void UI_DailyMission::OnCloseButtonDown() {
    UIMgr::Instance()->CloseUI(UIMgr::GetUIName<UI_DailyMission>(), false);
}

void UI_DailyMission::RebuildRows() {
    if (dailyMisisonItem_go) dailyMisisonItem_go->SetActive(false);
    // Old rows are destroyed before the table is checked, so a missing table leaves the list empty
    // rather than stale.
    for (engine::Ref<UI_DailyMissionItem>& row : tempList)
        if (row) engine::Object::DestroyImmediate(row->gameObject());
    tempList.clear();
    const DailyMissionConfig_AssetItem* table = ScreenTable();
    if (!table || !dailyMisisonItem_go || !content) return;
    for (const EachDailyMission& mission : table->eachDailyMission) {
        engine::GameObject* go = engine::Instantiate(dailyMisisonItem_go.get(), content->transform(), false);
        auto* row = go->GetComponent<UI_DailyMissionItem>();
        if (!row) {
            // A clone without the row component is removed at once, or it would stay under content
            // untracked by tempList.
            engine::Object::DestroyImmediate(go);
            continue;
        }
        // Filled before it is shown, so the row does not appear with the template's values.
        row->Refresh(static_cast<DailyMissonType>(mission.type));
        go->SetActive(true);
        tempList.emplace_back(row);
    }
    Sort();
}

void UI_DailyMission::Sort() {
    // Walks tempList in creation order and moves only the siblings. Take A claimed, B claimable, C
    // open and D claimable: A goes to the end, B to the front, then D ahead of B, giving D, B, C,
    // A. IsClaim is asked first so that a mission for which both answers are true goes to the end.
    DailyMissionManager* missions = DailyMissionManager::Instance();
    for (engine::Ref<UI_DailyMissionItem>& row : tempList) {
        if (!row) continue;
        const DailyMissonType type = row->CurDMType();
        if (missions->IsClaim(type))
            row->transform()->SetAsLastSibling();
        else if (missions->IsComplete(type))
            row->transform()->SetAsFirstSibling();
    }
}

void UI_DailyMission::LivenessSliderAni(int liveness) {
    // Ends a run still under way, so two tweens do not pull the bar at once.
    engine::DOTween::Kill(DailyMissionManager::kTreasureTweenId);
    // Without a bar there is no tween to finish, so the refresh is called directly and InCliam is
    // still cleared.
    if (!liveness_slider) return RefreshLiveness();
    engine::Ref<engine::Slider> slider = liveness_slider;
    engine::Ref<UI_DailyMission> self(this);
    engine::DOTween::To<float>([slider] { return slider ? slider->value() : 0.f; },
                               [slider](float v) {
                                   if (slider) slider->value(v);
                               },
                               static_cast<float>(liveness), 0.1f)
        ->SetId(DailyMissionManager::kTreasureTweenId)
        ->OnComplete([self] {
            if (self) self->RefreshLiveness();
        });
}

void UI_DailyMission::RefreshLiveness() {
    const DailyMissionConfig_AssetItem* table = ScreenTable();
    DailyMissionData* data = ScreenRecord();
    if (table && data && liveness_slider) {
        // The maximum goes first, because a slider clamps its value to the current range.
        liveness_slider->maxValue(table->liveness.empty() ? 0.f : static_cast<float>(table->liveness.back()));
        liveness_slider->value(static_cast<float>(data->liveness));
    }
    SetTreasureState();
    if (table && data) {
        engine::Ref<UI_DailyMission> self(this);
        for (size_t i = 0; i < treasure_btn.size(); ++i) {
            engine::Button* chest = treasure_btn[i].get();
            if (!chest) continue;
            const int index = static_cast<int>(i);
            chest->onClick().RemoveAllListeners();
            // With liveness 45 and a threshold of 40 this is true. The handler below keeps the
            // value, so a change of liveness affects clicks only after another RefreshLiveness.
            const bool reached = data->liveness >= Threshold(*table, index);
            if (reached && ChestClaimed(*data, index)) continue;
            chest->enabled(true);
            chest->onClick().AddListener([self, index, reached] {
                if (!self) return;
                if (reached)
                    self->OnTreasureClaim(index);
                else
                    self->ShowAwardPopups(index);
            });
        }
    }
    if (GameManager* root = GameManager::Instance()) root->InCliam = false;
}

void UI_DailyMission::SetTreasureState() {
    const DailyMissionConfig_AssetItem* table = ScreenTable();
    DailyMissionData* data = ScreenRecord();
    // Shaking stops on every chest first, even when the table or record is missing and the rest is
    // skipped.
    for (engine::Ref<engine::Button>& chest : treasure_btn)
        if (chest)
            if (auto* shake = chest->GetComponent<UI_Shake>()) shake->enabled(false);
    if (!table || !data) return;
    for (size_t i = 0; i < treasure_btn.size(); ++i) {
        engine::Button* chest = treasure_btn[i].get();
        if (!chest) continue;
        const int index = static_cast<int>(i);
        const bool reached = data->liveness >= Threshold(*table, index);
        const bool claimed = ChestClaimed(*data, index);
        if (engine::Transform* red = chest->transform()->Find("RedPoint_img"))
            red->gameObject()->SetActive(reached && !claimed);
        if (auto* image = chest->GetComponent<engine::Image>())
            image->sprite(engine::Resources::Load<engine::Sprite>(
                reached && claimed ? table->claim_sprite : table->unclaim_sprite));
        if (auto* shake = chest->GetComponent<UI_Shake>()) shake->enabled(reached && !claimed);
    }
}

void UI_DailyMission::DisableAllGotoBtn() {
    for (engine::Ref<UI_DailyMissionItem>& row : tempList)
        if (row) row->DisableGotoBtn();
}

void UI_DailyMission::EnableAllGotoBtn() {
    for (engine::Ref<UI_DailyMissionItem>& row : tempList)
        if (row) row->EnableGotoBtn();
}

void UI_DailyMission::ResetAwardPopups() {
    if (awardPopups) awardPopups->transform()->localScale({0, 0, 0});
    // A timer left from an earlier bubble would hide the next one too soon.
    TimerManager_New::Instance()->ClearTimer(kAwardPopupsTimer);
}

void UI_DailyMission::ShowAwardPopups(int index) {
    ResetAwardPopups();
    if (!awardPopups || index < 0 || index >= static_cast<int>(treasure_btn.size()) || !treasure_btn[index])
        return;
    engine::Transform* bubble = awardPopups->transform();
    // One bubble serves all the chests by moving under the one pressed.
    bubble->SetParent(treasure_btn[static_cast<size_t>(index)]->transform(), false);
    bubble->localPosition({0, 25, 0});
    EffectExtension::ZoomEffect_Bounce(bubble, 0.1f);
    int extra = 0;
    // The total d already includes extra: 30 with an extra of 10 shows +20 and a red (+10), and
    // with no extra just +30.
    const int d = DailyMissionManager::Instance()->GetDiamonNumByIndex(index, extra);
    if (engine::Transform* label = bubble->Find("Diamond_txt"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->text(extra < 1 ? engine::NetFormat::Format("+{0}", d - extra)
                                 : engine::NetFormat::Format("+{0}<color={1}>(+{2})</color>", d - extra,
                                                             "#FF0000", extra));
    // The timer holds the bubble itself, not the screen, and tests it when it fires.
    engine::Ref<engine::GameObject> held = awardPopups;
    TimerManager_New::Instance()->BeginTimer(
        kAwardPopupsSeconds,
        [held] {
            if (held) held->transform()->localScale({0, 0, 0});
        },
        kAwardPopupsTimer);
}

void UI_DailyMission::OnTreasureClaim(int index) {
    GameManager* root = GameManager::Instance();
    if (root && root->InCliam) {
        TipManager::ShowNotification("当前正在领取中!请稍后再试!", 2.5f);
        return;
    }
    // The pop-up opens asynchronously, so its chest index can be set only in the callback, which
    // may get null.
    UIMgr::TryAsyncOpen<UI_DailyMissionTreasureCliam>("", [index](UI_DailyMissionTreasureCliam* pop) {
        if (pop) pop->InitData(index);
    });
}
