/*
 * Keeps the list of mission rows and the buttons around it. SetMissionData rebuilds the list from
 * scratch, AddMissionData appends to it, and onExit hides the rows for later use; new entries get
 * their row from GetItemTemp, which prefers a pooled one over a fresh copy. Two maps under the
 * same index tie a mission to its row, and MISSION_IDX_COUNTER supplies the next index. Update
 * checks about once a second whether a row can be claimed, while each row counts down on its own.
 */
#include "economy/UI_AlogyMission.h"

#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/AlogyMission.h"
#include "economy/AlogyMissionManager.h"
#include "economy/GameManager.h"
#include "economy/UI_AlogyMissionItem.h"
#include "engine/core/Transform.h"
#include "hub/DailyManager.h"
#include "net/NetTime.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/Purchaser.h"
#include "shop/UI_VIP_Pop.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

void UI_AlogyMission::Awake() {
    if (itemTemp) itemTemp->gameObject()->SetActive(false);
    engine::Ref<UI_AlogyMission> self(this);
    // Wraps an action in the button bounce. The actions hold self as a Ref and test it, because
    // the tab may be gone when the bounce ends.
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (!button) return;
        engine::Ref<engine::Button> held = button;
        button->onClick().AddListener(
            [held, action] { CustomExtension::ShowScaleEffect(held.get(), action); });
    };
    bind(addMissionBtn, [self] {
        if (self) self->AddMissionByVideo();
    });
    bind(gainAllBtn, [self] {
        if (self) self->GainAllMission();
    });
    bind(autoDispatchBtn, [self] {
        if (self) self->OnAutoDispatch();
    });
    Purchaser::UnlockGift(ShopProduct::超值考古礼包);
}

void UI_AlogyMission::SetAddButton() {
    const bool left = AlogyMissionManager::Instance()->RestExtraAlogyMissionCount() > 0;
    if (addMissionBtn) addMissionBtn->interactable(left);
    if (addBtnRed) addBtnRed->SetActive(left);
}

void UI_AlogyMission::onEnter() {
    gameObject()->SetActive(true);
    if (autoDispatchBtn) autoDispatchBtn->interactable(true);
    SetAddButton();
}

// Pooled references whose row has been destroyed are dropped on the way. Callers must accept null:
// without a template or Content no new row can be made.
UI_AlogyMissionItem* UI_AlogyMission::GetItemTemp() {
    while (!mission_item_pool.empty()) {
        engine::Ref<UI_AlogyMissionItem> row = mission_item_pool.back();
        mission_item_pool.pop_back();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        return row.get();
    }
    if (!itemTemp || !Content) return nullptr;
    engine::GameObject* copy = engine::Instantiate(itemTemp->gameObject(), Content.get());
    copy->SetActive(true);
    return copy->GetComponent<UI_AlogyMissionItem>();
}

void UI_AlogyMission::AddRow(const std::shared_ptr<AlogyMission>& mission) {
    UI_AlogyMissionItem* row = GetItemTemp();
    if (!row) return;
    // The counter moves on only once a row exists, so a failed attempt leaves no gap and no map
    // entry.
    const int index = MISSION_IDX_COUNTER;
    missions_data[index] = mission;
    ui_missions[index] = engine::Ref<UI_AlogyMissionItem>(row);
    row->SetMissionData(index, mission);
    ++MISSION_IDX_COUNTER;
}

void UI_AlogyMission::SetMissionData(const std::vector<std::shared_ptr<AlogyMission>>& missions) {
    // Rows of an earlier fill go back to the pool rather than staying beside the new ones.
    for (auto& [index, row] : ui_missions)
        if (row) {
            row->gameObject()->SetActive(false);
            // Reset ends a running slide and puts the row back at x 0, so the pool holds rows
            // ready to show.
            row->Reset();
            mission_item_pool.push_back(row);
        }
    missions_data.clear();
    ui_missions.clear();
    MISSION_IDX_COUNTER = 0;
    for (const std::shared_ptr<AlogyMission>& mission : missions)
        if (mission && mission->state != MissionState::Gained) AddRow(mission);
    SetExtraCount();
    CheckMissionState();
}

void UI_AlogyMission::AddMissionData(const std::shared_ptr<AlogyMission>& mission) {
    if (mission && mission->state != MissionState::Gained && !ui_missions.contains(MISSION_IDX_COUNTER)) {
        // Taken before AddRow, which advances the counter.
        const int index = MISSION_IDX_COUNTER;
        AddRow(mission);
        // A pooled row keeps its old place among Content's children, so it is moved to the end to
        // match its index.
        if (auto it = ui_missions.find(index); it != ui_missions.end() && it->second)
            it->second->transform()->SetAsLastSibling();
    }
    SetExtraCount();
    StartCoroutine(ScrollToEnd());
}

