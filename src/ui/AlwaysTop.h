// Keeps its object the last child of the parent it started under, so it draws in front.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class AlwaysTop : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> parent;

    void Start() override { parent = transform()->parent(); }
    void Update() override {
        if (parent && transform()->GetSiblingIndex() != parent->childCount() - 1)
            transform()->SetAsLastSibling();
    }

    ENGINE_COMPONENT_FIELDS(AlwaysTop, engine::MonoBehaviour)
};
