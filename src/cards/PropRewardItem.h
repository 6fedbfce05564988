// One prop of the reward list: its icon and "x{0}" count, scaling in as it appears.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PropRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PropRewardItem";
    static constexpr float kScaleSeconds = 0.3f;

    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Text> propCount;

    void ShowProp(const std::string& id, int count);

    ENGINE_COMPONENT_FIELDS(PropRewardItem, engine::MonoBehaviour, propIcon, propCount)
};
