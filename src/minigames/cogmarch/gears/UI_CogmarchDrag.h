// A screen that only holds a gear template, looked up when it is created; nothing opens it yet.
#pragma once

#include "engine/core/GameObject.h"
#include "ui/UIBase.h"

namespace MiniGame::Cogmarch {

class UI_CogmarchDrag : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_CogmarchDrag";
    static constexpr const char* kGearChild = "gearTemplate";

    engine::Ref<engine::GameObject> gearTemplate;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_CogmarchDrag, UIBase)
};

}  // namespace MiniGame::Cogmarch
