// The gift-pack row: its free, ad and paid states, its timers and the free grant.
#include <gtest/gtest.h>

#include "cards/CardUtils.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "shop/Item_ShopGift.h"
#include "shop/ShopFixture.h"
#include "shop/UI_ShoppingReward.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Each test fills a GiftBag by hand, puts the row's prefab under the test canvas, passes the bag
// to SetUpGift and reads the row's widgets and the purchase record. Frames and Seconds move time
// on for the press effect, the refresh timer and the countdown. The fixture bears the same name as
// the row class, so the class under test is written with a leading ::.
class Item_ShopGift : public ShopUiTest {
protected:
    void SetUp() override {
        ShopUiTest::SetUp();
        ::Purchaser::SetProductMetaForTests(product(ShopProduct::后勤礼包).getId(), {"¥12.00", 12});
    }
    ::Item_ShopGift* Row(const GiftBag& bag) {
        // Gives null when the template cannot be instantiated or lacks the component; SetUpGift
        // runs only on a real row.
        engine::GameObject* go =
            engine::PrefabLoader::Instantiate(::Item_ShopGift::kTemplatePath, ui.canvas->transform());
        ::Item_ShopGift* row = go ? go->GetComponent<::Item_ShopGift>() : nullptr;
        if (row) row->SetUpGift(bag);
        return row;
    }
    // Id and name come from the catalogue. The bought state, refresh time and limits keep
    // GiftBag's defaults, so a test that needs them sets them on the returned bag.
    GiftBag Bag(ShopProduct p, std::vector<BagInfo> rows = {{"", "coins", 5}}) {
        GiftBag bag;
        bag.bagId = product(p).getId();
        bag.bagName = product(p).name;
        bag.bagInfo = std::move(rows);
        return bag;
    }
    static std::string Word(const char* key) { return LocalizationHelper::GetWord(key); }
    // The screen may exist and still be hidden, so being found is not enough: it must be active in
    // the hierarchy.
    bool RewardShown() {
        auto* s = UIMgr::Instance()->FindUI<UI_ShoppingReward>();
        return s && s->gameObject()->activeInHierarchy();
    }
};

TEST_F(Item_ShopGift, AFreePackTakenShowsBoughtUntilTheDailyReset) {
    const GiftBag bag = Bag(ShopProduct::每日免费礼包);
    ::Item_ShopGift* row = Row(bag);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tvPrice->text(), Word("免费"));
    EXPECT_TRUE(row->btnBuy->interactable());
    EXPECT_TRUE(row->imgRedPoint->activeSelf());

    row->btnBuy->onClick().Invoke();
    Frames(1);
    EXPECT_EQ(row->tvPrice->text(), Word("已购买"));
    EXPECT_FALSE(row->btnBuy->interactable());
    EXPECT_FALSE(row->imgRedPoint->activeSelf());
    EXPECT_TRUE(RewardShown());
    // Exactly one entry: a missing id would let the pack be taken again, and a second one would
    // mean the press was recorded twice.
    EXPECT_EQ(std::count(purchases().playOnlyOnce.begin(), purchases().playOnlyOnce.end(), bag.bagId), 1);
    EXPECT_TRUE(purchases().IsDitty());

    // Clears the day's purchases; the row is then set up again with the same bag, so its state
    // must come from the record and not from the bag.
    purchases().ResetData();
    row->SetUpGift(bag);
    EXPECT_EQ(row->tvPrice->text(), Word("免费"));
    EXPECT_TRUE(row->btnBuy->interactable());
}

