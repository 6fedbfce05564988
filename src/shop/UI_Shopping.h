// The shop screen: six pages in one horizontal strip (cards, gift packs, accumulated top-up,
// diamonds, battle pass, growth fund) under a tab bar that follows the page in view. Each showing
// fetches the server's pack list and rebuilds the pages from it; other screens open it on a page.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "shop/NewNoADPanel.h"
#include "shop/Purchaser.h"
#include "shop/ShopTab.h"
#include "shop/ShoppingConfig.h"
#include "shop/SliderController.h"
#include "shop/UI_GrowthFund.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "ui/UIBase.h"

class UI_Shopping : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Shopping";
    static constexpr int kPageCount = 6;
    static constexpr int kCardDiamonds = 200;
    static constexpr const char* kCardDiamondReason = "小月卡领取";
    static constexpr const char* kCardDiamondPush = "领取小月卡钻石上传";
    static constexpr const char* kSaleActivityId = "6";

    std::string vipCardProductID;
    std::string vipYearCardProductID;
    std::string noAdMonthCardProductID;
    std::string noAdWeekCardProductID;
    engine::Ref<SliderController> mSliderController;
    std::vector<engine::Ref<ShopTab>> Tabs;  ///< in page order
    engine::Ref<engine::GameObject> SmallCardPanel;
    engine::Ref<engine::Button> btnSmallBuy;
    engine::Ref<engine::Button> btnSmallBuy_Year;
    engine::Ref<engine::GameObject> tvSmallReset;
    engine::Ref<engine::Button> btnDiamondGet;
    engine::Ref<engine::GameObject> diamondGetTip;
    engine::Ref<engine::GameObject> MonthCardPanel;
    engine::Ref<engine::Button> btnMonthBuy;
    engine::Ref<engine::Button> btnWeekBuy;
    engine::Ref<engine::GameObject> tvMonthReset;
    engine::Ref<UI_Shopping_GiftPanel> GiftPanel;
    engine::Ref<engine::Transform> DiamondPanel;
    engine::Ref<engine::Text> tvDiamond;  ///< also where bought diamonds fly to
    engine::Ref<engine::GameObject> 黑五Object;
    engine::Ref<engine::Text> tvBlackTime;
    ShoppingConfig* _config = nullptr;
    engine::Ref<UI_Shopping_BattlePass> shoppingBattlePassPage;
    engine::Ref<UI_GrowthFund> shoppingGrowthFundPage;
    std::array<std::string, kPageCount> pageStr{"月卡", "礼包", "累计充值", "钻石", "征战令", "成长基金"};
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<NewNoADPanel> _newNoADPanel;
    int curPage = -1;
    std::map<std::string, GiftBag> _Bags;
    bool InitView = false;
    bool hasSmallCard = false;
    std::map<int, engine::Ref<engine::GameObject>> _RedCache;
    double lastRefreshTime = -1;

    void Awake() override;
    void Update() override;
    void OnView() override;
    void OnDisView() override;
    void Buy(const std::string& productId);
    void InitCardPanel();
    static void ShowTargetPage(int page);
    void RefreshGrowthFund();
    void RefreshGrowthFundEntrance();
    void JumpGrowthFundPanel();
    void RefreshAddition(engine::Button* button, const std::string& productId);
    void InitDiamondPanel();
    void OnPage(int page);
    void getCardDiamond();

    // The gift page's sub-tabs, for the order handlers.
    void OnGiftClick();
    void OnLinkGiftClick();

    ENGINE_COMPONENT_FIELDS(UI_Shopping, UIBase, mSliderController, Tabs, SmallCardPanel, btnSmallBuy,
                            btnSmallBuy_Year, tvSmallReset, btnDiamondGet, diamondGetTip, MonthCardPanel,
                            btnMonthBuy, btnWeekBuy, tvMonthReset, GiftPanel, DiamondPanel, tvDiamond,
                            黑五Object, tvBlackTime, shoppingBattlePassPage, shoppingGrowthFundPage, scroll)

private:
    engine::Routine InitViewWithPurchase();
    engine::Routine WaitThenJumpGrowthFund();
    void OnGiftBags(const std::optional<std::vector<GiftBag>>& bags);
    void SetCardPrice(engine::Button* button, const std::string& productId);
    void OnCardInfo(const std::optional<NoADInfo>& info);
    void RefreshOnce();

    // The way to the ad-ticket earning screen, with the player's tickets beside it.
    engine::Ref<engine::Button> adTicketButton_;
    engine::Ref<engine::Text> adTicketText_;
};
