// The expedition's difficulty choice, asked first once a whole common run was completed: the
// choice goes on to the epoch choice, or binds the third epoch below the fourth.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "military/ExpeditionDifficulty.h"
#include "ui/UIBase.h"

class UI_ExpeditionSelectDifficulty : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ExpeditionSelectDifficulty";

    engine::Ref<engine::Button> commonMode_btn;
    engine::Ref<engine::Button> difficulMode_btn;

    void Awake() override;
    void Choose(ExpeditionDifficulty difficulty);

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionSelectDifficulty, UIBase, commonMode_btn, difficulMode_btn)
};