// A paid row's press plays the press effect first; the new-pack mark is cleared and the order
// placed once it ends.
TEST_F(Item_ShopGift, APaidRowPlaysItsPressEffectBeforeItsOrder) {
    const GiftBag bag = Bag(ShopProduct::后勤礼包);
    ::Item_ShopGift* row = Row(bag);
    ASSERT_NE(row, nullptr);
    const std::string name = row->config->name;
    // The list holds just this pack's name, so an empty list later shows that the order path was
    // reached.
    purchases().unlockNewGift = {name};
    row->btnBuy->onClick().Invoke();
    // 0.05 s falls inside the effect, and the further 0.5 s takes it past its end. Checking the
    // scale and the list at both moments proves the order of the two steps.
    Seconds(0.05);
    EXPECT_NE(row->btnBuy->transform()->localScale().x, 1.0f) << "the press effect plays";
    EXPECT_EQ(purchases().unlockNewGift, std::vector<std::string>{name}) << "no order yet";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(row->btnBuy->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(purchases().unlockNewGift.empty()) << "the order went out after the effect";
}

TEST_F(Item_ShopGift, AGiantRowOfAFreePackGrantsTheCard) {
    const std::string id = CardUtils::Instance()->GetGiantCards().begin()->first;
    ASSERT_FALSE(CardUtils::Instance()->OwnGiant(id));
    ::Item_ShopGift* row = Row(Bag(ShopProduct::每日免费礼包, {{"", "giant_" + id, 1}}));
    // Grants directly, without the button. The bag's single entry names the card as "giant_" plus
    // its id, and the card was checked as not owned before.
    row->BuyGiftSkipPurcharse();
    EXPECT_TRUE(CardUtils::Instance()->OwnGiant(id)) << "every row goes through the reward table";
}

TEST_F(Item_ShopGift, ABoughtPackRenewsWhenItsRefreshTimeRunsOut) {
    GiftBag bag = Bag(ShopProduct::后勤礼包);
    // A bought pack with half a second left: the 0.6 s waited below runs past it, and the row must
    // go back on sale without another SetUpGift.
    bag.buyState = true;
    bag.refreshTime = 0.5f;
    ::Item_ShopGift* row = Row(bag);
    EXPECT_EQ(row->tvPrice->text(), Word("已购买"));
    EXPECT_FALSE(row->btnBuy->interactable());
    Seconds(0.6);
    EXPECT_TRUE(row->btnBuy->interactable());
    EXPECT_EQ(row->tvPrice->text(), "¥12.00");
    EXPECT_FALSE(row->bag().buyState);
}

TEST_F(Item_ShopGift, ARowWhoseOfferNeverStartedGoesOnItsFirstFrame) {
    // 科研礼包 counts down once its offer starts (displayTime 7200); 后勤礼包 has no countdown.
    engine::Ref<::Item_ShopGift> timed = Row(Bag(ShopProduct::科研礼包));
    // Held by Ref and not by plain pointer, because a row may be destroyed during the frame; the
    // Ref then tests false where a pointer would dangle.
    engine::Ref<::Item_ShopGift> plain = Row(Bag(ShopProduct::后勤礼包));
    Frames(1);
    EXPECT_FALSE(timed) << "destroyed";
    EXPECT_TRUE(plain);

    purchases().SyncGiftDisplayTime("科研礼包");
    engine::Ref<::Item_ShopGift> started = Row(Bag(ShopProduct::科研礼包));
    Frames(1);
    ASSERT_TRUE(started);
    // 7200 s is 2 hours with 0 minutes over.
    EXPECT_EQ(started->tvDisplayTime->text(), "剩余时间：2时0分");
}

TEST_F(Item_ShopGift, CountersOfWeeklyAndTroublemakerPacks) {
    GiftBag weekly = Bag(ShopProduct::每周养成礼包);
    weekly.buyLimit = 3;
    weekly.buyCount = 1;
    // The first number is what is left, not what was bought: 3 - 1 = 2 of 3.
    EXPECT_EQ(Row(weekly)->tvDisplayTime->text(), "(2/3)");

    // Counted down in the same way, but from the purchase record and not from the bag: 7 - 2 = 5.
    purchases().buyJackCount = 2;
    GiftBag jack;
    jack.bagId = "troublemaker";
    // The catalogue knows the troublemaker pack by name, under its own id.
    ConfigManager::Instance()->ShoppingConfig->ProductConfigs.push_back(
        *catalogue().getConfigByName("troublemaker"));
    // Changes only the copy just appended, so a lookup by the bag's id finds it while the original
    // entry keeps its own id.
    ConfigManager::Instance()->ShoppingConfig->ProductConfigs.back().iOSId = "troublemaker";
    ::Item_ShopGift* row = Row(jack);
    Frames(1);
    EXPECT_EQ(row->tvDisplayTime->text(), "(5/7)");
}

TEST_F(Item_ShopGift, Screenshot) {
    if (!testsupport::ShotsWanted()) GTEST_SKIP() << "a picture, taken only with SCREENSHOT_DIR";
    GiftBag bag = Bag(ShopProduct::后勤礼包, {{"", "diamonds", 300}, {"", "coins", 120}, {"", "frozen", 50}});
    bag.exp = 120;
    ::Item_ShopGift* row = Row(bag);
    Frames(1);
    // The buy button shows in its green under the price.
    engine::Vector2 q[4];
    engine::RectTransformUtility::ScreenCorners(
        row->btnBuy->gameObject()->transformAs<engine::RectTransform>(), ui.camera, q);
    // Corners 0 and 2 lie opposite each other, so their mean is the button's centre.
    const engine::Vector2 middle = (q[0] + q[2]) * 0.5f;
    testsupport::Shot(*runtime, "Item_ShopGift", [&](const SDL_Surface& picture) {
        // Screen y counts up from the bottom and picture rows count down from the top, hence the
        // flip: in a picture 100 rows high, y 0 is row 99.
        const SDL_Color c = testsupport::PixelAt(&picture, static_cast<int>(middle.x + 30),
                                                 picture.h - 1 - static_cast<int>(middle.y));
        // Green must lead both other channels by more than 60, so a grey or white pixel fails. The
        // sums are made in int and cannot wrap at 255.
        EXPECT_GT(c.g, c.r + 60);
        EXPECT_GT(c.g, c.b + 60);
    });
}

}  // namespace
}  // namespace shoptest
