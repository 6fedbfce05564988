// The row of the formation screen that offers one hero: its picture and name, and a button that
// hands the hero's type to the screen.
#pragma once

#include <functional>

#include "battle/SoldierType.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIHeroItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UIHeroItem";

    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Text> heroText;
    engine::Ref<engine::Button> btn;
    SoldierType heroType = SoldierType::Invalid;

    // Shows the land hero's picture ("Sprites/Soldier/" + name) and word; the button's only
    // listener calls onClinck with the type as given (the sea variant stays the sea variant).
    void SetHero(SoldierType type, std::function<void(SoldierType)> onClinck);

    ENGINE_COMPONENT_FIELDS(UIHeroItem, engine::MonoBehaviour, heroIcon, heroText, btn, heroType)
};
