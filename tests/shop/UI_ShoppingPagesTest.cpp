// The shop screen's page strip and pop-ups without a server: the paging controller's snapping
// and requests, the single-pack pop-ups and the way tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "shop/AdFreeManager.h"
#include "shop/Item_ShopGift.h"
#include "shop/Item_ShopGift_Link.h"
#include "shop/LinkGiftManager.h"
#include "shop/PurchaseData.h"
#include "shop/ShopFixture.h"
#include "shop/SliderController.h"
#include "shop/UI_GainWayTips.h"
#include "shop/UI_GiftPop.h"
#include "shop/UI_GiftPop_Newplayer.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_ShoppingReward.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace shoptest {
namespace {

// Puts the shop into a ready state without a server and runs its page strip and pop-ups frame by
// frame. ShopPages supplies the store state, the mission data and OpenShop; one derived fixture
// takes the page strip out of the opened shop and records the pages it reports, the other opens a
// pop-up and hands it a pack. Packs come from the catalogue by name with reward rows chosen by the
// test, and purchases are checked in the purchase data. The store state must be set before a
// screen opens.
class ShopPages : public ShopUiTest {
protected:
    void SetUp() override {
        ShopUiTest::SetUp();
        ::Purchaser::ResetForTests();
        ::AdFreeManager::ResetForTests();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        ::Purchaser::SetStoreState(true, false);
        root->MissionData = std::make_shared<::MissionData>();
    }
    void TearDown() override {
        ::AdFreeManager::Instance()->DestroyInstance();
        ::Purchaser::ResetForTests();
        ShopUiTest::TearDown();
    }
    // The pack is real catalogue data, but its rewards default to a single row of 10 coins, so a
    // test knows how many tiles to expect.
    static GiftBag Bag(const std::string& name, std::vector<BagInfo> rows = {{"", "coins", 10}}) {
        return CatalogueBag(name, std::move(rows));
    }
    ::UI_Shopping* OpenShop() {
        UIMgr::Instance()->OpenUI<::UI_Shopping>();
        Frames(3);
        return UIMgr::Instance()->FindUI<::UI_Shopping>();
    }
    static std::vector<std::string> Listed(engine::Transform* parent) { return ListedGifts(parent); }
    static bool Has(const std::vector<std::string>& list, const std::string& name) {
        return HasName(list, name);
    }
};

class SliderController : public ShopPages {
protected:
    ::SliderController* strip = nullptr;
    // Pages reported to the listener, in order; tests use its length to tell how often the strip
    // spoke.
    std::vector<int> told;
    void SetUp() override {
        ShopPages::SetUp();
        ::UI_Shopping* shop = OpenShop();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use strip
        // without checking it again.
        ASSERT_NE(shop, nullptr);
        strip = shop->mSliderController.get();
        ASSERT_NE(strip, nullptr);
        strip->AddListener([this](int p) { told.push_back(p); });
    }
};

TEST_F(SliderController, ReleaseSnapsToTheFirstPageWhoseMidpointIsNotBelow) {
    ASSERT_EQ(strip->pageCount, 6);
    // Six pages sit at (page - 1) / 5, so 0.2 apart with midpoints at 0.1, 0.3 and so on up to
    // 0.9. A release at 0.28 is under 0.3 and goes to page 2, 0.32 goes to page 3, and 0.95 is
    // past the last midpoint and goes to page 6.
    const struct {
        float released;
        int page;
    } cases[] = {{0.0f, 1}, {0.09f, 1}, {0.11f, 2}, {0.28f, 2}, {0.32f, 3}, {0.95f, 6}, {1.0f, 6}};
    for (const auto& c : cases) {
        // Setting the bar and then lifting the pointer stands in for a drag and its release.
        strip->ChangeBarValue(c.released);
        strip->OnPointerUp();
        EXPECT_EQ(strip->mTargetIndex, c.page) << c.released;
        EXPECT_FLOAT_EQ(strip->mTargetValue, static_cast<float>(c.page - 1) / 5) << c.released;
        EXPECT_TRUE(strip->mNeedMove);
        // The speed has to start from zero for each glide, so nothing is carried over from the one
        // before.
        EXPECT_EQ(strip->mMoveSpeed, 0);
    }
}

TEST_F(SliderController, AMissingPageIsLoggedAndMovesNothingButIsStillCounted) {
    // A valid request first gives the strip a known target, which the missing page must then leave
    // alone.
    strip->OnButtonClick(2);
    const float before = strip->BarValue();
    const int shows = Tracked("pageShow");
    strip->OnButtonClick(7);
    EXPECT_EQ(Logged("目标页面不存在"), 1);
    EXPECT_FLOAT_EQ(strip->BarValue(), before);
    EXPECT_EQ(strip->mTargetIndex, 2);
    // The count goes up for the request itself, before or without any move, so the refused page 7
    // adds one and the switched-off page 3 below adds another.
    EXPECT_EQ(Tracked("pageShow"), shows + 1);
    strip->EnableClick = false;
    strip->OnButtonClick(3);
    EXPECT_EQ(strip->mTargetIndex, 2) << "requests are off";
    EXPECT_EQ(Tracked("pageShow"), shows + 2) << "still counted";
}

TEST_F(SliderController, TheGlideTellsItsPageEachFrameButTheLastAndTheTabSwitchesOnTheFirst) {
    ::UI_Shopping* shop = UIMgr::Instance()->FindUI<::UI_Shopping>();
    // This listener also drives the shop's tab through OnPage. The checks on told look at its
    // values and its growth, not at an exact number of calls.
    strip->AddListener([&](int p) {
        told.push_back(p);
        shop->OnPage(p);
    });
    strip->ChangeBarValue(0.32f);
    strip->OnPointerUp();
    Frames(1);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(shop->curPage, 3) << "the first glide frame selects the tab";
    // 120 frames are enough for the glide from 0.32 to page 3 at 2 / 5 = 0.4 to end.
    Frames(120);
    EXPECT_FALSE(strip->mNeedMove);
    EXPECT_FLOAT_EQ(strip->BarValue(), 0.4f);
    const size_t glideFrames = told.size();
    Frames(5);
    EXPECT_EQ(told.size(), glideFrames) << "the arrival frame and later ones tell nothing";
    for (int p : told) EXPECT_EQ(p, 3);
    EXPECT_EQ(shop->curPage, 3);
}

TEST_F(SliderController, AnImmediateRequestJumpsAndTellsOnce) {
    // With the smooth move off no frames are needed: page 4 is at 3 / 5 = 0.6 as soon as the call
    // returns, and the listener hears of it exactly once.
    strip->enableClickSmoothMove = false;
    strip->OnButtonClick(4);
    EXPECT_FLOAT_EQ(strip->BarValue(), 0.6f);
    EXPECT_EQ(told, std::vector<int>{4});
}

class UI_GiftPop : public ShopPages {
protected:
    template <class T>
    T* Open(const GiftBag& bag) {
        UIMgr::Instance()->OpenUI<T>();
        Frames(1);
        T* pop = UIMgr::Instance()->FindUI<T>();
        EXPECT_NE(pop, nullptr);
        // The pack is set after the opening frame, so the pop-up exists before it is filled. The
        // null check is needed because the EXPECT above does not stop the function.
        if (pop) pop->SetUpGift(bag);
        return pop;
    }
};

TEST_F(UI_GiftPop, ATakenFreePackShowsBoughtAndItsButtonIsOff) {
    const GiftBag free = Bag("每日免费礼包");
    // A free pack counts as taken when its id is in playOnlyOnce, so the record is written before
    // the pop-up opens.
    purchases().playOnlyOnce.push_back(free.bagId);
    ::UI_GiftPop* pop = Open<::UI_GiftPop>(free);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->tvPrice->text(), LocalizationHelper::GetWord("已购买"));
    EXPECT_FALSE(pop->btnBuy->interactable());
    EXPECT_EQ(pop->rewardParent->childCount(), 1);
}

