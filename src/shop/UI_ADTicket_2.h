// The upsell of the daily ad-free gift pack, which the rewarded-video flow opens after a video
// has paid out while the gift can still be bought today. So far it only shows and closes; the
// shop work adds its price, its limit, its rewards and the order.
#pragma once

#include "ui/UIBase.h"

class UI_ADTicket_2 : public UIBase {
public:
    // Binds the close control (the child "BtnClose").
    void Awake() override;

    ENGINE_COMPONENT(UI_ADTicket_2, UIBase)
};
