// The prompt for moving the pass to a new period, with the offer of the gold pass.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_UpgradeBattlePassPeriod : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_UpgradeBattlePassPeriod";

    engine::Ref<engine::Button> upgradeBattlePass_btn;
    engine::Ref<engine::Button> nextPeriod_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> des_txt;

    void Awake() override;
    void OnView() override;
    void Refresh();
    void Set() { Refresh(); }
    void OnUpgradeBattlePassBtn();
    void OnNextPeriodBtn();
    void OnCloseBtn();

    ENGINE_COMPONENT_FIELDS(UI_UpgradeBattlePassPeriod, UIBase, upgradeBattlePass_btn, nextPeriod_btn,
                            close_btn, des_txt)
};
