// A debug window that ends a campaign battle as won or lost and goes back to the main scene.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class UI_BattleTest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> win_btn;
    engine::Ref<engine::Button> fail_btn;

    void Awake() override;
    void OnWin();
    void OnFail();

    ENGINE_COMPONENT_FIELDS(UI_BattleTest, engine::MonoBehaviour, win_btn, fail_btn)
};
