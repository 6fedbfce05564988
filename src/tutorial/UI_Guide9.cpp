/*
 * Enters its chain of steps at the point that fits the screen on view: the main screen's research
 * button, the revolution tab, or the button that starts a revolution. A press on a copy destroys
 * it, calls the real handler and waits for the next control, by polling in Update for the research
 * screen and by a timer for the revolution page. The last press locks its copy and runs the
 * revolution, and the guide closes once that has succeeded; a failure gives the button back.
 */
#include "tutorial/UI_Guide9.h"

#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "economy/RevolutionPage.h"
#include "economy/UI_Intensify.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "shop/Purchaser.h"
#include "shop/ShopProduct.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

// A research screen that the manager holds but that is hidden counts as not shown, so steps never
// copy a control from a screen out of view.
UI_Intensify* ShownResearchG9() {
    UIMgr* mgr = UIMgr::HeldInstance();
    UI_Intensify* research = mgr ? mgr->FindUI<UI_Intensify>() : nullptr;
    return research && research->gameObject()->activeInHierarchy() ? research : nullptr;
}

}  // namespace

void UI_Guide9::Awake() {
    UI_GuideBase::Awake();
    Counter::ShowGuide(13, "变革引导");
}

// Starting on the research screen skips the steps before it together with their reports: from its
// first tab neither step 1 nor step 2 is reported, and from the revolution tab step 3 is left out
// too.
void UI_Guide9::Start() {
    UI_GuideBase::Start();
    if (UI_Intensify* research = ShownResearchG9()) {
        // Neither tab shown counts as the research tab: with nothing copied the dimmer would
        // block the player.
        const bool revolutionTab =
            research->RevolutionPanel && research->RevolutionPanel->activeInHierarchy();
        if (revolutionTab)
            CopyPractice();
        else
            CopyRevolutionTab();
        return;
    }
    engine::Ref<UI_Guide9> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kMainStepDelay,
        [self] {
            if (!self || ShownResearchG9()) return;
            UI_Main* main = UI_Main::Find();
            if (!main || !main->Bar_Research) return;
            self->research_btn = self->CopyTarget(main->Bar_Research->gameObject(),
                                                  [self] {
                                                      if (self) self->OnResearchButtonDown();
                                                  },
                                                  {.bottomBar = true, .pressable = true});
            if (!self->research_btn) return;
            self->PointAt(self->research_btn->transform());
            self->ShowHint(1, self->circle->position(), {150, 400}, true, nullptr);
            self->ReportStep(1, "点击科研按钮");
        },
        "guide9_step");
}

// Shared by Start and Update, so it reports no step itself; Update does that after the call. The
// tab gets a ring and a finger but no hint.
void UI_Guide9::CopyRevolutionTab() {
    UI_Intensify* research = ShownResearchG9();
    if (!research || !research->BarRevolution) return;
    engine::Ref<UI_Guide9> self(this);
    revolution_btn = CopyTarget(research->BarRevolution->gameObject(),
                                [self] {
                                    if (self) self->OnRevolutionButtonDown();
                                },
                                {});
    if (revolution_btn) PointAt(revolution_btn->transform());
}

// Finds the page again at each call, because it also runs from a timer, when the research screen
// may have closed.
void UI_Guide9::CopyPractice() {
    UI_Intensify* research = ShownResearchG9();
    RevolutionPage* page = research ? research->revolutionPage.get() : nullptr;
    if (!page || !page->BtnPractice) return;
    engine::Ref<UI_Guide9> self(this);
    // With pressable set, a locked practice button does not make the guide give up, and the copy
    // is switched on.
    beginRevolution_btn = CopyTarget(page->BtnPractice->gameObject(),
                                     [self] {
                                         if (self) self->OnBeginRevolutionButtonDown();
                                     },
                                     {.pressable = true});
    if (beginRevolution_btn) PointAt(beginRevolution_btn->transform());
}

// The next step depends on a screen being on view and not on a length of time, so it sets a flag
// for Update instead of starting a timer.
void UI_Guide9::OnResearchButtonDown() {
    if (research_btn) engine::Object::Destroy(research_btn.get());
    research_btn = nullptr;
    HidePointers();
    if (UI_Main* main = UI_Main::Find()) main->OnResearchButtonDown();
    transform()->SetAsLastSibling();
    waitingForResearch_ = true;
}

// Does not call the base Update, so this screen does not serve steps armed through ArmContinue.
void UI_Guide9::Update() {
    if (!waitingForResearch_ || !ShownResearchG9()) return;
    // Cleared before the copy is made, so the step is set up once and not in each later frame.
    waitingForResearch_ = false;
    // Raised a second time: the research screen has come into view since the press and may lie
    // above the guide.
    transform()->SetAsLastSibling();
    CopyRevolutionTab();
    ReportStep(2, "点击底部变革按钮");
}

// Switches the real page first, then waits kPracticeDelay before copying from it. The callback
// tests self, as the guide may have ended in the meantime.
void UI_Guide9::OnRevolutionButtonDown() {
    if (revolution_btn) engine::Object::Destroy(revolution_btn.get());
    revolution_btn = nullptr;
    HidePointers();
    if (UI_Intensify* research = ShownResearchG9()) research->OnRevolutionButtonDown();
    transform()->SetAsLastSibling();
    engine::Ref<UI_Guide9> self(this);
    TimerManager::Instance()->ApplyTimer(
        kPracticeDelay,
        [self] {
            if (!self) return;
            self->CopyPractice();
            self->ReportStep(3, "点击变革");
        },
        true);
}

// Reports its own unlock because Guide9 has no entry in kLastSteps, which leaves the base call
// with nothing to report.
void UI_Guide9::GrantEnd() {
    UI_GuideBase::GrantEnd();
    Counter::OnSystemUnlock("变革", "");
    Purchaser::UnlockGift(ShopProduct::变革基石);
}

void UI_Guide9::OnBeginRevolutionButtonDown() {
    auto* button = beginRevolution_btn ? beginRevolution_btn->GetComponent<engine::Button>() : nullptr;
    // Blocks a second press, which could start another revolution while the first is still under
    // way.
    if (button) button->interactable(false);
    engine::Ref<UI_Guide9> self(this);
    engine::Ref<engine::Button> copy(button);
    // A guide replayed after a kill that came between its revolution's commit and the guide's
    // own: that revolution stands, so the guide only ends, with no second one.
    GameManager* root = GameManager::Instance();
    // Read before Revolve and captured by value, since a later reading could count the revolution
    // made here. With a counter of 0 Revolve runs; with 1 it is left out and finish is called
    // directly.
    const bool made = root && root->MissionData && root->MissionData->revolutionCounter != 0;
    // One ending for both cases. It works through self and copy, because the answer may come after
    // either has been destroyed.
    auto finish = [self, copy, made](bool ok) {
        if (!ok) {
            if (copy) copy->interactable(true);
            return;
        }
        UIMgr::Instance()->CloseGuideUI(kTypeName, true);
        // The page moves on to its revolution just for one made by this press; a replayed guide
        // leaves the page as it is.
        if (!made)
            if (UI_Intensify* research = UIMgr::Instance()->FindUI<UI_Intensify>())
                if (research->revolutionPage) research->revolutionPage->GoRevolution(false);
        GuideManager::Instance()->NextGuide();
        if (self) {
            self->ReportStep(4, "完成引导");
            self->GrantEnd();
        }
    };
    if (made)
        finish(true);
    else
        RevolutionPage::Revolve(false, 0, std::move(finish));
}
