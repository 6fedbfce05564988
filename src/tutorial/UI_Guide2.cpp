/*
 * Leads the player through a first research: the bottom bar's Research button, then the first
 * row's upgrade button. Each step lays a copy of the real control on the guide screen; a press
 * destroys the copy and calls the real control's own method. Timers space the steps, and their
 * callbacks test a Ref before use because the screen may be gone by then. The last hint ends by a
 * tap in Update or by a timer, whichever comes first.
 */
#include "tutorial/UI_Guide2.h"

#include "core/TimerManager_New.h"
#include "economy/GameManager.h"
#include "economy/IntensifyItem.h"
#include "economy/UI_Intensify.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

constexpr float kRowWidth = 690;

UI_Intensify* ResearchG2() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Intensify>() : nullptr;
}

// Null covers both a closed research screen and a list with no shown row. OnRowPressed looks the
// row up again instead of keeping the pointer from ShowFirstRow.
IntensifyItem* FirstRowG2() {
    UI_Intensify* research = ResearchG2();
    if (!research) return nullptr;
    // Pooled rows wait inactive in the list; only the shown ones count.
    std::vector<IntensifyItem*> rows = research->ActiveItems();
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

void UI_Guide2::Start() {
    UI_GuideBase::Start();
    engine::Ref<UI_Guide2> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kFirstStepDelay,
        [self] {
            if (self) self->ShowResearchButton();
        },
        "guide2_step");
}

void UI_Guide2::ShowResearchButton() {
    UI_Main* main = UI_Main::Find();
    if (!main || !main->Bar_Research) return;
    engine::Ref<UI_Guide2> self(this);
    research_btn = CopyTarget(main->Bar_Research->gameObject(),
                              [self] {
                                  if (self) self->OnResearchPressed();
                              },
                              {.bottomBar = true, .untagged = true, .pressable = true});
    if (!research_btn) return;
    // Only the copy's dot is moved; the bottom bar keeps its own.
    if (engine::Transform* dot = research_btn->transform()->Find("RedPoint_img"))
        dot->localPosition({40, 40, 0});
    PointAt(research_btn->transform());
    ShowHint(1, circle->position(), {250, 500}, true, [self] {
        if (!self) return;
        self->ReportStep(1, "点击底部科研按钮");
        Counter::ShowGuide(3, "解锁科技");
        self->RestartFingerBounce();
    });
}

void UI_Guide2::OnResearchPressed() {
    // The copy goes before the real handler opens research, and ToFront comes after it, so the
    // guide is raised over the screen just opened.
    if (research_btn) engine::Object::Destroy(research_btn.get());
    research_btn = nullptr;
    HidePointers();
    if (UI_Main* main = UI_Main::Find()) main->OnResearchButtonDown();
    ToFront();
    engine::Ref<UI_Guide2> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kRowDelay,
        [self] {
            if (self) self->ShowFirstRow();
        },
        "guide2_step");
}

void UI_Guide2::ShowFirstRow() {
    IntensifyItem* row = FirstRowG2();
    if (!row) return;
    ToFront();
    // No click handler goes on the row as a whole: the listener is added below, to the copy's
    // inner button.
    intensifyItem = CopyTarget(row->gameObject(), nullptr, {});
    if (!intensifyItem) return;
    if (auto* rect = intensifyItem->transformAs<engine::RectTransform>())
        rect->sizeDelta({kRowWidth, rect->sizeDelta().y});
    auto* copy = intensifyItem->GetComponent<IntensifyItem>();
    if (!copy || !copy->btnIntensify) return;
    // The copy stands for the real row's research and follows the coins as the row does (Update).
    copy->intensify = row->intensify;
    copy->changeState = true;
    engine::Ref<UI_Guide2> self(this);
    copy->btnIntensify->onClick().AddListener([self] {
        if (self) self->OnRowPressed();
    });
    PointAt(copy->btnIntensify->transform());
    ReportStep(2, "点击第一条科研");
}

void UI_Guide2::OnRowPressed() {
    IntensifyItem* row = FirstRowG2();
    if (intensifyItem) engine::Object::Destroy(intensifyItem.get());
    intensifyItem = nullptr;
    HidePointers();
    // The copy only took the press; the upgrade runs on the real row.
    if (row) row->Upgrade_StandAlone(true);
    engine::Ref<UI_Guide2> self(this);
    UI_Intensify* research = ResearchG2();
    engine::Vector3 at = research && research->BtnEnhancement
                             ? research->BtnEnhancement->transform()->position()
                             : transform()->position();
    // canSkip is set in the hint's callback, so a tap made before that does not end the guide.
    ShowHint(
        2, at, {0, 350}, false,
        [self] {
            if (self) self->canSkip = true;
        },
        1);
    // The name kContinueTimer lets Update cancel this wait. Without a tap the guide closes 1.5
    // seconds after the row press.
    TimerManager_New::Instance()->BeginTimer(
        kEndSeconds,
        [self] {
            UIMgr* mgr = UIMgr::HeldInstance();
            // The guide must still be open, so that one already closed does not move the sequence
            // on again.
            if (!self || !mgr || !mgr->FindUI<UI_Guide2>(kGuideName)) return;
            mgr->CloseGuideUI(kTypeName, true);
            GuideManager::Instance()->NextGuide();
            Counter::OnSystemUnlock("科研", "");
            self->ReportStep(3, "完成引导");
        },
        kContinueTimer);
}

void UI_Guide2::Update() {
    // The row's copy is no row of the research screen, which makes its rows follow the coins: it
    // follows them here, so that a player short of the first research's cost can press it once
    // the coins came.
    if (auto* copy = intensifyItem ? intensifyItem->GetComponent<IntensifyItem>() : nullptr)
        if (GameManager* root = GameManager::Instance()) copy->OnPowerChange(root->curPower);
    if (!canSkip || !PointerDown()) return;
    // Cleared first, or the timer could still run its own ending after the tap's.
    TimerManager_New::Instance()->ClearTimer(kContinueTimer);
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    GuideManager::Instance()->NextGuide();
    canSkip = false;
}
