// The IM store's gift page: ad gifts (a video grants keys or tickets, a few times a day with a
// cooldown), the event server's diamond gifts, and the IM shop position's bought packs. Rows are
// made on each showing, in the order their sources answer, and destroyed on hiding.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMADGiftConfig.h"
#include "events/im/IMDiamondGift.h"
#include "shop/RechargeTip.h"
#include "shop/ShoppingConfig.h"
#include "ui/UIBase.h"

class AlignCenterTextImage;

// The reward icon cell of a diamond gift.
class IMItem_Reward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_Reward";
    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Text> txtReward;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(IMItem_Reward, engine::MonoBehaviour)
};

class IMItem_ADGift : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_ADGift";
    static constexpr const char* kTemplate = "Prefabs/IMItem/IMItem_AdGift";

    engine::Ref<engine::Text> giftName;
    engine::Ref<engine::Image> giftIcon;
    engine::Ref<engine::Text> giftCount;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Text> getBtnTex;
    IMADGiftItem curGift;

    void SetUp(const IMADGiftItem& gift);
    void OnGetBtnClick();
    // One check of the day's uses and the cooldown; true while it is still cooling.
    bool RefreshOnce();

    ENGINE_COMPONENT_FIELDS(IMItem_ADGift, engine::MonoBehaviour, giftName, giftIcon, giftCount, getBtn,
                            getBtnTex)

private:
    void StartCD();
    engine::Routine RefreshCD();
    engine::Coroutine cd_;
};

class IMItem_DiamondGift : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_DiamondGift";
    static constexpr const char* kTemplate = "Prefabs/IMItem/IMItem_DiamondGift";
    static constexpr const char* kRewardCell = "Prefabs/IMItem/IMItem_Reward";

    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Transform> rewardGroup;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::GameObject> notEnoughText;
    engine::Ref<AlignCenterTextImage> alignCenterTextImage;
    IMDiamondGift _gift;
    bool setUp = false;

    void Awake() override;
    void SetUp(const IMDiamondGift& gift);
    void RefreshState();
    void GoBuy();

    ENGINE_COMPONENT_FIELDS(IMItem_DiamondGift, engine::MonoBehaviour, tvName, rewardGroup, btnBuy,
                            notEnoughText)
};

class IMItem_PurchaserGift : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_PurchaserGift";
    static constexpr const char* kTemplate = "Prefabs/IMItem/IMItem_PurchaserGift";

    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> tvPrice;
    engine::Ref<engine::GameObject> Addition;
    engine::Ref<engine::GameObject> DoubleFirst;
    engine::Ref<RechargeTip> rechargeTip;
    std::string productID;
    GiftBag _bag;

    void SetUp(const GiftBag& bag);
    void RefreshState();

    ENGINE_COMPONENT_FIELDS(IMItem_PurchaserGift, engine::MonoBehaviour, tvName, imgIcon, btnBuy, tvPrice,
                            Addition, DoubleFirst, rechargeTip)
};

class UI_IMStore_GiftPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMStore_GiftPanel";

    engine::Ref<engine::Transform> Container;
    std::vector<engine::Ref<IMItem_DiamondGift>> Gifts;
    std::vector<engine::Ref<IMItem_ADGift>> adGifts;
    std::vector<engine::Ref<IMItem_PurchaserGift>> _purchaserGifts;

    // The page while the store holds it, shown or hidden.
    static UI_IMStore_GiftPanel* Find();

    void OnView() override;
    void OnDisView() override;
    void OnDisable() override;

    void RefreshDiamondGift();
    void RefreshPurchaserGift();

    ENGINE_COMPONENT_FIELDS(UI_IMStore_GiftPanel, UIBase, Container)

private:
    engine::Routine InitViewWithPurchase();
    void ClearRows();
    int listing_ = 0;  ///< the showing the purchase listing belongs to
};
