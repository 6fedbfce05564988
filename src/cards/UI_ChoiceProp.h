// The prop choice: the player spreads the choice tickets of one kind over the props of its grade,
// one pick per ticket, then confirms. Kind 1 spends low-grade tickets on grade-1 props, kind 2
// high-grade tickets on grade-2 props. Destroyed when it closes.
#pragma once

#include <vector>

#include "cards/ChoicePropItem.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ChoiceProp : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ChoiceProp";
    static constexpr const char* kHighTicketIcon = "Sprites/UI_ChoiceProp/highPropChoiceTicket";
    static constexpr const char* kLowTicketIcon = "Sprites/UI_ChoiceProp/lowPropChoiceTicket";

    engine::Ref<engine::Button> clickBg;
    engine::Ref<engine::Text> ticketCount;
    engine::Ref<engine::Image> ticketIcon;
    engine::Ref<ChoicePropItem> propItem;
    engine::Ref<engine::Transform> itemRoot;
    engine::Ref<engine::Button> okBtn;
    std::vector<engine::Ref<ChoicePropItem>> propItemList;

    void Awake() override;

    void SetChoiceType(int kind);
    // The picks left, the OK button and every item.
    void RefreshScreen();

    ENGINE_COMPONENT_FIELDS(UI_ChoiceProp, UIBase, clickBg, ticketCount, ticketIcon, propItem, itemRoot,
                            okBtn)

private:
    engine::Routine FillList(int kind);
};
