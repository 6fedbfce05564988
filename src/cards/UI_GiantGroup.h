// The giant hub's card groups page: every group in id order, rebuilt each time it is shown.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class UI_GiantGroup : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GiantGroup";

    engine::Ref<engine::Transform> giantGroup_Content;
    engine::Ref<engine::GameObject> giantGroupItem_go1;  ///< rows of groups of any size but three
    engine::Ref<engine::GameObject> giantGroupItem_go2;  ///< rows of groups of three

    void OnEnable() override { Refresh(); }

    void Refresh();
    void DestoryAll();

    ENGINE_COMPONENT_FIELDS(UI_GiantGroup, engine::MonoBehaviour, giantGroup_Content, giantGroupItem_go1,
                            giantGroupItem_go2)
};
