// One line of the industry page: an authored milestone of one industry with its multiplier.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ObjectLevelAdd;

class EffectItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "EffectItem";

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> TextLevel;
    engine::Ref<engine::Text> TextEffectItem;
    engine::Ref<engine::GameObject> EffectIcon;  ///< the badge of an advance or a breakthrough

    void SetUpIndustry(int industryId, const std::shared_ptr<ObjectLevelAdd>& row);

    ENGINE_COMPONENT_FIELDS(EffectItem, engine::MonoBehaviour, Icon, TextLevel, TextEffectItem, EffectIcon)
};
