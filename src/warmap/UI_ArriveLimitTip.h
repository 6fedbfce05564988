// A modal tip whose text lives in its template; both its background and its button close it.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_ArriveLimitTip : public UIBase {
public:
    engine::Ref<engine::Button> closeBg;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Transform> dialogRoot;

    // Opens the tip in the canvas root. Nothing in the game calls it.
    static void Show();

    void Awake() override;
    // The dialog scales in from 0 over 0.3 s.
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_ArriveLimitTip, UIBase, closeBg, okBtn, dialogRoot)
};
