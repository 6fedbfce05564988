// One prop of the prop choice: its icon and name, the picks on it, and the buttons that add a
// pick or take one back.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GiantPropItem;
class UI_ChoiceProp;

class ChoicePropItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ChoicePropItem";
    // The count of a picked prop.
    static constexpr engine::Color kPickedColor{45 / 255.f, 167 / 255.f, 82 / 255.f, 1};

    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Button> subBtn;
    engine::Ref<engine::Button> addBtn;
    engine::Ref<engine::Text> propCount;
    engine::Ref<engine::GameObject> whiteBg;
    engine::Ref<engine::GameObject> yellowBg;

    std::string curPropId;
    engine::Ref<UI_ChoiceProp> choiceUI;

    void Awake() override;

    void ShowItem(const GiantPropItem& prop, UI_ChoiceProp* screen);
    // Adds one pick (direction above 0) while tickets are left, or takes one back (below 0) while
    // the prop has one; 0 changes nothing.
    void ChangePropCount(int direction);
    void Refresh();

    ENGINE_COMPONENT_FIELDS(ChoicePropItem, engine::MonoBehaviour, itemIcon, itemName, subBtn, addBtn,
                            propCount, whiteBg, yellowBg)
};
