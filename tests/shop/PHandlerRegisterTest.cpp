// The pack-reward handlers: which handler an order's pack goes to, and the pack's own work.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "shop/PHandlerRegister.h"
#include "shop/ShopFixture.h"
#include "shop/UI_ShoppingReward.h"
#include "ui/UIMgr.h"

#include "events/im/UI_IMRewardPanel.h"
#include "events/im/UI_IMStore_BattlePassPanel.h"
#include "events/im/UI_IMStore_GiftPanel.h"

namespace shoptest {
namespace {

// Hands orders built in the test straight to Purchaser's handler register, with no payment, and
// checks which handler a bag id matches and what that handler then changes. Routing tests ask for
// the matched handler's id; the others run whole orders and read the purchase record, the Goblins
// and IM records, or the UI. SetUp attaches both event records to the shared root, so handlers and
// assertions look at the same objects. Handle runs two frames after an order, and popup checks
// come after that. Several tests send orders in a row on purpose, because counts and unlocked
// offers build up within a test.
class PHandlerRegister : public ShopTest {
protected:
    // The base SetUp has to come first, since the records below are attached through root. Both
    // records are new objects, so counts, gold flags and bonuses begin at their defaults in each
    // test.
    void SetUp() override {
        ShopTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        engine::UiRoot::Create();
        UIMgr::Instance();  // registers the template components
        root->IMActivityData = std::make_shared<::IMActivityData>();
        root->GoblinsSaveData = std::make_shared<::GoblinsSaveData>();
    }
    ::PHandlerRegister& handlers() { return ::Purchaser::pHandlers(); }
    // Match is used without a null check: an id that no registered handler takes still yields a
    // handler, whose id is "Default".
    std::string HandlerOf(const std::string& bagId) { return handlers().Match(bagId).GetPHandlerID(); }
    // Only tests of handlers that look at the pack's name pass one, so the name stays empty
    // elsewhere. The rows are taken by value and moved into the order.
    static OrderReward Order(const std::string& id, std::vector<BagInfo> rows, const std::string& name = "") {
        OrderReward order;
        order.bagId = id;
        order.bagName = name;
        order.bagInfo = std::move(rows);
        return order;
    }
    void Handle(const OrderReward& order) {
        handlers().HandleOrder(order);
        Frames(2);
    }
    // Null means either that the screen was not found or that it is inactive in the hierarchy, so
    // a hidden screen counts as not shown.
    UI_ShoppingReward* RewardScreen() {
        auto* ui = UIMgr::Instance()->FindUI<UI_ShoppingReward>();
        return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
    }
    // Exactly one entry is required, so an offer added twice fails here just as a missing one
    // does.
    bool Offered(const std::string& id) {
        const auto& list = purchases().playOnlyOnce;
        return std::count(list.begin(), list.end(), id) == 1;
    }
};

TEST_F(PHandlerRegister, RoutesEachPackToItsHandler) {
    const std::string imFund = product(ShopProduct::活动发展基金).getId();
    const std::string aid = catalogue().getConfigByName("帝国军事援助")->getId();
    const struct {
        std::string bagId;
        std::string handler;
    } cases[] = {
        {"chain_2", "ChainGiftHandler"},
        {"gbl_x", "GoblinGiftHandler"},
        {"Valhalla3", "ValhallaGiftHandler"},
        // The fund is no IM-position product (those are the gift page's packs): its own handler.
        {imFund, imFund},
        {aid, aid},
        {product(ShopProduct::黄金征战令).getId(), "GoldBattlePassPHandler"},
        {product(ShopProduct::新黄金征战令).getId(), "GoldBattlePassPHandler"},
        {"x_moneybox_1", "MoneyBoxPHandler"},
        {"pack_godbless", "GoldBlessPHandler"},
        {"thunder_revolution_1", "LinkGiftHandler"},
        {"growth_fund", "growth_fund"},
        {"battlepass_christmas", "HalloweenBattlePassHandler"},
        {"battlepass_newyear", "FestivalBattlePassHandler"},
        {"troublemaker", "JackCardGiftHandler"},
        {"Chain_2", "Default"},  // case-sensitive
        {"unknown.pack", "Default"},
    };
    // The bag id is streamed into the failure message because all the cases share this one
    // assertion.
    for (const auto& c : cases) EXPECT_EQ(HandlerOf(c.bagId), c.handler) << c.bagId;
}

// The shipped catalogue's ids are the ones the handlers' prefixes take: a Valhalla pack's purchase
// offers the next one, a chain pack's counts the chain.
TEST_F(PHandlerRegister, TheShippedValhallaAndChainPacksGoToTheirHandlers) {
    for (ShopProduct p : {ShopProduct::瓦尔哈拉Ⅰ, ShopProduct::瓦尔哈拉Ⅱ, ShopProduct::瓦尔哈拉Ⅲ})
        EXPECT_EQ(HandlerOf(product(p).getId()), "ValhallaGiftHandler") << product(p).name;
    for (const char* name : {"链式礼包Ⅰ", "链式礼包Ⅱ", "链式礼包Ⅲ", "链式礼包Ⅳ", "链式礼包Ⅴ"}) {
        const auto* row = catalogue().getConfigByName(name);
        // Stops the test before the row is dereferenced if the catalogue has no pack of that name.
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(HandlerOf(row->getId()), "ChainGiftHandler") << name;
    }
}

TEST_F(PHandlerRegister, EveryShippedGoblinsPackButTheFundGoesToTheGoblinsGiftHandler) {
    const std::string aid = catalogue().getConfigByName("帝国军事援助")->getId();
    int packs = 0;
    for (const auto& [id, row] : catalogue().getConfigsByPosition(ShopPosition::Goblin)) {
        // The aid pack also sits in the Goblin position but has a handler under its own id, so it
        // is left out of the loop and of the count.
        if (id == aid) continue;
        ++packs;
        EXPECT_EQ(HandlerOf(id), "GoblinGiftHandler") << row.name;
    }
    // Without this count the loop would pass on an empty Goblin position, having checked nothing.
    EXPECT_EQ(packs, 4) << "哥布林礼包 and the three event packs";
}

// Registering twice must leave the same 14 entries, not 28. The default is absent from the list
// even though Match falls back to it, so code that walks the list won't meet it.
TEST_F(PHandlerRegister, RegistersOnceInDeclarationOrderWithoutTheDefault) {
    handlers().RegiesterHandlers();
    handlers().RegiesterHandlers();
    std::vector<std::string> ids;
    for (const auto& [id, h] : handlers().handlers()) ids.push_back(id);
    ASSERT_EQ(ids.size(), 14u);
    EXPECT_EQ(ids.front(), "IMPHandler");
    EXPECT_EQ(ids[1], product(ShopProduct::活动发展基金).getId());
    EXPECT_EQ(ids[6], "growth_fund");
    EXPECT_EQ(ids.back(), "JackCardGiftHandler");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "Default"), 0);
}

