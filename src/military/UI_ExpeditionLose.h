// The expedition battle's lose screen: the soldiers lost, a line when the loss came from losing
// every battle-deciding soldier, and the way back to the map.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_ExpeditionLose : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ExpeditionLose";

    engine::Ref<engine::GameObject> lossItem;  ///< the row template
    engine::Ref<engine::Transform> lossContent;
    engine::Ref<engine::GameObject> specialLose_txt;
    engine::Ref<engine::Button> quit_btn;

    void Awake() override;
    void OnView() override;
    void Refresh();
    void OnQuitButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionLose, UIBase, lossItem, lossContent, specialLose_txt, quit_btn)
};
