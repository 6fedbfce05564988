// The dialog that buys the points missing to the next pass level with diamonds.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

// Holds one offer at a time. The texts and the two numbers are set together by SetInfo, so what is
// displayed matches what Confirm uses.
class UI_BP_BuyLevel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BP_BuyLevel";

    engine::Ref<engine::Text> LowLevelText;
    engine::Ref<engine::Text> HighLevelText;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::Button> CancelBtn;
    engine::Ref<engine::Button> ConfirmBtn;
    // Points to buy, passed to BattlePassMgr on confirm.
    int rest_point = 0;
    // Price in diamonds, compared with the player's balance before buying; 0 until SetInfo runs.
    int cost = 0;

    void Awake() override;
    void SetInfo(int low, int high, int restPoint, int diamondCost);
    void Confirm();
    void Cancel();
    void onBuyRes(bool success, const std::string& message);

    ENGINE_COMPONENT_FIELDS(UI_BP_BuyLevel, UIBase, LowLevelText, HighLevelText, CostText, TipText, CancelBtn,
                            ConfirmBtn)
};
