/*
 * Leads the player through the military screen as a chain of steps that show a copy or a cut-out
 * of a real control, point at it and hand over to the next step. Update starts the chain once the
 * list of another screen has rows. The button, upgrade and type steps then wait for a press on a
 * copy, whose handler calls the real screen's own method. The steps that just show something wait
 * for a tap or a countdown, whichever is first. Those countdowns share one timer name, so a step
 * has to stop or use up its own before the next begins.
 */
#include "tutorial/UI_Guide4.h"

#include "core/EffectExtension.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "economy/UI_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HollowOutMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "military/MilitaryManager.h"
#include "military/UI_Military.h"
#include "military/UI_Military_PanelUnlock.h"
#include "military/UI_Military_SoldierItem.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

// Looked up afresh on each call and not kept, so callers have to expect null while the manager or
// the screen is absent.
UI_Military* MilitaryG4() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Military>() : nullptr;
}

// The count is checked before the access: with three children, index 2 is returned and index 3
// gives null. A negative index is not caught.
engine::Transform* ContentChildG4(int index) {
    UI_Military* military = MilitaryG4();
    if (!military || !military->content || military->content->childCount() <= index) return nullptr;
    return military->content->GetChild(index);
}

// The guide relies on the order of the rows under content: index 2 carries the unlock panel and
// index 3 is the row ShowNextEpoch copies. Reordering them breaks several steps at once.
UI_Military_PanelUnlock* PanelG4() {
    engine::Transform* t = ContentChildG4(2);
    return t ? t->GetComponent<UI_Military_PanelUnlock>() : nullptr;
}

// Without a manager the level reads 0, which is below kTargetLevel, so the upgrade step stays up
// and is not skipped.
int FirstTypeLevelG4() {
    MilitaryManager* military = MilitaryManager::Instance();
    return military ? military->GetLevel(1, false) : 0;
}

// Waits on real time, as the guide's short pauses do.
template <class F>
void AfterG4(UI_Guide4* guide, F step) {
    // The reference is tested when the timer fires, since the guide may have been closed during
    // the wait; the step is then dropped.
    engine::Ref<UI_Guide4> self(guide);
    TimerManager::Instance()->ApplyTimer(
        UI_Guide4::kStepWait,
        [self, step] {
            if (self) step(self.get());
        },
        true);
}

}  // namespace

void UI_Guide4::Awake() {
    UI_GuideBase::Awake();
    // Under the pointers and the copies, which the template lays after it.
    if (hollowout) hollowout->transform()->SetAsFirstSibling();
    ShowMask(false);
    Counter::ShowGuide(7, "军事引导");
}

void UI_Guide4::ShowMask(bool on) {
    if (hollowout) hollowout->gameObject()->SetActive(on);
}

// Does two jobs: starts the first step once the list is filled, and turns a tap into the next
// step. The else-if chain lets one press leave at most one step, even if the step it opens were to
// raise a flag at once.
void UI_Guide4::Update() {
    if (waitingForList_) {
        UIMgr* mgr = UIMgr::HeldInstance();
        UI_Object* list = mgr ? mgr->FindUI<UI_Object>() : nullptr;
        if (list && list->Content && list->Content->transform()->childCount() > 0) {
            // Lowered before the step runs, so ShowMilitaryButton is started once and not again on
            // the next frame.
            waitingForList_ = false;
            ShowMilitaryButton();
        }
    }
    if (!PointerDown()) return;
    if (canSkip1) {
        // The countdown must go before the step changes. Left running, it would call
        // ShowSecondType a second time after the tap had already moved the guide on.
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        canSkip1 = false;
        ShowSecondType(true);
    } else if (canSkip2) {
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        canSkip2 = false;
        ShowNextEpoch();
    } else if (canSkip3) {
        TimerManager_New::Instance()->ClearTimer(kContinueTimer);
        canSkip3 = false;
        End(true);
    }
}

void UI_Guide4::ShowMilitaryButton() {
    UI_Main* main = UI_Main::Find();
    if (!main || !main->Bar_Military) return;
    engine::Ref<UI_Guide4> self(this);
    military_btn = CopyTarget(main->Bar_Military->gameObject(),
                              [self] {
                                  if (self) self->OnMilitaryPressed();
                              },
                              {.bottomBar = true, .untagged = true, .pressable = true});
    if (!military_btn) return;
    PointAt(military_btn->transform());
    // The hint is placed relative to the circle, so PointAt has to come first.
    ShowHint(1, circle->position(), {-200, 450}, true, nullptr);
    ReportStep(1, "点击底部军事按钮");
}

