// The no-ad card offer of the card model: the permanent card's button (the weekly one stays
// hidden), priced from the catalogue with its subsidy and addition badges.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shop/Purchaser.h"
#include "ui/UIBase.h"

class UI_NoADPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_NoADPanel";

    engine::Ref<engine::Button> btnMonthBuy;
    engine::Ref<engine::Button> btnWeekBuy;
    std::function<void(bool)> OnNoADBuyVerify;
    std::map<std::string, GiftBag> _Bags;

    void SetNoADBuyVerify(std::function<void(bool)> cb) { OnNoADBuyVerify = std::move(cb); }
    void Awake() override;
    void OnView() override;
    // A no-ad card order completed while the offer is open.
    void OnBuyVerify();
    void RefreshAddition(engine::Button* button, const std::string& productId);

    ENGINE_COMPONENT_FIELDS(UI_NoADPanel, UIBase, btnMonthBuy, btnWeekBuy)
};
