// The older market screen: the monthly and permanent no-ad marks from the card state and the
// monthly card's countdown, with order buttons. Nothing in the game opens it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/Purchaser.h"
#include "ui/UIBase.h"

class UI_Market : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Market";

    engine::Ref<engine::Button> btnMonthCard;
    engine::Ref<engine::Button> btnNoADForever;
    engine::Ref<engine::Text> tvMonthlyCard;
    engine::Ref<engine::Button> btn500;
    engine::Ref<engine::Button> btn9000;
    engine::Ref<engine::Button> btn80000;
    engine::Ref<engine::Transform> icon500;
    engine::Ref<engine::Transform> icon9000;
    engine::Ref<engine::Transform> icon80000;
    Purchaser* _purchaser = nullptr;
    engine::Ref<engine::GameObject> cardMonth;
    engine::Ref<engine::GameObject> cardForever;
    std::optional<NoADInfo> _info;
    float time = 1;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;
    void OnPurchaseClick(const std::string& productId);

    ENGINE_COMPONENT_FIELDS(UI_Market, UIBase, btnMonthCard, btnNoADForever, tvMonthlyCard, btn500, btn9000,
                            btn80000, icon500, icon9000, icon80000, cardMonth, cardForever)
};
