// The IM store: a gift tab and an event-pass tab, each a child screen ("Store/UI_IMStore_GiftPanel",
// "Store/UI_IMStore_BattlePassPanel") placed in `container`. Cached; each showing starts on gifts.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShopTab.h"
#include "ui/UIBase.h"

class UI_IMStorePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMStorePanel";
    static constexpr const char* kGiftPage = "Store/UI_IMStore_GiftPanel";
    static constexpr const char* kPassPage = "Store/UI_IMStore_BattlePassPanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Button> btnGift;
    engine::Ref<ShopTab> tabGift;
    engine::Ref<engine::Button> btnBattlePass;
    engine::Ref<ShopTab> tabBattlePass;
    engine::Ref<engine::GameObject> redBattlePass;
    engine::Ref<engine::Text> txtDiamond;

    static void RegisterComponents();

    void Awake() override;
    void OnView() override;
    void FixedUpdate() override;

    void OpenGiftPanel();
    void OpenBattlePassPanel();
    void RefreshRedPoint();

    ENGINE_COMPONENT_FIELDS(UI_IMStorePanel, UIBase, closeBtn, container, btnGift, tabGift, btnBattlePass,
                            tabBattlePass, redBattlePass, txtDiamond)
};