TEST_F(UI_GiftPop, AFreePackGrantsEveryRowOnceAndShowsTheOrder) {
    const GiftBag free = Bag("每日免费礼包", {{"", "coins", 30}, {"", "giantPoints", 5}});
    ::UI_GiftPop* pop = Open<::UI_GiftPop>(free);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->tvPrice->text(), LocalizationHelper::GetWord("免费"));
    pop->btnBuy->onClick().Invoke();
    Frames(2);
    // The pack has two reward rows but is recorded once, because the record is per pack and not
    // per row.
    EXPECT_EQ(std::count(purchases().playOnlyOnce.begin(), purchases().playOnlyOnce.end(), free.bagId), 1);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_ShoppingReward>(), nullptr);
    EXPECT_FALSE(pop->gameObject()->activeSelf()) << "closed";
}

TEST_F(UI_GiftPop, WithoutADisplayLimitThereIsNoCountdownAndNoSelfClose) {
    const GiftBag paid = Bag("后勤礼包");
    ::UI_GiftPop* pop = Open<::UI_GiftPop>(paid);
    ASSERT_NE(pop, nullptr);
    // The text is emptied by hand, so any countdown written during the next 120 frames would show
    // up.
    pop->tvDisplayTime->text("");
    Frames(120);
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    EXPECT_EQ(pop->tvDisplayTime->text(), "");
    EXPECT_EQ(pop->tvPrice->text(), ::Purchaser::getProductPrice(paid.bagId));
    testsupport::Shot(*runtime, "UI_GiftPop");
}

