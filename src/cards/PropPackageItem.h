// One prop of the prop bag: frame by grade, name, icon and count; a click opens its detail.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PropPackageItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PropPackageItem";

    engine::Ref<engine::Image> propBg;
    engine::Ref<engine::Text> propName;
    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> clickArea;

    void ShowProp(const std::string& id, int count);

    ENGINE_COMPONENT_FIELDS(PropPackageItem, engine::MonoBehaviour, propBg, propName, propIcon, countText,
                            clickArea)
};
