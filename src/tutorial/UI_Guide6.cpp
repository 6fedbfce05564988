/*
 * Walks the player through the daily missions: open the screen, look at or claim a mission, see
 * the activity bar, close the screen. The steps lay a copy over the real control and clear it away
 * when they are left, while the real screen is looked up again whenever it is needed. The mission
 * and bar steps end by a tap caught in Update or by a countdown under a shared timer name, and
 * whichever comes first disarms the other. The claim button on the mission copy is a further way
 * out of the mission step.
 */
#include "tutorial/UI_Guide6.h"

#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_DailyMissionItem.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

UI_DailyMission* DailyG6() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_DailyMission>() : nullptr;
}

// Accepts null, so callers can pass a row's button without testing whether the row has one.
void OffG6(engine::Button* button) {
    if (!button) return;
    button->interactable(false);
    button->enabled(false);
}

}  // namespace

void UI_Guide6::Awake() {
    UI_GuideBase::Awake();
    Counter::ShowGuide(9, "每日任务解锁");
}

// The main screen's button is looked for when the timer fires and not here, which gives the screen
// kStepWait to settle.
void UI_Guide6::Start() {
    UI_GuideBase::Start();
    engine::Ref<UI_Guide6> self(this);
    TimerManager::Instance()->ApplyTimer(
        kStepWait,
        [self] {
            if (self) self->ShowDailyButton();
        },
        true);
}

void UI_Guide6::Update() {
    if (!PointerDown()) return;
    // The early return matters because the pointer goes down before the click arrives: moving on
    // here would destroy the copy, and its claim would never run.
    if (canSkip1) {
        // A press on the copy's claim is its click's, which claims and goes on.
        if (PointerOver(claimCopy.get())) return;
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        canSkip1 = false;
        ShowChest(true);
    } else if (canSkip2) {
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        canSkip2 = false;
        ShowClose(CloseBy::Tap);
    }
}

void UI_Guide6::ShowDailyButton() {
    UI_Main* main = UI_Main::Find();
    if (!main || !main->dailyMission_btn) return;
    engine::Ref<UI_Guide6> self(this);
    dailyMission_btn = CopyTarget(main->dailyMission_btn->gameObject(),
                                  [self] {
                                      if (self) self->OnDailyPressed();
                                  },
                                  {});
    if (!dailyMission_btn) return;
    // The dot is set from the manager's present answer and not left as copied; without a manager
    // it is hidden.
    if (engine::Transform* dot = dailyMission_btn->transform()->Find("RedPoint_img")) {
        DailyMissionManager* daily = DailyMissionManager::Instance();
        dot->gameObject()->SetActive(daily && daily->HaveUnClaimAward());
    }
    PointAt(dailyMission_btn->transform());
    ShowHint(1, circle->position(), {200, -200}, true, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(1, "点击每日任务");
}

// Opens the real screen, raises the guide after it and waits before ShowMission, which needs the
// screen's rows to exist.
void UI_Guide6::OnDailyPressed() {
    if (dailyMission_btn) engine::Object::Destroy(dailyMission_btn.get());
    dailyMission_btn = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    if (UI_Main* main = UI_Main::Find()) main->OnDailyMisisonButtonDown();
    ToFront();
    engine::Ref<UI_Guide6> self(this);
    TimerManager::Instance()->ApplyTimer(
        kStepWait,
        [self] {
            if (self) self->ShowMission();
        },
        true);
}

void UI_Guide6::ShowMission() {
    UI_DailyMission* daily = DailyG6();
    if (!daily || !daily->content || daily->content->childCount() == 0) return;
    ToFront();
    engine::Transform* row = daily->content->GetChild(0);
    // A hidden first row is passed over for the second. With children 0 (hidden) and 1, row 1 is
    // copied; with a hidden child 0 alone, that one is still used. Whether row 1 is itself shown
    // is not tested.
    if (!row->gameObject()->activeSelf() && daily->content->childCount() > 1)
        row = daily->content->GetChild(1);
    missionItem = CopyTarget(row->gameObject(), nullptr, {});
    if (!missionItem) return;
    engine::Ref<UI_Guide6> self(this);
    // The copy's go-to would lead away from the guide and stays off. Its "领取", shown while the
    // mission can be claimed, claims the real mission and goes on as a tap does. Whether the real
    // row can take the claim is asked at the press: the row's button may be held for a moment
    // (its screen's opening) as the copy is made.
    auto* real = row->GetComponent<UI_DailyMissionItem>();
    if (auto* item = missionItem->GetComponent<UI_DailyMissionItem>()) {
        OffG6(item->goto_btn.get());
        // Asked of the real row, not of the copy, and both must have the button before it is
        // offered.
        const bool shown =
            real && real->claim_btn && item->claim_btn && real->claim_btn->gameObject()->activeSelf();
        if (!shown) {
            OffG6(item->claim_btn.get());
        } else {
            claimCopy = item->claim_btn->gameObject();
            // Listeners already on the copy's event are dropped, so that a press runs the one
            // added below.
            item->claim_btn->onClick().RemoveAllListeners();
            item->claim_btn->interactable(true);
            item->claim_btn->enabled(true);
            engine::Ref<UI_DailyMissionItem> realRef(real);
            item->claim_btn->onClick().AddListener([self, realRef] {
                // Guards against a late or second click: ShowChest clears missionItem, so after
                // the first click has moved on, another one returns here and cannot claim or
                // advance again.
                if (!self || !self->missionItem) return;
                // If the real button has gone by now, nothing is claimed but the guide still moves
                // on. The claim comes before ShowChest, so the bar is copied after it.
                if (realRef && realRef->claim_btn && realRef->claim_btn->gameObject()->activeSelf())
                    realRef->OnClaimButtonDown();
                // Does what a tap in Update does. The flag may not be up yet, as the claim can be
                // pressed before the hint is finished.
                TimerManager_New::Instance()->ClearTimer(kContinueTimer);
                self->canSkip1 = false;
                self->ShowChest(true);
            });
        }
    }
    PointAt(missionItem->transform());
    ShowHint(
        2, circle->position(), {0, -200}, false,
        [self] {
            if (!self) return;
            self->canSkip1 = true;
            self->RestartFingerBounce();
        },
        1);
    ReportStep(2, "点击第一个任务");
    // Runs from the start of the step, not from the end of the hint. Passing false tells ShowChest
    // that nobody tapped.
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self] {
            if (!self) return;
            self->canSkip1 = false;
            self->ShowChest(false);
        },
        kContinueTimer);
}

