// The wallet, opened by the main screen's wallet button: a diamond bag for a video. Close hides
// it, so it opens again as it was left.
#pragma once

#include "shop/DiamondBagPanel.h"

class UI_Wallet : public DiamondBagPanel {
public:
    static constexpr const char* kTypeName = "UI_Wallet";

    ENGINE_COMPONENT(UI_Wallet, DiamondBagPanel)

protected:
    void OnCloseClick() override { CloseSelf(); }
};
