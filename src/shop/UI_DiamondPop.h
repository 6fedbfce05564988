// The diamond pop-up, opened when diamonds fall short for a draw or a prop search: a diamond bag
// for a video, and a way to the shop's diamond page. Close disposes it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shop/DiamondBagPanel.h"

class UI_DiamondPop : public DiamondBagPanel {
public:
    static constexpr const char* kTypeName = "UI_DiamondPop";
    static constexpr int kDiamondShopPage = 4;

    engine::Ref<engine::Button> more_btn;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_DiamondPop, DiamondBagPanel, more_btn)

protected:
    void OnCloseClick() override { Dispose(); }

private:
    void OnMoreClick();
};
