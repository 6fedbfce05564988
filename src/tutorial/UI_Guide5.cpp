/*
 * Runs a guide of one step: Start lays a copy of the main screen's mode button with a hint, and a
 * press on it closes the guide, changes the real mode and asks for the next guide.
 */
#include "tutorial/UI_Guide5.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hub/UI_Main.h"
#include "platform/Counter.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

void UI_Guide5::Awake() {
    UI_GuideBase::Awake();
    Counter::ShowGuide(8, "倍率引导");
}

void UI_Guide5::Start() {
    UI_GuideBase::Start();
    UI_Main* main = UI_Main::Find();
    if (!main || !main->btnUpgradeMode) return;
    engine::Ref<UI_Guide5> self(this);
    upgradeMode_btn = CopyTarget(main->btnUpgradeMode->gameObject(),
                                 [self] {
                                     if (self) self->OnUpgradeModePressed();
                                 },
                                 {});
    if (!upgradeMode_btn) return;
    PointAt(upgradeMode_btn->transform());
    ShowHint(1, circle->position(), {-200, -200}, true, [self] {
        if (self) self->RestartFingerBounce();
    });
    ReportStep(1, "点击倍率");
}

// The real button is not pressed, so its change is made through UI_Main here. Without a main
// screen the guide still completes.
void UI_Guide5::OnUpgradeModePressed() {
    UIMgr::Instance()->CloseGuideUI(kTypeName, true);
    if (UI_Main* main = UI_Main::Find()) main->OnUpgradeModeChanged();
    GuideManager::Instance()->NextGuide();
    ReportStep(2, "完成引导");
}
