// Follows another rectangle after every frame's updates: its place plus an offset, its size plus
// another.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// Copies the followed rectangle's anchoredPosition and sizeDelta unconverted, using only x and y
// of postionOffset, and skips the frame while either rectangle is missing. A followed size of 200
// by 80 with a sizeOffset of (20, 10) gives 220 by 90.
class UIFellowSize : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> fellowTransform;
    engine::Vector3 postionOffset;
    engine::Vector2 sizeOffset;
    engine::Ref<engine::RectTransform> self;

    void Awake() override { self = gameObject()->transformAs<engine::RectTransform>(); }
    void LateUpdate() override {
        if (!fellowTransform || !self) return;
        const engine::Vector2 at = fellowTransform->anchoredPosition();
        self->anchoredPosition({at.x + postionOffset.x, at.y + postionOffset.y});
        self->sizeDelta(fellowTransform->sizeDelta() + sizeOffset);
    }

    ENGINE_COMPONENT_FIELDS(UIFellowSize, engine::MonoBehaviour, fellowTransform, postionOffset, sizeOffset)
};
