// One line of the prop choice's confirm: the picked prop's icon, name and picks.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChociePropResultItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ChociePropResultItem";

    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Text> propName;
    engine::Ref<engine::Text> propCount;

    void ShowProp(const std::string& id, int count);

    ENGINE_COMPONENT_FIELDS(ChociePropResultItem, engine::MonoBehaviour, propIcon, propName, propCount)
};