// Takes step 1 away and opens the real screen through UI_Main. ToFront follows the opening so that
// the guide is raised after the new screen, and the short wait comes before ShowUpgrade looks for
// that screen's panel.
void UI_Guide4::OnMilitaryPressed() {
    if (military_btn) engine::Object::Destroy(military_btn.get());
    military_btn = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    if (UI_Main* main = UI_Main::Find()) main->OnMilitaryButtonDown();
    ToFront();
    AfterG4(this, [](UI_Guide4* g) { g->ShowUpgrade(); });
}

void UI_Guide4::ShowUpgrade() {
    UI_Military_PanelUnlock* panel = PanelG4();
    if (!panel || !panel->upgrade_btn) return;
    ToFront();
    engine::Ref<UI_Guide4> self(this);
    upgrade_btn = CopyTarget(panel->upgrade_btn->gameObject(),
                             [self] {
                                 if (self) self->OnUpgradePressed();
                             },
                             {.untagged = true});
    if (!upgrade_btn) return;
    PointAt(upgrade_btn->transform());
    ShowHint(2, circle->position(), {170, 150}, false, [self] {
        if (!self) return;
        self->ReportStep(2, "升级第一个兵种");
        self->RestartFingerBounce();
    });
    // A player who already has the target level has nothing to press here. Level 2 keeps the copy
    // up; level 3 removes it and goes straight to the stats.
    if (FirstTypeLevelG4() > 2) {
        if (upgrade_btn) engine::Object::Destroy(upgrade_btn.get());
        upgrade_btn = nullptr;
        ShowStats();
    }
}

// Forwards the press to the real panel and then judges by the level alone. From level 1, the press
// that reaches 2 leaves the copy in place for another, and the one that reaches 3 goes on. An
// upgrade that did not go through leaves the level, and so the step, unchanged.
void UI_Guide4::OnUpgradePressed() {
    if (UI_Military_PanelUnlock* panel = PanelG4()) panel->OnUpgradeButtonDown();
    if (upgrade_btn) EffectExtension::ZoomEffect_Twice(upgrade_btn->transform(), 1.1f, 0.9f, 0.1f);
    if (FirstTypeLevelG4() < kTargetLevel) return;
    if (upgrade_btn) engine::Object::Destroy(upgrade_btn.get());
    upgrade_btn = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    AfterG4(this, [](UI_Guide4* g) { g->ShowStats(); });
}

// Shows the real stats block through the mask and makes no copy. The block is the parent of the
// DPS text in the frame's second child, so that hierarchy is part of what this step depends on.
void UI_Guide4::ShowStats() {
    UI_Military_PanelUnlock* panel = PanelG4();
    if (!panel || !panel->soldierItemFrame || panel->soldierItemFrame->childCount() < 2) return;
    auto* item = panel->soldierItemFrame->GetChild(1)->GetComponent<UI_Military_SoldierItem>();
    if (!item || !item->curDPS_txt) return;
    auto* block = dynamic_cast<engine::RectTransform*>(item->curDPS_txt->transform()->parent());
    if (!block) return;
    // Background and mask are swapped for this step; ShowSecondType swaps them back.
    SetBackground(false);
    ShowMask(true);
    if (hollowout) hollowout->target(block);
    PointAt(block);
    // PointAt is still needed for the circle the hint is placed by, but there is nothing to press,
    // so the finger is hidden after it.
    if (finger) finger->gameObject()->SetActive(false);
    HintThenContinue(3, {150, 150}, "兵种信息", &UI_Guide4::canSkip1,
                     [](UI_Guide4* g) { g->ShowSecondType(false); });
}