engine::Routine UI_AlogyMission::ScrollToEnd() {
    // The short wait lets the layout take in the new row; scrolling at once could stop at the old
    // end. Vertical position 0 is the bottom.
    co_yield engine::WaitForSeconds(kScrollDelay);
    if (scroll) scroll->normalizedPosition({0, 0});
}

void UI_AlogyMission::AddMissionByVideo() {
    AlogyMissionManager* alogy = AlogyMissionManager::Instance();
    // Drawn before the video, so that no video is shown when there is no mission to add. The same
    // draw is added after the reward.
    std::vector<std::shared_ptr<AlogyMission>> drawn = alogy->RandomAlogyMissions(1);
    if (drawn.empty()) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("当前没有可增加的考古任务"), kToastSeconds);
        return;
    }
    // Off while the video runs, which prevents a second request. An unrewarded video switches it
    // on again; a rewarded one leaves that to SetAddButton and the additions left.
    if (addMissionBtn) addMissionBtn->interactable(false);
    Counter::AdButtonClick(kAdName, kAdPositionType);
    engine::Ref<UI_AlogyMission> self(this);
    ADHelper::showReward(
        kAdPosition,
        [self, drawn](bool rewarded) {
            if (!self) return;
            if (!rewarded) {
                if (self->addMissionBtn) self->addMissionBtn->interactable(true);
                return;
            }
            AlogyMissionManager* manager = AlogyMissionManager::Instance();
            if (manager->AddAlogyMission(drawn)) self->AddMissionData(drawn.front());
            self->SetAddButton();
            GameManager* root = GameManager::Instance();
            if (root && root->PlayerData && root->PlayerData->epoch > 1 &&
                manager->RestExtraAlogyMissionCount() <= 0)
                Purchaser::ShowGiftPop(ShopProduct::大冒险家礼包);
        },
        kAdName, kAdPositionType);
}

void UI_AlogyMission::OnAutoDispatch() {
    if (Purchaser::lastSmallCardState) {
        AlogyMissionManager::Instance()->AutoDispatch();
        return;
    }
    if (Fennick::GameUtils::Instance()->CheckOpenShopping(true)) UIMgr::TryAsyncOpen<UI_VIP_Pop>();
}

void UI_AlogyMission::SetExtraCount() {
    if (extraCountText)
        extraCountText->text(LocalizationHelper::GetWord(
            "今日剩余次数: {0}", AlogyMissionManager::Instance()->RestExtraAlogyMissionCount()));
}

void UI_AlogyMission::CheckMissionState() {
    bool finished = false;
    for (const auto& [index, row] : ui_missions) finished = finished || (row && row->isFinished());
    if (gainAllBtn) gainAllBtn->interactable(finished);
    if (gainAllRed) gainAllRed->SetActive(finished);
}

void UI_AlogyMission::Update() {
    const double now = NetTime::realtimeSinceStartup();
    if (now - _lastTick <= kTickSeconds) return;
    _lastTick = now;
    if (refreshCountText)
        refreshCountText->text(LocalizationHelper::GetWord(
            "刷新倒计时:{0}", TimeUtils::GetTimeStr(DailyManager::GetDailyRefresh5ResetTime())));
    CheckMissionState();
}

void UI_AlogyMission::GainAllMission() {
    for (const auto& [index, row] : ui_missions)
        if (row && row->isFinished()) row->GainRewards();
}

void UI_AlogyMission::RefreshAllMissionState() {
    for (const auto& [index, row] : ui_missions)
        if (row && row->missionData) row->RefreshMissionState(*row->missionData);
}

void UI_AlogyMission::onExit() {
    // Emptied first, because pooled rows are children of Content too and the loop collects them
    // again. A row listed twice would be handed to two missions.
    mission_item_pool.clear();
    if (!Content) return;
    for (int i = 0; i < Content->childCount(); ++i) {
        auto* row = Content->GetChild(i)->gameObject()->GetComponent<UI_AlogyMissionItem>();
        // The template is skipped in case it is a child of Content as well; once pooled, it would
        // be given out as a mission row.
        if (!row || row == itemTemp.get()) continue;
        row->gameObject()->SetActive(false);
        row->Reset();
        mission_item_pool.emplace_back(row);
    }
    missions_data.clear();
    ui_missions.clear();
}
