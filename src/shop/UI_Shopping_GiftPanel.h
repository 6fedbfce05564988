// The shop's gift-pack page: four sub-tabs (packs filtered by their unlock rule, daily, weekly and
// the chain of packs drawn as a snaking path), each listing the server's packs in catalogue order,
// with the sub-tab dots and the once-a-second countdown line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shop/ShoppingConfig.h"

class Item_ShopGift_Link;

class UI_Shopping_GiftPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Shopping_GiftPanel";
    static constexpr float kChainRowHeight = 320;
    static constexpr float kChainFirstY = 172.5f;
    static constexpr float kChainLeftX = 180;
    static constexpr float kChainRightX = 490;
    static constexpr float kChainWidth = 10;
    static constexpr const char* kSelectedColor = "010101";
    static constexpr const char* kIdleColor = "F6EECE";

    engine::Ref<engine::Transform> GiftPanel;
    engine::Ref<engine::Transform> LinkGiftPanel;
    engine::Ref<engine::GameObject> NoGiftTips;
    engine::Ref<engine::Text> tvRefreshTime;
    engine::Ref<engine::Button> btnGift;
    engine::Ref<engine::Button> btnDailyGift;
    engine::Ref<engine::Button> btnWeeklyGift;
    engine::Ref<engine::Button> btnLinkGift;
    engine::Ref<engine::ScrollRect> scrollView;
    int pageIndex = 0;
    engine::Ref<engine::Button> lastBtn;
    std::array<bool, 4> pos{true, false, false, true};
    float refreshTime = 0;
    double lastUpdateTime = 0;

    // The catalogue's products of a position in catalogue order, the first row of an id winning.
    static std::vector<ProductConfig> ProductsInOrder(ShopPosition position);
    // Whether the packs sub-tab lists the pack by its row's unlock rule; rule 3 with no time left
    // answers false and sets `stop`.
    static bool IsListed(const ProductConfig& row, const GiftBag& bag, bool cardActive, bool& stop);

    void Awake() override;
    void Update() override;
    void Refresh();
    void OnGiftClick();
    void OnDailyGiftClick();
    void OnWeeklyGiftClick();
    void OnLinkGiftClick();
    void ResetButton(engine::Button* button);
    void GetGiftItemPosition(int n, int max, Item_ShopGift_Link* item);

    ENGINE_COMPONENT_FIELDS(UI_Shopping_GiftPanel, engine::MonoBehaviour, GiftPanel, LinkGiftPanel,
                            NoGiftTips, tvRefreshTime, btnGift, btnDailyGift, btnWeeklyGift, btnLinkGift,
                            scrollView)

private:
    void ShowPeriodic(int index, ShopPosition position, engine::Button* button);
    void Tick();
};
