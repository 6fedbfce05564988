// A panel with the two difficulty buttons: the choice binds a run of the first epoch.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "military/ExpeditionDifficulty.h"

class SelectDifficultyPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SelectDifficultyPanel";

    engine::Ref<engine::Button> commonMode_btn;
    engine::Ref<engine::Button> difficulMode_btn;

    void Awake() override;
    void Choose(ExpeditionDifficulty difficulty);

    ENGINE_COMPONENT_FIELDS(SelectDifficultyPanel, engine::MonoBehaviour, commonMode_btn, difficulMode_btn)
};
