/*
 * Waits for a start delay, then points at a copy of the main screen's double-benefit button; a
 * press on it closes the guide, runs the real action and asks for the next guide.
 */
#include "tutorial/UI_Guide8.h"

#include "core/TimerManager_New.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

void UI_Guide8::Awake() {
    UI_GuideBase::Awake();
    Counter::ShowGuide(11, "双倍引导");
}

void UI_Guide8::Start() {
    UI_GuideBase::Start();
    engine::Ref<UI_Guide8> self(this);
    // The button is looked up when the timer fires, and a guide that has gone by then is left
    // alone.
    TimerManager_New::Instance()->BeginTimer(
        kFirstStepDelay,
        [self] {
            if (self) self->ShowDoubleButton();
        },
        "guide8_step");
}

void UI_Guide8::ShowDoubleButton() {
    UI_Main* main = UI_Main::Find();
    if (!main || !main->btnDoubleBenefit) return;
    engine::Ref<UI_Guide8> self(this);
    double_btn = CopyTarget(main->btnDoubleBenefit->gameObject(),
                            [self] {
                                if (self) self->OnDoublePressed();
                            },
                            {.untagged = true});
    if (!double_btn) return;
    PointAt(double_btn->transform());
    ShowHint(1, circle->position(), {-300, 0}, true, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(1, "点击双倍按钮");
}

// The guide is closed before the real action runs, so whatever that opens does not come up while
// the guide is still in place. NextGuide follows both.
void UI_Guide8::OnDoublePressed() {
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    if (UI_Main* main = UI_Main::Find()) main->OpenDoubleBenefit();
    GuideManager::Instance()->NextGuide();
    ReportStep(2, "完成引导");
    Counter::OnSystemUnlock("双倍收益", "");
}
