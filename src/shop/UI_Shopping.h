// The shop screen, as far as the order handlers and the reward pop-up ask it so far: its diamond
// counter, the rebuild of its card page and of its gift panel's gift and chain pages. The shop
// screen work builds the pages; until then the rebuilds are counted.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Shopping : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Shopping";

    engine::Ref<engine::Text> tvDiamond;  ///< where bought diamonds fly to

    void RefreshCardPage() { ++cardPageRebuilds; }
    void OnGiftClick() { ++giftPageRebuilds; }
    void OnLinkGiftClick() { ++chainPageRebuilds; }
    // The growth fund's tab follows its entrance; the fund's pop-up jumps to its page.
    void RefreshGrowthFundEntrance() { ++growthFundEntranceRefreshes; }
    void JumpGrowthFundPanel() { ++growthFundJumps; }
    // Shows that page of the shop (4: diamonds).
    void ShowTargetPage(int page) { targetPage = page; }
    void OnView() override {
        UIBase::OnView();
        ++views;
    }

    int cardPageRebuilds = 0;
    int giftPageRebuilds = 0;
    int chainPageRebuilds = 0;
    int views = 0;
    int growthFundEntranceRefreshes = 0;
    int growthFundJumps = 0;
    int targetPage = -1;

    ENGINE_COMPONENT_FIELDS(UI_Shopping, UIBase, tvDiamond)
};
