// The pass's rules screen; its content is all in its template.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_BattlePassInfo : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BattlePassInfo";

    std::vector<engine::Ref<engine::GameObject>> giants;  ///< filled by the template, read by nobody
    engine::Ref<engine::Button> close_btn;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_BattlePassInfo, UIBase, giants, close_btn)
};
