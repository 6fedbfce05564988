/*
 * Fills one mission row and books its claim. Refresh stores the mission type; the button
 * listeners, RefreshState and the claim read that stored type, so Refresh has to come first. The
 * row keeps no mission state of its own: completion, claim flag and progress text are asked from
 * DailyMissionManager, while a claim writes to the mission data held by GameManager. During the
 * award flight the screen's jump buttons are off, and the flight's callback turns them on again.
 */
#include "hub/UI_DailyMissionItem.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/CustomExtension.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "hub/DMHelper.h"
#include "hub/DailyMissionConfig_AssetItem.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_DailyMission.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// Null covers both an absent config table and a type without an entry, so callers test one
// pointer.
const EachDailyMission* ItemMission(DailyMissonType type) {
    const DailyMissionConfig_AssetItem* table = DailyMissionManager::Instance()->Config();
    if (!table) return nullptr;
    auto it = table->dailyMissionDict.find(static_cast<int>(type));
    return it == table->dailyMissionDict.end() ? nullptr : it->second;
}

void ItemShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void ItemBadge(engine::Button* button, bool on) {
    if (!button) return;
    if (engine::Transform* red = button->transform()->Find("RedPoint_img")) red->gameObject()->SetActive(on);
}

// Null when there is no manager or the screen is not found. A claim is still booked then; just the
// screen's part is skipped.
UI_DailyMission* ItemScreen() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_DailyMission>() : nullptr;
}

}  // namespace

void UI_DailyMissionItem::Refresh(DailyMissonType type) {
    // Stored before RefreshState runs below, because that method takes its mission from this
    // field.
    curDMType_ = type;
    if (goto_btn) goto_btn->enabled(true);
    const EachDailyMission* mission = ItemMission(type);
    if (icon_img && mission) icon_img->sprite(engine::Resources::Load<engine::Sprite>(mission->icon));
    if (name_txt && mission) name_txt->text(mission->name);
    if (addLiveness_txt && mission) addLiveness_txt->text("+" + std::to_string(mission->liveness));
    if (claim_btn) claim_btn->enabled(true);
    RefreshState();
    const int kind = static_cast<int>(type);
    // Kinds 1, 12 to 15, 17 and 18 get scale 0.8. Kind 16 lies between them but stays at 1.0. The
    // scale is written in both cases, so a row reused for another mission does not keep the former
    // size.
    const bool small = kind == 1 || (kind >= 12 && kind <= 15) || kind == 17 || kind == 18;
    if (icon_img) {
        const float scale = small ? 0.8f : 1.0f;
        icon_img->transform()->localScale({scale, scale, scale});
    }
    engine::Ref<UI_DailyMissionItem> self(this);
    if (goto_btn) {
        goto_btn->interactable(DMHelper::IsUnlockGotoBtn(type));
        // Refresh may run again on the same row; without this, one press would jump once per
        // earlier refresh.
        goto_btn->onClick().RemoveAllListeners();
        goto_btn->onClick().AddListener([self] {
            if (!self) return;
            DailyMissionManager::Instance()->GotoUI(self->curDMType_);
            // The row is tested a second time in case the jump destroyed it.
            if (self && self->goto_btn) CustomExtension::ShowScaleEffect(self->goto_btn.get());
            CounterHelper::PlayerDet("前往", "发展", "任务", "", "", "");
        });
    }
    if (claim_btn) {
        claim_btn->onClick().RemoveAllListeners();
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    }
}

void UI_DailyMissionItem::RefreshState() {
    DailyMissionManager* missions = DailyMissionManager::Instance();
    const bool complete = missions->IsComplete(curDMType_);
    const bool claimed = missions->IsClaim(curDMType_);
    // The three looks exclude each other: complete and claimed shows the done mark, complete and
    // unclaimed shows the claim button with its badge, incomplete shows the jump button. An
    // incomplete mission shows the jump even if its claim flag is set.
    if (finish_img) finish_img->SetActive(complete && claimed);
    ItemShow(claim_btn.get(), complete && !claimed);
    ItemBadge(claim_btn.get(), complete && !claimed);
    ItemShow(goto_btn.get(), !complete);
    if (progress_txt) progress_txt->text(missions->GetProgressStr(curDMType_));
}

void UI_DailyMissionItem::EnableGotoBtn() {
    if (goto_btn) goto_btn->enabled(true);
}

void UI_DailyMissionItem::DisableGotoBtn() {
    if (goto_btn) goto_btn->enabled(false);
}

void UI_DailyMissionItem::OnClaimButtonDown() {
    CounterHelper::PlayerDet("活跃度领取", "发展", "任务", "", "", "");
    GameManager* root = GameManager::Instance();
    // Nothing is booked while InCliam is set or a data store is absent. The counter call above has
    // been made by then, so it counts presses, not booked claims.
    if (!root || root->InCliam || !root->DailyMissionData || !root->PlayerData) return;
    const EachDailyMission* mission = ItemMission(curDMType_);
    if (!mission) return;
    if (claim_btn) {
        // Blocks a second press on this row until the next Refresh enables the button again.
        claim_btn->enabled(false);
        CustomExtension::ShowScaleEffect(claim_btn.get());
    }
    SoundMgr::PlaySound("Bar", 1, false);
    DailyMissionData& data = *root->DailyMissionData;
    data.AddLiveness(mission->liveness);
    UI_DailyMission* screen = ItemScreen();
    if (screen) screen->LivenessSliderAni(data.liveness);
    // The flag is keyed by the enum's name, not its number, and is set before the save below so
    // that liveness and claim mark are written together.
    data.missionStateDict[EnumExtension::GetName(curDMType_)] = true;
    data.SetDirty();
    GameManager::Save(true);
    if (screen) screen->Sort();
    RefreshState();
    ++root->PlayerData->missionCount;
    root->PlayerData->SetDirty();
    Counter::onEvent("dailytask_accomplish", {{"task_type", static_cast<int>(curDMType_)},
                                              {"accomplish_number", root->PlayerData->missionCount}});
    if (!screen) return;
    screen->DisableAllGotoBtn();
    // The jumps come back when the liveness lands; the claim ends with the bar's tween.
    engine::Transform* target =
        screen->liveness_slider ? screen->liveness_slider->transform()->Find("Liveness_img") : nullptr;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* top = mgr->TopUI ? mgr->TopUI->transform() : screen->transform();
    // Without both ends there is no flight and no callback, so the jump buttons switched off above
    // must be restored here.
    if (!target || !claim_btn) {
        screen->EnableAllGotoBtn();
        return;
    }
    // The flight may outlast the screen; the callback tests this reference before touching it.
    engine::Ref<UI_DailyMission> screenRef(screen);
    root->ShowAwardEffect(
        claim_btn->transform()->position(), target->position(), top, "Prefabs/UI/UI_Liveness", -1, 10,
        [screenRef] {
            if (screenRef) screenRef->EnableAllGotoBtn();
        },
        0.3f, false, false);
}
