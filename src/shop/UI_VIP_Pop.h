// The offer of the small monthly card and the annual benefit card, over a battle or another screen
// when a perk of those cards is used without one: the battle pauses while it shows, each button
// orders its card, and a completed card order refreshes the benefit card's state and closes it.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shop/ShoppingConfig.h"
#include "ui/UIBase.h"

class UI_VIP_Pop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_VIP_Pop";

    engine::Ref<engine::GameObject> SmallCardPanel;
    engine::Ref<engine::Button> btnSmallBuy;
    engine::Ref<engine::Button> btnSmallBuy_Year;
    engine::Ref<engine::Button> close_btn;
    std::string vipCardProductID;
    std::string vipYearCardProductID;
    std::map<std::string, GiftBag> _Bags;

    void Start() override;
    // Shown: the battle pauses and the cards are priced. Hidden: the battle resumes.
    void OnView() override;
    void OnDisView() override;
    // A monthly or annual card order completed while the offer is open.
    void onBuyCard();
    void RefreshAddition(engine::Button* btnObject, const std::string& productId);

    ENGINE_COMPONENT_FIELDS(UI_VIP_Pop, UIBase, SmallCardPanel, btnSmallBuy, btnSmallBuy_Year, close_btn)
};
