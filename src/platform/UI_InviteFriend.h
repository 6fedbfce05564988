// The invitation award screen: one row per award step with the invitee count against the step,
// its amount, and a button that claims a reached step or shares the invitation for one not yet
// reached.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIBase.h"

class UI_InviteFriend : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_InviteFriend";

    engine::Ref<engine::ScrollRect> sv;
    engine::Ref<engine::Button> close_btn;

    void Awake() override;
    void OnDestroy() override;
    void OnView() override;
    void RefreshUI() override { Refresh(); }

    // Fills a row per step, cloning the first row for the ones the template lacks.
    void Refresh();
    // A row's button: shares for a step not reached, else claims it.
    void OnItemGerOrToBtnDown(engine::GameObject* row);

    ENGINE_COMPONENT_FIELDS(UI_InviteFriend, UIBase, sv, close_btn)

private:
    int totalListener_ = 0;
};
