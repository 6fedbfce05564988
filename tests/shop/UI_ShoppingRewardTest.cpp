// The order reward pop-up: one order at a time, later arrivals stacked last in first out, the
// shown amounts, and its two tile kinds.
#include <gtest/gtest.h>

#include "cards/CardUtils.h"
#include "data/LocalizationHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "shop/ShopFixture.h"
#include "shop/ShopUtils.h"
#include "shop/Shop_GiantItem.h"
#include "shop/Shop_RewardItem.h"
#include "shop/UI_ShoppingReward.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Feeds hand-made orders to the reward pop-up and reads the tiles it builds. Show either opens the
// pop-up or, while an order is on view, puts the new one on a stack; each confirm takes the next
// from the top, and the pop-up closes when the stack is empty. Order builds the input, Screen
// finds the visible pop-up, FirstCount identifies the order on view by its amount, and Confirm
// presses the button and runs a frame. Two tests skip the pop-up and build tiles directly with
// ShopUtils.
class UI_ShoppingReward : public ShopUiTest {
protected:
    void SetUp() override { ShopUiTest::SetUp(); }
    static OrderReward Order(std::vector<BagInfo> rows, int quantity = 1) {
        OrderReward order;
        order.bagId = "tindels.test";
        order.bagInfo = std::move(rows);
        order.quantity = quantity;
        return order;
    }
    ::UI_ShoppingReward* Screen() {
        auto* ui = UIMgr::Instance()->FindUI<::UI_ShoppingReward>();
        // A pop-up that exists but is hidden is reported as null, so closed means the same whether
        // it was destroyed or only switched off.
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    // The count text of the shown order's first tile.
    std::string FirstCount() {
        // Screen() is used unchecked, so an order must be on view. A first child without this
        // component, such as a card tile, gives an empty text.
        auto* tile = Screen()->rewardParent->GetChild(0)->GetComponent<::Shop_RewardItem>();
        return tile ? tile->tvCount->text() : "";
    }
    void Confirm() {
        Screen()->btnReward->onClick().Invoke();
        // The frame lets the next stacked order, or the closing, take effect before the test looks
        // again.
        Frames(1);
    }
    // Takes the first giant of the loaded table, so no card id is fixed here; the table must not
    // be empty.
    static std::string GiantId() { return CardUtils::Instance()->GetGiantCards().begin()->first; }
};

TEST_F(UI_ShoppingReward, OrdersArrivingMeanwhileShowInReverseOrder) {
    // The two callbacks add different amounts, 1 and 100, so the final number tells which of them
    // ran and how often.
    int calls = 0;
    ::UI_ShoppingReward::Show(Order({{"", "coins", 1}}), [&] { ++calls; });
    Frames(1);
    ::UI_ShoppingReward::Show(Order({{"", "coins", 2}}), [&] { calls += 100; });
    ::UI_ShoppingReward::Show(Order({{"", "coins", 3}}));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(FirstCount(), "1");
    // The order on view is not counted as waiting: three were shown, one is displayed and two are
    // stacked.
    EXPECT_EQ(Screen()->waiting(), 2u);
    Confirm();
    EXPECT_EQ(FirstCount(), "3");
    Confirm();
    EXPECT_EQ(FirstCount(), "2");
    // Two confirms are done and the first order's callback has still not run; it waits until the
    // whole stack is gone.
    EXPECT_EQ(calls, 0);
    Confirm();
    EXPECT_EQ(Screen(), nullptr) << "closed after the last";
    EXPECT_EQ(calls, 1) << "the first order's callback once, the stacked ones' never";
}

TEST_F(UI_ShoppingReward, AFirstDoublePurchaseShowsTwiceTheRows) {
    OrderReward order = Order({{"", "diamonds", 60}, {"", "coins", 5}});
    // Doubling needs both the flag and a first purchase, buyCount 1. The diamonds become 60 * 2 =
    // 120, and the coins tile keeps its amount and shows a quantity of "2".
    order.doubleFirst = true;
    order.buyCount = 1;
    ::UI_ShoppingReward::Show(order);
    Frames(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->diamondReward(), 120);
    auto* tile = Screen()->rewardParent->GetChild(1)->GetComponent<::Shop_RewardItem>();
    EXPECT_EQ(tile->tvQuantity->text(), "2");

    Confirm();
    // The flag stays set, but a second purchase is no longer doubled, so the quantity text is
    // empty.
    order.buyCount = 2;
    order.bagInfo = {{"", "coins", 5}};
    ::UI_ShoppingReward::Show(order);
    Frames(1);
    // The 120 from the order before must not linger, as this value decides whether diamonds fly.
    EXPECT_EQ(Screen()->diamondReward(), 0) << "no diamonds row, no flight";
    EXPECT_EQ(Screen()->rewardParent->GetChild(0)->GetComponent<::Shop_RewardItem>()->tvQuantity->text(), "");
}

TEST_F(UI_ShoppingReward, AnOrderWithoutTilesIsSkipped) {
    int calls = 0;
    ::UI_ShoppingReward::Show(Order({}), [&] { ++calls; });
    Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    // The callback runs although nothing was shown, so a caller that waits for it can go on.
    EXPECT_EQ(calls, 1);
}

TEST_F(UI_ShoppingReward, PlainTileTexts) {
    engine::GameObject* parent = engine::GameObject::Create("Tiles");
    parent->transform()->SetParent(ui.canvas->transform(), false);
    const std::string hours = LocalizationHelper::GetWord("小时");
    // Ad-free time is given in seconds and shown in hours: 86400 / 3600 = 24. Coins keep their
    // amount, and the quantity has a text of its own that stays empty for 1.
    const struct {
        BagInfo row;
        int quantity;
        std::string count;
        std::string quantityText;
    } cases[] = {
        {{"", "noAD", 86400}, 1, "24" + hours, ""},
        {{"", "coins", 60}, 1, "60", ""},
        {{"", "coins", 60}, 3, "60", "3"},
    };
    for (const auto& c : cases) {
        auto* tile = ::ShopUtils::GenerateReward(parent->transform(), c.row, c.quantity, true)
                         ->GetComponent<::Shop_RewardItem>();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->tvCount->text(), c.count) << c.row.key;
        EXPECT_EQ(tile->tvQuantity->text(), c.quantityText) << c.row.key << " x" << c.quantity;
    }
}

