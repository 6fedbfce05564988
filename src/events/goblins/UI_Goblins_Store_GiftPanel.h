// The Goblins store's gift tab: the event's normal gifts (chests opened with keys, gifts paid
// with diamonds or a rewarded video under a daily limit and a cool-down) and its shop packs of
// the Goblin position, bought with money through the shop.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/goblins/GoblinsExtManager.h"
#include "shop/ShoppingConfig.h"
#include "ui/UIBase.h"

class GoblinsGiftItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsGiftItem";

    engine::Ref<engine::Button> multOpenBtn;
    engine::Ref<engine::Button> openBtn, openBtn2;
    engine::Ref<engine::Text> giftName;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> diamondText, adText, keyText;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::GameObject> noCountTip;
    // Empty means the row holds no gift, so test it before reading it.
    std::optional<GoblinsGift> curGift;
    int openCount = 1;
    float coldTime = 1;

    void SetUp(const GoblinsGift& gift);
    void Refresh();
    void RefreshRedPoint();
    void RefreshColdTime(bool force);
    void RefreshMultOpenBtn();
    void SetupAsTreasure(const GoblinsTreasure& chest);
    void SetupAsNormal(const GoblinsGift& gift);

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(GoblinsGiftItem, engine::MonoBehaviour, multOpenBtn, openBtn, openBtn2, giftName,
                            img, diamondText, adText, keyText, redPoint, noCountTip)

private:
    void SetMultLabel();
};

class GoblinsPurchaseGiftItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsPurchaseGiftItem";
    // The text reads "in effect".
    static constexpr const char* kInEffect = "生效中";

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> priceText, giftName;
    engine::Ref<engine::Button> buyBtn;
    std::string productID;
    // Held by value, so the row does not depend on the lifetime of the list that AddPurchaseRows
    // is given.
    GiftBag _bag;

    void SetUp(const GiftBag& bag);
    void RefreshState();

    ENGINE_COMPONENT_FIELDS(GoblinsPurchaseGiftItem, engine::MonoBehaviour, imgIcon, priceText, giftName,
                            buyBtn)
};

class UI_Goblins_Store_GiftPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Store_GiftPanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_Store_GiftPanel";
    static constexpr const char* kNormalRow = "Prefabs/UI/Goblins/UIItem/GoblinsGiftItem_Normal";
    static constexpr const char* kPurchaseRow = "Prefabs/UI/Goblins/UIItem/GoblinsGiftItem_Purchase";

    engine::Ref<engine::Transform> Container;
    // The rows are engine references, not owned objects. Test an entry before use, because a row
    // can be destroyed while its entry is still in the list.
    std::vector<engine::Ref<GoblinsGiftItem>> gifts;
    std::vector<engine::Ref<GoblinsPurchaseGiftItem>> _purchaserGifts;

    // The gift tab while it is shown; null otherwise.
    static UI_Goblins_Store_GiftPanel* Live();
    // The two static refreshes can be called without a panel at hand. Live() is the way from a
    // static call to the shown panel, and it gives null when the tab is not shown, so its result
    // has to be tested.
    static void RefreshNormalGifts();
    static void RefreshPurchaseGifts();
    void RefreshPurchaseGiftsInUI();

    void OnView() override;
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Store_GiftPanel, UIBase, Container)

private:
    // The run number is passed by value, so a suspended task keeps the number it was started with
    // while purchaseRun_ moves on. For example, a task started as run 1 that resumes when
    // purchaseRun_ is 2 is out of date and must not add its rows, or the packs of two rebuilds
    // would mix in the list. The comparison has to be made again after each suspension, before
    // AddPurchaseRows.
    engine::Routine PurchaseRowTask(int run);
    void AddPurchaseRows(const std::vector<GiftBag>& bags);

    // Handle of the purchase-row task. It belongs with purchaseRun_: the handle refers to the
    // coroutine, the number tells whether its result still counts.
    engine::Coroutine purchaseTask_;
    int purchaseRun_ = 0;  ///< the rebuild whose rows may be added; older ones stop
    bool loadingShown_ = false;
};
