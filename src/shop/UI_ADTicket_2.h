// The upsell of the daily ad-free gift pack, which the rewarded-video flow opens after a video
// has paid out while the gift can still be bought today: its price, today's remaining count, its
// rewards and the order; it closes once the gift cannot be bought any more, and when battles start.
#pragma once

#include "core/EventManager.h"
#include "economy/RewardConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ADTicket_2 : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ADTicket_2";

    engine::Ref<engine::Button> btnTicket;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textLimitCount;
    engine::Ref<engine::Transform> tfReward;

    // Binds the buy button, the close control (the child "BtnClose") and the gift event.
    void Awake() override;
    void OnDestroy() override;
    void OnView() override;
    void RefreshBtnState();
    void RefreshReward();
    void RefreshItem(engine::Transform* item, const RewardConfig& reward);
    void OnNotifyAdTicket();

    ENGINE_COMPONENT_FIELDS(UI_ADTicket_2, UIBase, btnTicket, textPrice, textLimitCount, tfReward)

private:
    Fennick::EventHandle giftHandle_;
};
