// The order reward pop-up: what a completed order or a taken free pack held, one order at a time;
// orders arriving meanwhile wait on a stack, last in first out. Confirming flies the order's
// diamonds to the diamond counter, then shows the next order or closes.
#pragma once

#include <functional>
#include <stack>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shop/Purchaser.h"
#include "ui/UIBase.h"

class UI_ShoppingReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ShoppingReward";
    static constexpr int kDiamondFlightIcons = 20;
    static constexpr const char* kPushReason = "商城购买";

    using Callback = std::function<void()>;

    engine::Ref<engine::Transform> rewardParent;
    engine::Ref<engine::Button> btnReward;

    // Opens the pop-up on the order; a pop-up already shown takes it on its stack instead of
    // opening again (which would drop the order on screen). then runs once the pop-up has it.
    static void Show(const OrderReward& order, Callback cb = nullptr,
                     std::function<void(UI_ShoppingReward*)> then = nullptr);

    // Shows the order, or stacks it while one is shown (its callback is then not kept).
    void SetUp(const OrderReward& order, Callback cb);
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    bool showing() const { return showing_; }
    size_t waiting() const { return OrderRewards.size(); }
    int diamondReward() const { return diamondReward_; }

    ENGINE_COMPONENT_FIELDS(UI_ShoppingReward, UIBase, rewardParent, btnReward)

private:
    void Confirm(Callback cb);
    void ShowNext(Callback cb);

    std::stack<OrderReward> OrderRewards;
    bool showing_ = false;
    int diamondReward_ = 0;
};