// Clears step 3 and offers the second type's tab. A tap shows the copy at once, while the
// countdown path waits kStepWait first.
void UI_Guide4::ShowSecondType(bool byTap) {
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    SetBackground(true);
    ShowMask(false);
    ToFront();
    auto copyTab = [](UI_Guide4* g) {
        UI_Military* military = MilitaryG4();
        if (!military || military->selectType_btn.size() < 2 || !military->selectType_btn[1]) return;
        engine::Button* real = military->selectType_btn[1].get();
        engine::Ref<UI_Guide4> self(g);
        g->soldierType_btn = g->CopyTarget(real->gameObject(),
                                           [self] {
                                               if (self) self->OnTypePressed();
                                           },
                                           {.replaceClick = true});
        if (!g->soldierType_btn) return;
        auto* from = real->gameObject()->transformAs<engine::RectTransform>();
        auto* to = g->soldierType_btn->transformAs<engine::RectTransform>();
        // The size is taken from the real tab's laid-out rect, because sizeDelta alone depends on
        // the anchors and may not be the visible size.
        if (from && to) to->sizeDelta(engine::Vector2{from->rect().width, from->rect().height});
        g->PointAt(g->soldierType_btn->transform());
        g->ShowHint(4, g->circle->position(), {180, 300}, false, [self] {
            if (!self) return;
            self->ReportStep(4, "切换兵种");
            self->RestartFingerBounce();
        });
    };
    if (byTap)
        copyTab(this);
    else
        AfterG4(this, copyTab);
}

// The real tab is switched before the wait, so ShowMaterial looks for its icon after the second
// type has been selected.
void UI_Guide4::OnTypePressed() {
    if (soldierType_btn) engine::Object::Destroy(soldierType_btn.get());
    soldierType_btn = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    ToFront();
    if (UI_Military* military = MilitaryG4()) military->OnSelectType2ButtonDown();
    AfterG4(this, [](UI_Guide4* g) { g->ShowMaterial(); });
}

void UI_Guide4::ShowMaterial() {
    UI_Military_PanelUnlock* panel = PanelG4();
    engine::Transform* icon =
        panel && panel->budget_txt ? panel->budget_txt->transform()->Find("Icon_img") : nullptr;
    if (!icon) return;
    // No click handler is given: the copy is there to be looked at, and a tap anywhere leaves the
    // step through canSkip2.
    carrotImg = CopyTarget(icon->gameObject(), nullptr, {});
    if (!carrotImg) return;
    PointAt(carrotImg->transform());
    HintThenContinue(5, {200, -200}, "提示升级材料", &UI_Guide4::canSkip2,
                     [](UI_Guide4* g) { g->ShowNextEpoch(); });
}

// Reached by tap and by countdown alike, so it clears the material step itself and does not rely
// on the caller.
void UI_Guide4::ShowNextEpoch() {
    if (carrotImg) engine::Object::Destroy(carrotImg.get());
    carrotImg = nullptr;
    if (hint) hint->gameObject()->SetActive(false);
    if (finger) finger->gameObject()->SetActive(false);
    ToFront();
    engine::Transform* row = ContentChildG4(3);
    if (!row) return;
    lockGo = CopyTarget(row->gameObject(), nullptr, {});
    if (!lockGo) return;
    PointAt(lockGo->transform());
    HintThenContinue(6, {150, 500}, "提示下一个时代兵种", &UI_Guide4::canSkip3,
                     [](UI_Guide4* g) { g->End(false); });
}

// The countdown starts together with the hint, not when the hint is finished. If the countdown is
// 6 s and the text takes 2 s, about 4 s remain in which a tap counts. The member pointer lets one
// pair of callbacks serve all three canSkip flags.
void UI_Guide4::HintThenContinue(int step, engine::Vector2 offset, const char* label, bool UI_Guide4::*flag,
                                 void (*next)(UI_Guide4*)) {
    engine::Ref<UI_Guide4> self(this);
    ShowHint(
        step, circle->position(), offset, false,
        [self, step, label, flag] {
            if (!self) return;
            self->ReportStep(step, label);
            self.get()->*flag = true;
            self->RestartFingerBounce();
        },
        1);
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self, flag, next] {
            if (!self) return;
            // Lowered before the next step runs; otherwise a later press would make Update run
            // that same step again.
            self.get()->*flag = false;
            next(self.get());
        },
        kContinueTimer);
}

// Both ways out send the same two reports and differ in order: after a tap the unlock goes before
// step 7, after the countdown it follows.
void UI_Guide4::End(bool byTap) {
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    GuideManager::Instance()->NextGuide();
    if (byTap) {
        Counter::OnSystemUnlock("军事", "");
        ReportStep(7, "完成引导");
    } else {
        ReportStep(7, "完成引导");
        Counter::OnSystemUnlock("军事", "");
    }
}
