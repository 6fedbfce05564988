// A tab button of the shop screen and the event stores: selected and unselected looks, a black or
// cream label (outlined only when not selected) and a red dot, hidden at start.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Text.h"

class ShopTab : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ShopTab";
    static constexpr const char* kUnselectedColor = "F6EECE";

    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> RDS_img;
    engine::Ref<engine::Text> txtTab;
    engine::Ref<engine::Outline> outTxtTab;

    void Start() override;
    void setSelect(bool selected);

    ENGINE_COMPONENT_FIELDS(ShopTab, engine::MonoBehaviour, Enable, Disable)

private:
    void FindParts();
};