TEST_F(PHandlerRegister, AHandlerWithoutItsCatalogueRowIsLeftOut) {
    auto& rows = catalogue().ProductConfigs;
    // The id is read before the row is erased, because afterwards the catalogue can no longer
    // supply it.
    const std::string imFund = product(ShopProduct::活动发展基金).getId();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const ProductConfig& p) { return p.name == "活动发展基金"; }),
               rows.end());
    // Registration runs after the erase, so it meets the catalogue without the row: 14 handlers
    // become 13, the missing name is logged once, and the fund's id falls through to the default.
    handlers().RegiesterHandlers();
    EXPECT_EQ(handlers().handlers().size(), 13u);
    EXPECT_EQ(Logged("活动发展基金"), 1);
    EXPECT_EQ(HandlerOf(imFund), "Default");
}

TEST_F(PHandlerRegister, TheThunderSeriesUnlocksTwoPacksAndCountsTheThird) {
    const std::string second = product(ShopProduct::雷霆之变Ⅱ).getId();
    const std::string third = product(ShopProduct::雷霆之变Ⅲ).getId();
    const OrderReward order = Order("thunder_revolution_1", {{"", "diamonds", 10}});
    // The same order is sent three times, because the series moves on by the number of purchases:
    // the first offers pack Ⅱ, the second offers pack Ⅲ, the third only raises the count to 3.
    Handle(order);
    EXPECT_TRUE(Offered(second));
    EXPECT_FALSE(Offered(third));
    // The clock is not moved in this test, so the full day of 86400 seconds is still left.
    EXPECT_EQ(purchases().getGiftResetDisplayTime("雷霆之变Ⅱ"), 86400.0f) << "its offer started";
    Handle(order);
    EXPECT_TRUE(Offered(third));
    // Taken after the second order, so the comparison below isolates what the third one adds.
    const size_t offers = purchases().playOnlyOnce.size();
    Handle(order);
    EXPECT_EQ(purchases().buyLinkGiftCount, 3);
    EXPECT_EQ(purchases().playOnlyOnce.size(), offers) << "the third unlocks nothing more";
    EXPECT_TRUE(purchases().IsDitty());
    EXPECT_NE(RewardScreen(), nullptr);
}

TEST_F(PHandlerRegister, TheValhallaSeriesUnlocksByName) {
    Handle(Order("Valhalla1", {{"", "coins", 5}}));
    EXPECT_TRUE(Offered(catalogue().getConfigByName("瓦尔哈拉Ⅱ")->getId()));
    EXPECT_EQ(purchases().buyValhallaCount, 1);
}

// The bag ids only steer the orders to the handler; the counts are kept under bagName. Two orders
// of the same name therefore give 2, while the building and army bonuses each come from one order.
TEST_F(PHandlerRegister, GoblinPacksCountByNameAndApplyTheirBonus) {
    Handle(Order("gbl_building", {}, "建筑产出翻倍"));
    Handle(Order("gbl_other", {}, "哥布林礼包"));
    Handle(Order("gbl_other", {}, "哥布林礼包"));
    Handle(Order("gbl_army", {}, "士兵双倍伤害"));
    const GoblinsSaveData& goblins = *root->GoblinsSaveData;
    EXPECT_EQ(goblins.buildingAddition, 2);
    EXPECT_EQ(goblins.armyAddition, 2);
    EXPECT_EQ(goblins.purchaseGiftDict.at("哥布林礼包"), 2) << "a pack of another name still counts";
    EXPECT_EQ(goblins.purchaseGiftDict.at("建筑产出翻倍"), 1);
    EXPECT_EQ(RewardScreen(), nullptr) << "no reward screen";
}

