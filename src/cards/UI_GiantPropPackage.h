// The prop bag: every prop of the inventory with its count, spent ones at 0 included, high-grade
// first; a prop opens its detail. Destroyed when it closes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_GiantPropPackage : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GiantPropPackage";

    engine::Ref<engine::Transform> propContent;  ///< its first child is the item template
    engine::Ref<engine::Button> closeBtn;

    void Awake() override;

    // The inventory's entries by grade descending, then addType and addId ascending; ties keep
    // the inventory's order. Ids the table lacks are left out.
    static std::vector<std::pair<std::string, int>> SortedEntries();

    ENGINE_COMPONENT_FIELDS(UI_GiantPropPackage, UIBase, propContent, closeBtn)

private:
    engine::Routine ListProps();
};