TEST_F(UI_ShoppingReward, CardTileQuantity) {
    engine::GameObject* parent = engine::GameObject::Create("Tiles");
    // The key carries the card id after "giant_", and the tile's giantId must come out as the bare
    // id.
    const BagInfo row{"", "giant_" + GiantId(), 1};
    auto* one =
        ::ShopUtils::GenerateReward(parent->transform(), row, 1, true)->GetComponent<::Shop_GiantItem>();
    auto* three =
        ::ShopUtils::GenerateReward(parent->transform(), row, 3, false)->GetComponent<::Shop_GiantItem>();
    ASSERT_TRUE(one && three);
    EXPECT_EQ(one->tvQuantity->text(), "");
    // Card tiles write the quantity with an "x", while the plain tiles above show the bare number.
    EXPECT_EQ(three->tvQuantity->text(), "x3");
    EXPECT_EQ(three->giantId, GiantId());
    EXPECT_FALSE(three->isGod);
    Frames(1);
    EXPECT_EQ(three->tvQuantity->text(), "x3") << "its first frame keeps the set-up";
    EXPECT_NE(one->imgBg->sprite(), nullptr) << "the frame by the card's top star";
}

// Every plain tile shows a picture of what was gained: the kinds without a shop picture (a
// choice card, iron) show their reward icon.
TEST_F(UI_ShoppingReward, Screenshot) {
    ::UI_ShoppingReward::Show(Order({{"", "diamonds", 60},
                                     {"", "coins", 120},
                                     {"", "noAD", 86400},
                                     {"", "giant_" + GiantId(), 1},
                                     {"", "GodChoice", 1},
                                     {"", "Iron", 30}},
                                    2));
    Frames(1);
    ASSERT_NE(Screen(), nullptr);
    // Six rows but five icons: the giant's row makes a card tile, which the loop skips. The order
    // of the list is the order of the rows.
    const std::vector<std::string> icons = {"UI_Wallet_Icon", "UI_Shopping_gold", "UI_Shopping_noAd",
                                            "godChoice", "ui_iron"};
    std::vector<std::string> shown;
    for (int i = 0; i < Screen()->rewardParent->childCount(); ++i) {
        auto* tile = Screen()->rewardParent->GetChild(i)->GetComponent<::Shop_RewardItem>();
        if (!tile) continue;  // the card tile
        ASSERT_TRUE(tile->imgReward && tile->imgReward->gameObject()->activeSelf());
        // The sprite is checked with a fatal assert because the next line reads its name; the
        // tile's count text tells which one failed.
        ASSERT_TRUE(tile->imgReward->sprite()) << tile->tvCount->text();
        shown.push_back(tile->imgReward->sprite()->name());
    }
    EXPECT_EQ(shown, icons);
    testsupport::Shot(*runtime, "UI_ShoppingReward");
}

}  // namespace
}  // namespace shoptest