TEST_F(PHandlerRegister, AnIMDoublePackGrantsNothing) {
    const std::string daily = catalogue().getConfigByName("IM每日礼包")->getId();
    IMActivityData& im = *root->IMActivityData;
    // The event's live values (its start grants among them) reach the record first.
    IMActivityManager::Instance()->SaveData();
    // Both baselines are taken after the save, so the event's own start values are not mistaken
    // for a grant.
    const auto exp = im.expPoint;
    const auto keys = im.keyCount;
    Handle(Order(daily + ".double", {{"", "IMExpPoint", 30}}));
    EXPECT_EQ(HandlerOf(daily), "IMPHandler");
    EXPECT_EQ(im.expPoint, exp);
    EXPECT_EQ(im.keyCount, keys);
    // The key row comes first, so 3 keys are added and the 30 points of the second row are not.
    Handle(Order(daily, {{"", "IMTurntableKey", 3}, {"", "IMExpPoint", 30}}));
    EXPECT_EQ(im.keyCount, keys + 3) << "the first row of the two kinds only";
    EXPECT_EQ(im.expPoint, exp);
    // Two orders have been handled by now, yet the count is 1: the .double order is not counted as
    // a daily purchase either.
    EXPECT_EQ(im.giftDailyBuyCountDict.at(daily), 1);
    EXPECT_EQ(im.pGiftList, std::vector<std::string>{daily});
    Frames(3);
    auto* popup = UIMgr::Instance()->FindUI<UI_IMRewardPanel>();
    ASSERT_NE(popup, nullptr) << "the granted keys shown in the event's popup";
    EXPECT_EQ(popup->currentReward, IMRewardType::Key);
    EXPECT_EQ(popup->rCount, 3);
}

TEST_F(PHandlerRegister, BoughtIMPacksRedrawTheOpenStorePages) {
    UIMgr::Instance()->TryAsyncOpenUI2<UI_IMStore_GiftPanel>("Store/UI_IMStore_GiftPanel");
    UIMgr::Instance()->TryAsyncOpenUI2<UI_IMStore_BattlePassPanel>("Store/UI_IMStore_BattlePassPanel");
    Frames(3);
    auto* pass = UI_IMStore_BattlePassPanel::Find();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(UI_IMStore_GiftPanel::Find(), nullptr);
    // Puts the page in a state that a redraw must undo. If the button and flag were left alone,
    // the two checks at the end could hold without any redraw.
    pass->btnClaimAll->gameObject()->SetActive(true);
    pass->canClaim = true;
    Handle(Order(catalogue().getConfigByName("活动发展基金")->getId(), {}));
    EXPECT_TRUE(root->IMActivityData->isGoldBP);
    EXPECT_FALSE(pass->canClaim) << "redrawn: nothing reached";
    EXPECT_FALSE(pass->btnClaimAll->gameObject()->activeSelf());
}

TEST_F(PHandlerRegister, TheDefaultShowsTheScreenUnlessTheOrderIsOneCard) {
    Handle(Order("tindels.noad", {{"", "noAD", 86400}}));
    EXPECT_EQ(RewardScreen(), nullptr) << "one noAD row";
    Handle(Order("tindels.noad.coins", {{"", "noAD", 86400}, {"", "coins", 60}}));
    ASSERT_NE(RewardScreen(), nullptr) << "noAD and coins";
    // One child for each row of the order, noAD included.
    EXPECT_EQ(RewardScreen()->rewardParent->childCount(), 2);
}

// Each counter ends at 1 after both orders, so neither purchase touches the other's count.
TEST_F(PHandlerRegister, ChainAndTroublemakerCountTheirPurchases) {
    Handle(Order("chain_2", {{"", "coins", 5}}));
    Handle(Order("troublemaker", {{"", "coins", 5}}));
    EXPECT_EQ(purchases().buyChainGiftCount, 1);
    EXPECT_EQ(purchases().buyJackCount, 1);
}

TEST_F(PHandlerRegister, PassesTurnGold) {
    Handle(Order(catalogue().getConfigByName("帝国军事援助")->getId(), {}));
    EXPECT_TRUE(root->GoblinsSaveData->isGoldBP);
    // Sent before the real fund order, because the gold flag would otherwise already be set and
    // this check could not tell the two apart.
    Handle(Order("tindels.im.fund.exact", {}));
    EXPECT_FALSE(root->IMActivityData->isGoldBP);
    Handle(Order(product(ShopProduct::活动发展基金).getId(), {}));
    EXPECT_TRUE(root->IMActivityData->isGoldBP) << "a real order of the IM fund";
}

}  // namespace
}  // namespace shoptest
