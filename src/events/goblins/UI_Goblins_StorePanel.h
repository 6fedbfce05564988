// The Goblins event's store: the gift tab and the fund tab, each a child screen under
// `container`, the player's diamonds, and the fund tab's badge while a pass reward waits.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShopTab.h"
#include "ui/UIBase.h"

class UI_Goblins_StorePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_StorePanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_StorePanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Button> btnGift;
    engine::Ref<engine::Button> btnBattlePass;
    engine::Ref<ShopTab> tabGift;
    engine::Ref<ShopTab> tabBattlePass;
    engine::Ref<engine::Text> txtDiamond;

    // The open store, shown or hidden; null when none was made.
    static UI_Goblins_StorePanel* Held();

    void OpenGiftPanel();
    void OpenBattlePassPanel();

    void Awake() override;
    void OnView() override;
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_StorePanel, UIBase, closeBtn, container, btnGift, btnBattlePass,
                            tabGift, tabBattlePass, txtDiamond)

private:
    template <class Shown, class Hidden>
    void Switch(ShopTab* on, ShopTab* off);
};
