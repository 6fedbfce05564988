// The arena battle's result screen, as far as the battle's win reaches it so far: opened over the
// HUD, the win submitted once it is open, its close button leaves the battle. The arena work adds
// the points and the rank change.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_ArenaResult : public UIBase {
public:
    engine::Ref<engine::Button> close_btn;
    int winsSubmitted = 0;  ///< wins submitted, until the arena work sends them

    void Awake() override;
    void SubmitArenaWin();

    ENGINE_COMPONENT_FIELDS(UI_ArenaResult, UIBase, close_btn)
};
