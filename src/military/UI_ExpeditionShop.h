// The expedition shop: the table's rows offered in the player's epoch, in table order with the
// bought giants last, and the expedition points held.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ExpeditionShop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ExpeditionShop";

    engine::Ref<engine::GameObject> expeditionShopItem_go;  ///< the row template
    engine::Ref<engine::Transform> expeditionShopItem_content;
    engine::Ref<engine::Button> mask_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> expeditionCoin_txt;

    std::vector<engine::Ref<engine::GameObject>> tempList;  ///< the rows shown

    void Awake() override;
    void Refresh();

    ENGINE_COMPONENT_FIELDS(UI_ExpeditionShop, UIBase, expeditionShopItem_go, expeditionShopItem_content,
                            mask_btn, close_btn, expeditionCoin_txt)
};
