// Screen-shape adaptation before the first frame: on tall notched screens (height/width near
// 2.16) the listed elements move down clear of the notch; others scale with the canvas width.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class UIAdaptation : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> ui_bangMask;
    std::vector<engine::Ref<engine::RectTransform>> ui_transAndScale;

    void Start() override;

    ENGINE_COMPONENT_FIELDS(UIAdaptation, engine::MonoBehaviour, ui_bangMask, ui_transAndScale)
};
