/*
 * Opens the mission screen from a copy of the main screen's epoch button, shows its rows through a
 * mask and ends on a copy of the close button. The press on the first copy starts two separate
 * timers, one for the missions step and one that brings the close step if no tap does so sooner.
 * Tap and timeout both lead to ShowClose, and close_btn being set marks that step as reached.
 */
#include "tutorial/UI_Guide7.h"

#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "economy/UI_MMItem1.h"
#include "economy/UI_MMItem2.h"
#include "economy/UI_MainMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HollowOutMask.h"
#include "engine/ui/RectTransform.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

UI_MainMission* MissionsG7() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_MainMission>() : nullptr;
}

// Used on the screen's real buttons, not on copies.
void OffG7(engine::Button* button) {
    if (button) button->interactable(false);
}

}  // namespace

void UI_Guide7::Awake() {
    UI_GuideBase::Awake();
    // Under the pointers and the copies, which the template lays after it.
    if (hollowout) {
        hollowout->transform()->SetAsFirstSibling();
        hollowout->gameObject()->SetActive(false);
    }
    Counter::ShowGuide(10, "时代解锁");
}

void UI_Guide7::Start() {
    UI_GuideBase::Start();
    UI_Main* main = UI_Main::Find();
    if (!main || !main->curEpoch_btn) return;
    engine::Ref<UI_Guide7> self(this);
    epoch_btn = CopyTarget(main->curEpoch_btn->gameObject(),
                           [self] {
                               if (self) self->OnEpochPressed();
                           },
                           {.untagged = true});
    if (!epoch_btn) return;
    PointAt(epoch_btn->transform());
    ShowHint(1, circle->position(), {300, 0}, true, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(1, "点击时代按钮");
}

// canSkip goes up when the missions hint is finished, so earlier presses do nothing. The timer is
// stopped because the tap has taken over its job.
void UI_Guide7::Update() {
    if (!canSkip || !PointerDown()) return;
    TimerManager_New::Instance()->ClearTimer(kCloseTimer);
    canSkip = false;
    ShowClose();
}

void UI_Guide7::OnEpochPressed() {
    canSkip = false;
    if (epoch_btn) engine::Object::Destroy(epoch_btn.get());
    epoch_btn = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    if (UI_Main* main = UI_Main::Find()) main->OnEpochButtonDown();
    ToFront();
    engine::Ref<UI_Guide7> self(this);
    // From the press, not from the hint: the close button comes 6 s after it without a tap.
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self] {
            if (!self) return;
            self->canSkip = false;
            self->ShowClose();
        },
        kCloseTimer);
    // The close timer runs independently of this one. If its step has already laid the close
    // button, the missions step is dropped and not drawn over it.
    TimerManager::Instance()->ApplyTimer(
        kListDelay,
        [self] {
            if (self && !self->close_btn) self->ShowMissions();
        },
        true);
}

void UI_Guide7::ShowMissions() {
    UI_MainMission* missions = MissionsG7();
    if (!missions || !missions->rowRoot) return;
    ToFront();
    // The background gives way to the mask so the real rows can be seen; ShowClose reverses both.
    SetBackground(false);
    if (hollowout) {
        hollowout->gameObject()->SetActive(true);
        hollowout->target(dynamic_cast<engine::RectTransform*>(missions->rowRoot.get()));
    }
    // The rows seen through the cut-out are the live ones, so their buttons are switched off for
    // the player to look without leaving the guide. Passing true includes inactive rows, which
    // covers one that is shown later.
    for (UI_MMItem1* row : missions->rowRoot->gameObject()->GetComponentsInChildren<UI_MMItem1>(true))
        OffG7(row->btnAction.get());
    for (UI_MMItem2* row : missions->rowRoot->gameObject()->GetComponentsInChildren<UI_MMItem2>(true))
        OffG7(row->btnGoto.get());
    PointAt(missions->rowRoot.get(), {-100, 0});
    engine::Ref<UI_Guide7> self(this);
    ShowHint(
        2, circle->position(), {200, -200}, false,
        [self] {
            if (!self) return;
            self->canSkip = true;
            self->RestartFingerBounce();
        },
        1);
    ReportStep(2, "点击时代任务");
}

// May be called by both tap and timeout; once the copy exists, a further call changes nothing. It
// also undoes the mask and background, which is harmless when the missions step never ran.
void UI_Guide7::ShowClose() {
    if (close_btn) return;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    SetBackground(true);
    if (hollowout) hollowout->gameObject()->SetActive(false);
    ToFront();
    UI_MainMission* missions = MissionsG7();
    if (!missions || !missions->btnClose) return;
    engine::Ref<UI_Guide7> self(this);
    close_btn = CopyTarget(missions->btnClose->gameObject(),
                           [self] {
                               if (self) self->OnClosePressed();
                           },
                           {.untagged = true});
    if (!close_btn) return;
    PointAt(close_btn->transform());
    ReportStep(3, "点击关闭按钮");
}

// The real screen is closed through its own handler before the guide goes and the next one is
// requested. A missing screen does not stop the guide from completing.
void UI_Guide7::OnClosePressed() {
    if (UI_MainMission* missions = MissionsG7()) missions->OnCloseButtonDown();
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    GuideManager::Instance()->NextGuide();
    ReportStep(4, "完成引导");
    Counter::OnSystemUnlock("时代", "");
}
