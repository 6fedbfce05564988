// The world-boss battle's result panel in the HUD, as far as the battle's end reaches it so far:
// the damage dealt and its confirm button, which leaves the battle. The weekly-boss work adds the
// step rewards and the score submission.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_ActivityResult : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_ActivityResult";

    engine::Ref<engine::Text> tvScore;
    engine::Ref<engine::Button> confirm_btn;

    void Awake() override;
    // The battle's result read when the panel is shown.
    void OnEnable() override;

    ENGINE_COMPONENT_FIELDS(UI_ActivityResult, engine::MonoBehaviour, tvScore, confirm_btn)
};
