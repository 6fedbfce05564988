// One row of the daily-missions screen: the mission's icon, title, liveness and progress, and a
// claim, done or jump control by its state.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/DailyMissonType.h"

class UI_DailyMissionItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_DailyMissionItem";

    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::GameObject> finish_img;  ///< the done mark
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> progress_txt;
    engine::Ref<engine::Text> addLiveness_txt;
    engine::Ref<engine::Button> claim_btn;  ///< with its badge "RedPoint_img"
    engine::Ref<engine::Button> goto_btn;

    DailyMissonType CurDMType() const { return curDMType_; }

    void Refresh(DailyMissonType type);
    void EnableGotoBtn();
    void DisableGotoBtn();
    // Books the mission's liveness, marks it claimed and flies the liveness to the bar.
    void OnClaimButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_DailyMissionItem, engine::MonoBehaviour, icon_img, finish_img, name_txt,
                            progress_txt, addLiveness_txt, claim_btn, goto_btn)

private:
    // The state part of Refresh: marks, buttons and the progress text.
    void RefreshState();

    DailyMissonType curDMType_ = DailyMissonType::InVaild;
};
