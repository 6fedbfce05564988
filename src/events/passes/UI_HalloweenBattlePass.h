// The Christmas pass's screens: the pass screen, its level row and the buy-level dialog.
#pragma once

#include "events/passes/SeasonalPassScreens.h"

// Behaves as the base row does. It exists as its own type so that MakeRow can find it with
// GetComponent; a row object lacking it gives null.
class HalloweenBPRewardItem : public SeasonalBPRewardItem {
public:
    static constexpr const char* kTypeName = "HalloweenBPRewardItem";
    ENGINE_COMPONENT(HalloweenBPRewardItem, SeasonalBPRewardItem)
};

class UI_HalloweenBattlePass : public UI_SeasonalBattlePass {
public:
    static constexpr const char* kTypeName = "UI_HalloweenBattlePass";
    static const SeasonalPassTexts kTexts;

    // Redraws the pass screen when it is open.
    static void Refresh();
    static void Open();

    SeasonalPassModel& Pass() const override;
    // The static kTexts outlives the screen, so the returned reference does not depend on this
    // object.
    const SeasonalPassTexts& Texts() const override { return kTexts; }
    SeasonalBPRewardItem* MakeRow(engine::GameObject* row) const override;
    void OpenBuyLevel() override;

    ENGINE_COMPONENT(UI_HalloweenBattlePass, UI_SeasonalBattlePass)
};

// Dialog that OpenBuyLevel opens; its level range, points and cost arrive through SetInfo once it
// has loaded.
class UI_Halloween_BP_BuyLevel : public UI_Seasonal_BP_BuyLevel {
public:
    static constexpr const char* kTypeName = "UI_Halloween_BP_BuyLevel";

    SeasonalPassModel& Pass() const override;
    // Reads the pass screen's texts, so the reason string is defined once.
    const char* Reason() const override { return UI_HalloweenBattlePass::kTexts.collectReason; }

    ENGINE_COMPONENT(UI_Halloween_BP_BuyLevel, UI_Seasonal_BP_BuyLevel)
};
