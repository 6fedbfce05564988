// The single-pack pop-up: the pack's rewards, the offer's countdown (closing when it runs out) and
// one button that orders a paid pack, plays a video for an ad pack or takes a free one.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShoppingConfig.h"
#include "ui/UIBase.h"

class UI_GiftPop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GiftPop";
    static constexpr const char* kAdPlacement = "giftPop";

    engine::Ref<engine::Text> tvName;  ///< may be absent
    engine::Ref<engine::Transform> rewardParent;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> tvPrice;
    engine::Ref<engine::Text> tvDisplayTime;
    std::optional<ProductConfig> ShoppingConfig;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;
    virtual void SetUpGift(const GiftBag& bag);
    // A free or ad pack taken: every row through the reward table, the pack marked taken, the
    // order reward pop-up shown and this pop-up closed.
    void BuySkipPurchase(const GiftBag& bag);

    ENGINE_COMPONENT_FIELDS(UI_GiftPop, UIBase, tvName, rewardParent, btnBuy, tvPrice, tvDisplayTime)
};