// Entered from a tap, the copy's claim or the countdown; byTap is true for the first two. It is
// kept just to choose the report made when the next step is also left by countdown.
void UI_Guide6::ShowChest(bool byTap) {
    if (missionItem) engine::Object::Destroy(missionItem.get());
    missionItem = nullptr;
    // This points inside the copy destroyed above, so it has to be cleared along with it.
    claimCopy = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    ToFront();
    UI_DailyMission* daily = DailyG6();
    // The slider's parent is copied, so whatever sits beside the slider in the bar comes with it.
    engine::Transform* bar =
        daily && daily->liveness_slider ? daily->liveness_slider->transform()->parent() : nullptr;
    if (!bar) return;
    liveness = CopyTarget(bar->gameObject(), nullptr, {});
    if (!liveness) return;
    PointAt(liveness->transform());
    engine::Ref<UI_Guide6> self(this);
    ShowHint(
        3, circle->position(), {0, -200}, false,
        [self] {
            if (!self) return;
            self->canSkip2 = true;
            self->RestartFingerBounce();
        },
        1);
    ReportStep(3, "点击活力宝箱");
    // A tap on the mission followed by a countdown here gives CountdownB; two countdowns in a row
    // give CountdownC. A tap in this step gives Tap, however the mission step ended.
    const CloseBy next = byTap ? CloseBy::CountdownB : CloseBy::CountdownC;
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self, next] {
            if (!self) return;
            self->canSkip2 = false;
            self->ShowClose(next);
        },
        kContinueTimer);
}

void UI_Guide6::ShowClose(CloseBy by) {
    if (liveness) engine::Object::Destroy(liveness.get());
    liveness = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    ToFront();
    UI_DailyMission* daily = DailyG6();
    if (!daily || !daily->close_btn) return;
    engine::Ref<UI_Guide6> self(this);
    dailyMissionClose_btn = CopyTarget(daily->close_btn->gameObject(),
                                       [self] {
                                           if (self) self->OnClosePressed();
                                       },
                                       {.replaceClick = true});
    if (!dailyMissionClose_btn) return;
    PointAt(dailyMissionClose_btn->transform());
    // Tap reports step 4, CountdownB reports the unlock and step 4, and CountdownC reports
    // neither.
    if (by == CloseBy::CountdownB) Counter::OnSystemUnlock("每日任务", "");
    if (by != CloseBy::CountdownC) ReportStep(4, "点击关闭按钮");
}

// Closes the real screen first, then the guide, and then asks for the next one. If the screen has
// already gone, the guide still finishes.
void UI_Guide6::OnClosePressed() {
    if (UI_DailyMission* daily = DailyG6()) daily->Close();
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    GuideManager::Instance()->NextGuide();
    ReportStep(5, "完成引导");
}
