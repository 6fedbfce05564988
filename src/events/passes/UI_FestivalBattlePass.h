// The New-Year pass's screens: the pass screen, its level row and the buy-level dialog.
#pragma once

#include "events/passes/SeasonalPassScreens.h"

// Adds no behaviour to the base row. The separate type is what MakeRow asks GetComponent for, so a
// row object without this component yields null.
class FestivalBPRewardItem : public SeasonalBPRewardItem {
public:
    static constexpr const char* kTypeName = "FestivalBPRewardItem";
    ENGINE_COMPONENT(FestivalBPRewardItem, SeasonalBPRewardItem)
};

class UI_FestivalBattlePass : public UI_SeasonalBattlePass {
public:
    static constexpr const char* kTypeName = "UI_FestivalBattlePass";
    static const SeasonalPassTexts kTexts;

    // Redraws the pass screen when it is open.
    static void Refresh();
    static void Open();

    SeasonalPassModel& Pass() const override;
    // Handing out a reference is fine here because kTexts is static and outlives the screen.
    const SeasonalPassTexts& Texts() const override { return kTexts; }
    SeasonalBPRewardItem* MakeRow(engine::GameObject* row) const override;
    void OpenBuyLevel() override;

    ENGINE_COMPONENT(UI_FestivalBattlePass, UI_SeasonalBattlePass)
};

// Buy-level dialog opened by the pass screen's OpenBuyLevel, which passes the level range, points
// and cost through SetInfo.
class UI_Festival_BP_BuyLevel : public UI_Seasonal_BP_BuyLevel {
public:
    static constexpr const char* kTypeName = "UI_Festival_BP_BuyLevel";

    SeasonalPassModel& Pass() const override;
    // Taken from the pass screen's texts, so the reason string is kept in one place.
    const char* Reason() const override { return UI_FestivalBattlePass::kTexts.collectReason; }

    ENGINE_COMPONENT(UI_Festival_BP_BuyLevel, UI_Seasonal_BP_BuyLevel)
};
