// The growth fund's page of the shop screen: the payout hint, the tiers sorted by gainIdx (rows
// reused), and while unbought the buy button with its price and the remaining display time.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/GrowthFundHelper.h"
#include "shop/UI_GrowthFund_Item.h"
#include "ui/UIBase.h"

class UI_GrowthFund : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GrowthFund";
    static constexpr float kBoughtExtraHeight = 100;

    engine::Ref<UI_GrowthFund_Item> item;  ///< the row template, hidden
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> buy_btn;
    engine::Ref<engine::Text> price_text;
    engine::Ref<engine::Text> title_text;
    engine::Ref<engine::Text> resttime_tip;
    engine::Ref<engine::Text> addition_text;
    engine::Ref<engine::RectTransform> bg;
    bool bought = false;
    float sizeDelta_y = 0;  ///< the background's height as created

    // The page while it is in the scene and active; null otherwise.
    static UI_GrowthFund* Live();

    void Awake() override;
    // The remaining display time, every frame while unbought.
    void Update() override;

    void onRefreshPage();
    void UpdateUI(const GrowthFundInfoBody& info);
    void SetItem(std::vector<GrowthFundConfigBody> configs, const std::vector<int>& gainList, bool bought);
    UI_GrowthFund_Item* GetItem(int gainIdx) const;

    ENGINE_COMPONENT_FIELDS(UI_GrowthFund, UIBase, item, content, buy_btn, price_text, title_text,
                            resttime_tip, addition_text, bg)

private:
    std::vector<engine::Ref<UI_GrowthFund_Item>> rows_;
};
