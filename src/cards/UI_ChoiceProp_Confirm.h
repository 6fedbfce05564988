// The confirm of a prop choice: the picks, one line each, and the button that spends the tickets
// on the server; the props then go to the inventory and the reward list shows them.
#pragma once

#include <map>
#include <string>

#include "cards/ChociePropResultItem.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ChoiceProp_Confirm : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ChoiceProp_Confirm";
    static constexpr const char* kHighReason = "高级道具自选";
    static constexpr const char* kLowReason = "低级道具自选";

    engine::Ref<engine::Button> clickBg;
    engine::Ref<ChociePropResultItem> resultItem;
    engine::Ref<engine::Transform> itemRoot;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Text> ticketCountText;
    bool spending = false;  ///< a spend is on its way; a second press waits for its answer

    void Awake() override;

    void Confirm();

    ENGINE_COMPONENT_FIELDS(UI_ChoiceProp_Confirm, UIBase, clickBg, resultItem, itemRoot, confirmBtn,
                            ticketCountText)

private:
    engine::Routine ListPicks(std::map<std::string, int> picks);
    void OnSpent(const std::map<std::string, int>& picks);
};