TEST_F(UI_GiftPop, AnOfferThatRunsOutClosesThePopUp) {
    const GiftBag pack = Bag("科研礼包");
    // Starting the offer's display time is what gives this pop-up a countdown, unlike the pack in
    // the test above.
    purchases().SyncGiftDisplayTime("科研礼包");
    ::UI_GiftPop* pop = Open<::UI_GiftPop>(pack);
    ASSERT_NE(pop, nullptr);
    Frames(1);
    EXPECT_NE(pop->tvDisplayTime->text(), "");
    engine::Ref<::UI_GiftPop> held(pop);  // the pop-up may be gone by then
    At(7200);
    Frames(2);
    // A destroyed pop-up and a hidden one both count as closed; the Ref makes the first case
    // testable.
    EXPECT_FALSE(held && held->gameObject()->activeInHierarchy());
}

TEST_F(UI_GiftPop, TheNewPlayerVariantWithoutABonusShowsThePlainPrice) {
    ::Purchaser::SetProductMetaForTests("tindels.gift.logistics", {"¥6.00", 6});
    GiftBag bag = Bag("后勤礼包");
    ::UI_GiftPop_Newplayer* pop = Open<::UI_GiftPop_Newplayer>(bag);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->txtAddition->text(), LocalizationHelper::GetWord("ShopAddition", std::string()));
    EXPECT_EQ(pop->txtOriginalPrice->text(), ::Purchaser::GetProductAdditionPrice(bag.bagId, 1));
    // An addition of 1 leaves the amount as it is, and the store's "¥6.00" is shown without its
    // empty decimals.
    EXPECT_EQ(pop->txtOriginalPrice->text(), "¥6");
    ::Purchaser::SetProductMetaForTests("tindels.gift.starter", {"¥6.00", 6});
    // The same pop-up is filled a second time. This pack's addition is 5, so 6 * 5 gives "¥30".
    pop->SetUpGift(Bag("超值新手礼包"));
    EXPECT_EQ(pop->txtOriginalPrice->text(), "¥30") << "addition 5 scales the store price";
}

TEST_F(UI_GiftPop, TheWayTipGoesAfterItsRealTime) {
    UIMgr::Instance()->OpenUI<::UI_GainWayTips>();
    Frames(1);
    engine::Ref<::UI_GainWayTips> tip(UIMgr::Instance()->FindUI<::UI_GainWayTips>());
    ASSERT_TRUE(tip);
    // The 1.5 s lifetime ends between the two checks: the tip is still there after 60 frames and
    // gone after 120.
    tip->Set("商城", 1.5f);
    EXPECT_EQ(tip->tips_txt->text(), LocalizationHelper::GetWord("商城"));
    Frames(60);
    EXPECT_TRUE(tip && tip->gameObject()->activeInHierarchy());
    Frames(60);
    EXPECT_FALSE(tip && tip->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace shoptest
