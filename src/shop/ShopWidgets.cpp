/*
 * Makes the shop's screens, reward tiles and layout helpers known to the template loader, with one
 * RegisterComponent call per class. The class travels as the template argument and nothing is
 * handed from one call to the next, so the function keeps no state of its own and reports no
 * result. The includes bring in the registered classes one header each, most from shop/ and the
 * battle pass page from events/passes.
 */
#include "shop/ShopWidgets.h"

#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "shop/DelImageLine.h"
#include "shop/Item_ChoiceGiant.h"
#include "shop/Item_MicroPayment.h"
#include "shop/Item_RechargeReward.h"
#include "shop/Item_Reward_Giant.h"
#include "shop/Item_ShopDiamond.h"
#include "shop/Item_ShopGift.h"
#include "shop/Item_ShopGift_Link.h"
#include "shop/KeepHeightWithWidth.h"
#include "shop/NewNoADPanel.h"
#include "shop/NoADPanel.h"
#include "shop/RechargeTip.h"
#include "shop/ShopTab.h"
#include "shop/Shop_GiantItem.h"
#include "shop/Shop_RewardItem.h"
#include "shop/SliderController.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_ADTicket.h"
#include "shop/UI_DoubleBenefit.h"
#include "shop/UI_FirstCharge.h"
#include "shop/UI_GainWayTips.h"
#include "shop/UI_GiftPop.h"
#include "shop/UI_GiftPop_Newplayer.h"
#include "shop/UI_GodBless.h"
#include "shop/UI_GrowthFund.h"
#include "shop/UI_GrowthFund_Item.h"
#include "shop/UI_GrowthFund_Pop.h"
#include "shop/UI_Market.h"
#include "shop/UI_NewNoADPop.h"
#include "shop/UI_NoADPanel.h"
#include "shop/UI_PiggyPanel.h"
#include "shop/UI_PiggyUnlockPanel.h"
#include "shop/UI_RechargePanel.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_ShoppingReward.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "shop/UI_Wallet.h"

// A new shop component needs both its header in the include list and a call here, since each class
// is spelled out at compile time and no list is searched for it.
void RegisterShopWidgets() {
    engine::PrefabLoader::RegisterComponent<UI_ShoppingReward>();
    // The plain reward tile has no Start that would fill it, so its Setup has to be called from
    // code with a row's key and amounts.
    engine::PrefabLoader::RegisterComponent<Shop_RewardItem>();
    // The card tile can also fill itself: when a template presets giantId and no code has called
    // Setup, its Start shows that card with quantity 1 and the press enabled.
    engine::PrefabLoader::RegisterComponent<Shop_GiantItem>();
    engine::PrefabLoader::RegisterComponent<RechargeTip>();
    engine::PrefabLoader::RegisterComponent<UI_Shopping>();
    engine::PrefabLoader::RegisterComponent<UI_GrowthFund>();
    engine::PrefabLoader::RegisterComponent<UI_GrowthFund_Item>();
    engine::PrefabLoader::RegisterComponent<UI_GrowthFund_Pop>();
    engine::PrefabLoader::RegisterComponent<UI_GodBless>();
    engine::PrefabLoader::RegisterComponent<UI_NoADPanel>();
    engine::PrefabLoader::RegisterComponent<UI_NewNoADPop>();
    engine::PrefabLoader::RegisterComponent<UI_ADTicket>();
    engine::PrefabLoader::RegisterComponent<Item_ShopGift>();
    engine::PrefabLoader::RegisterComponent<DelImageLine>();
    engine::PrefabLoader::RegisterComponent<SubsidyItem>();
    engine::PrefabLoader::RegisterComponent<Item_ShopGift_Link>();
    engine::PrefabLoader::RegisterComponent<Item_ShopDiamond>();
    engine::PrefabLoader::RegisterComponent<Item_Reward_Giant>();
    engine::PrefabLoader::RegisterComponent<ShopTab>();
    engine::PrefabLoader::RegisterComponent<KeepHeightWithWidth>();
    engine::PrefabLoader::RegisterComponent<UI_DoubleBenefit>();
    engine::PrefabLoader::RegisterComponent<UI_Wallet>();
    engine::PrefabLoader::RegisterComponent<NoADPanel>();
    engine::PrefabLoader::RegisterComponent<NewNoADPanel>();
    // A template may leave this component's scroll rect unset, since Awake then looks for one on
    // the same object; with autoSetup on, Awake also counts the pages.
    engine::PrefabLoader::RegisterComponent<SliderController>();
    engine::PrefabLoader::RegisterComponent<UI_Shopping_GiftPanel>();
    engine::PrefabLoader::RegisterComponent<UI_Shopping_BattlePass>();
    engine::PrefabLoader::RegisterComponent<UI_RechargePanel>();
    engine::PrefabLoader::RegisterComponent<UI_GiftPop>();
    engine::PrefabLoader::RegisterComponent<UI_GiftPop_Newplayer>();
    engine::PrefabLoader::RegisterComponent<UI_GainWayTips>();
    engine::PrefabLoader::RegisterComponent<UI_Market>();
    // The top-up page, the card choice's items, the piggy bank's and the first-charge gift's screens.
    engine::PrefabLoader::RegisterComponent<Item_RechargeReward>();
    engine::PrefabLoader::RegisterComponent<Item_ChoiceGiant>();
    engine::PrefabLoader::RegisterComponent<UI_PiggyPanel>();
    engine::PrefabLoader::RegisterComponent<UI_PiggyUnlockPanel>();
    engine::PrefabLoader::RegisterComponent<UI_FirstCharge>();
}
