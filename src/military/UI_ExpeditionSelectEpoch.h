// The expedition's epoch choice: one item per epoch from the third to the player's; the ocean
// epoch only once every soldier group reached it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/UIBase.h"

class UI_ExpeditionSelectEpoch : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ExpeditionSelectEpoch";

    engine::Ref<engine::GameObject> epochItem_go;  ///< children "Icon_img" and "Name_txt"
    engine::Ref<engine::Transform> epochItem_content;

    void Awake() override;
    void OnView() override;
    void Choose(int epoch);

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionSelectEpoch, UIBase, epochItem_go, epochItem_content)
};
