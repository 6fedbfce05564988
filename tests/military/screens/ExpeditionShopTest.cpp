// The expedition shop: the rows of the player's epoch, the bought giants last, each row's goods
// and price, and the purchases paid through the devserver's ledger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExpeditionScreensFixture.h"
#include "cards/GiantPropManager.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "core/Utils.h"
#include "engine/ui/RectTransform.h"
#include "military/ExpeditionShopItem.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionShop.h"
#include "platform/AppCfg.h"

namespace expedition_shop_test {

// Drives the shop from the map's button through to purchases settled on the server. Open funds the
// server and the local record with the same amount before the screen is built, Rows, Row and
// LastToast read back what it shows, and Buy waits for both balances to meet again. Each test
// calls Epoch before Open, because the epoch decides which rows are listed. Some tests then change
// the record directly, and such a change shows only after Refresh.
class ExpeditionShop : public expeditionscreens::ExpeditionScreens {
protected:
    // The shop as the map's button opens it, with that many points held here and on the server.
    ::UI_ExpeditionShop* Open(int coins) {
        // Type 2 is the balance that ServerValue reads as "expeditionPoint". With 0 no request is
        // sent, and the server keeps what it has.
        if (coins > 0) ServerGrant(2, coins);
        run().expeditionCoin = coins;
        auto* map = UIMgr::Instance()->OpenUI<::UI_Expedition>();
        if (!map) return nullptr;
        map->shop_btn->onClick().Invoke();
        Frames(2);
        return Screen<::UI_ExpeditionShop>();
    }
    // Ids come in child order, which is the order on screen; inactive children are left out.
    static std::vector<std::string> Rows(::UI_ExpeditionShop* shop) {
        std::vector<std::string> ids;
        for (engine::Transform* child : shop->expeditionShopItem_content->children())
            if (child->gameObject()->activeSelf())
                ids.push_back(
                    child->gameObject()->GetComponent<::ExpeditionShopItem>()->CurShopItemConfig.id);
        return ids;
    }
    // Null when the current epoch has no such row. A refresh replaces the rows, so look a row up
    // again after a Refresh or a purchase instead of keeping the pointer.
    static ::ExpeditionShopItem* Row(::UI_ExpeditionShop* shop, const std::string& id) {
        engine::Transform* row = shop->expeditionShopItem_content->Find("Row" + id);
        return row ? row->gameObject()->GetComponent<::ExpeditionShopItem>() : nullptr;
    }
    // The newest popup is at the back of the list; with none there the result is empty.
    static std::string LastToast() {
        if (Utils::popupsList.empty() || !Utils::popupsList.back()) return "";
        return ChildText(Utils::popupsList.back()->transform(), "Bg/Tip");
    }
    // Buys and waits for the server's answer and the sync behind it.
    bool Buy(::ExpeditionShopItem* row, int serverCoinsAfter) {
        // The second argument is the balance left over, not the price: with 1000 points and a row
        // for 300, pass 700. The server is checked first, since the local record follows it.
        row->buy_btn->onClick().Invoke();
        return testsupport::PumpUntil([&] { return ServerValue("expeditionPoint") == serverCoinsAfter; }) &&
               testsupport::PumpUntil([&] { return run().expeditionCoin == serverCoinsAfter; });
    }
};

// These two only give the tests their suite names. Inside this namespace they hide the real
// classes of the same names, which is why the code writes ::UI_ExpeditionShop and
// ::ExpeditionShopItem.
class UI_ExpeditionShop : public ExpeditionShop {};
class ExpeditionShopItem : public ExpeditionShop {};

TEST_F(UI_ExpeditionShop, TheRowsOfThePlayersEpochInTableOrderWithTheBoughtGiantsLast) {
    Epoch(3);
    ::UI_ExpeditionShop* shop = Open(250);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Rows(shop), (std::vector<std::string>{"1", "2", "3", "4"})) << "rows from epoch 4 on wait";
    EXPECT_EQ(shop->expeditionCoin_txt->text(), "250");

    Epoch(6);
    cardscreens::Own(root, "12", 1);
    // This mark in the record is what sends row 4 to the end; owning the card alone does not, as
    // row 8 shows below.
    run().shopItemState["4"] = true;
    run().expeditionCoin = 600;
    shop->Refresh();
    EXPECT_EQ(Rows(shop), (std::vector<std::string>{"1", "2", "3", "5", "6", "7", "8", "4"}));
    // The first opening made 4 rows and epoch 6 has 8, so rows left over from before would make
    // this 12.
    EXPECT_EQ(shop->tempList.size(), 8u) << "a refresh replaces the rows";
    ::ExpeditionShopItem* owned = Row(shop, "4");
    EXPECT_TRUE(owned->IsBuy());
    EXPECT_TRUE(ChildActive(owned->buy_btn.get(), "FinishBuy"));
    EXPECT_FALSE(ChildActive(owned->buy_btn.get(), "UnBuy"));
    EXPECT_FALSE(owned->buy_btn->interactable());
    EXPECT_EQ(shop->expeditionCoin_txt->text(), "600");
    cardscreens::Shot("UI_ExpeditionShop");

    // A giant owned without a purchase is sold out too, but keeps its place.
    cardscreens::Own(root, "33", 1);
    shop->Refresh();
    EXPECT_EQ(Rows(shop).back(), "4");
    EXPECT_TRUE(Row(shop, "8")->IsBuy());
    // Index 6 is the last place before the bought row 4, where row 8 already stood.
    EXPECT_EQ(Rows(shop)[6], "8");

    Click(shop->close_btn.get());
    Frames(2);
    EXPECT_EQ(Screen<::UI_ExpeditionShop>(), nullptr);
}

TEST_F(ExpeditionShopItem, EachKindShowsItsGoodsAndThePriceDecidesTheButton) {
    // Row 5, the giant, is first listed in epoch 4; in epoch 3 the list ends at row 4.
    Epoch(4);
    ::UI_ExpeditionShop* shop = Open(300);
    ASSERT_NE(shop, nullptr);
    struct Case {
        const char* id;
        engine::Vector2 iconSize;
        bool frame;
        std::string name;
    };
    // Card 46 is what row 5 sells and prop 1 what row 2 sells. Their names are taken from the
    // managers, so the expectations follow the tables and the language.
    const GodCard* giant = CardUtils::Instance()->GetCardByID("46", false);
    ASSERT_NE(giant, nullptr);
    const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo("1");
    ASSERT_NE(prop, nullptr);
    // One row for each kind of goods: giant points, a prop and a giant. Only the giant has the
    // frame behind its icon.
    const std::vector<Case> cases = {
        {"1", {137, 114}, false, "伟Tindel点x500"},
        {"2", {104, 130}, false, prop->LocalizationName()},
        {"5", {104, 130}, true, giant->GetCardName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ::ExpeditionShopItem* row = Row(shop, c.id);
        ASSERT_NE(row, nullptr);
        auto* icon = dynamic_cast<engine::RectTransform*>(row->portrait_img->transform());
        EXPECT_EQ(icon->sizeDelta(), c.iconSize);
        EXPECT_EQ(row->iconBg->gameObject()->activeSelf(), c.frame);
        EXPECT_EQ(row->name_txt->text(), c.name);
        EXPECT_EQ(ChildText(row->buy_btn.get(), "UnBuy/NeedExpeditionCoin_txt"),
                  std::to_string(row->CurShopItemConfig.needCoin));
    }
    EXPECT_EQ(Row(shop, "1")->des_txt->text(), "");
    EXPECT_EQ(Row(shop, "5")->des_txt->text(), giant->GetCardDes());
    EXPECT_TRUE(Row(shop, "1")->buy_btn->interactable()) << "300 points buy the 300 row";
    // Row 1 costs 300, so 299 closes it, while row 2 at 200 stays open.
    run().expeditionCoin = 299;
    shop->Refresh();
    EXPECT_FALSE(Row(shop, "1")->buy_btn->interactable()) << "one point short";
    EXPECT_TRUE(Row(shop, "2")->buy_btn->interactable());

    // Only a giant row previews its card.
    Click(Row(shop, "1")->portrait_btn.get());
    Frames(2);
    EXPECT_EQ(Screen<UI_CardPreview>(), nullptr);
    Click(Row(shop, "5")->portrait_btn.get());
    Frames(2);
    EXPECT_TRUE(Shown("UI_CardPreview"));
}

TEST_F(ExpeditionShopItem, AGiantPointRowSpendsAndGrantsInOneRequestAndPropsSellAgain) {
    // Logging is turned on before the purchase, and the capture is cleared right before it, so the
    // bodies compared below hold nothing from opening the shop.
    Fennick::AppCfg::isHttpLog = true;
    Epoch(3);
    ::UI_ExpeditionShop* shop = Open(1000);
    ASSERT_NE(shop, nullptr);
    // The gain is measured from the balance at this point, so the test does not depend on what a
    // new account starts with.
    const int giantPoints = ServerValue("greatPoint");
    engine::Debug::ClearCapture();
    ASSERT_TRUE(Buy(Row(shop, "1"), 700));
    EXPECT_EQ(ServerValue("greatPoint"), giantPoints + 500);
    // Spending 300 and gaining 500 travel in one body, so neither can happen without the other.
    // The comparison is on text, so the order of the keys counts too.
    EXPECT_EQ(
        SentBodies("user/updateUserInfoCountry"),
        std::vector<std::string>{
            R"({"modifyMap":[{"type":2,"num":300,"mode":2},{"type":4,"num":500,"mode":1}],"getType":"消耗远征点_商店"})"});
    EXPECT_EQ(LastToast(), "获得伟Tindel点x500");
    EXPECT_EQ(shop->expeditionCoin_txt->text(), "700");

    // A prop twice over.
    ASSERT_TRUE(Buy(Row(shop, "2"), 500));
    ASSERT_TRUE(Buy(Row(shop, "2"), 300));
    EXPECT_EQ(root->GiantPropData->propDict.find("1")->second, 2);
    const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo("1");
    EXPECT_EQ(LastToast(), "获得道具" + prop->LocalizationName() + "x1");
    // The row opens again with the refresh after the grant.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Row(shop, "2")->buy_btn->interactable(); }));
}

TEST_F(ExpeditionShopItem, ABoughtGiantMovesLastAndARestartWithoutItReseedsItsRow) {
    Epoch(4);
    ::UI_ExpeditionShop* shop = Open(1500);
    ASSERT_NE(shop, nullptr);
    // The entry must already be there, since at() throws on a missing key; a row not yet bought is
    // stored as false.
    ASSERT_FALSE(run().shopItemState.at("5"));
    // The row costs the whole 1500, so both balances end at 0.
    ASSERT_TRUE(Buy(Row(shop, "5"), 0));
    EXPECT_TRUE(root->CardData->giantStar.contains("46"));
    EXPECT_TRUE(run().shopItemState.at("5"));
    EXPECT_EQ(Rows(shop).back(), "5");
    EXPECT_TRUE(ChildActive(Row(shop, "5")->buy_btn.get(), "FinishBuy"));
    EXPECT_FALSE(Row(shop, "5")->buy_btn->interactable());
    Frames(2);
    // Nobody clicked the portrait here: buying a giant opens its preview by itself.
    EXPECT_TRUE(Shown("UI_CardPreview"));

    // Without the giant after a restart the row is not bought any more and keeps its place.
    root->CardData->giantStar.erase("46");
    // Handing the same record to a new manager stands for a restart. Loading finds that giant 46
    // is not owned and sets the mark of row 5 back to false.
    Epoch(4, crusade().crusadeSave);
    EXPECT_FALSE(run().shopItemState.at("5"));
    run().expeditionCoin = 0;
    shop->Refresh();
    // With 0 points nothing can be paid for, yet the order is the table's: the price plays no part
    // in it.
    EXPECT_EQ(Rows(shop), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(ExpeditionShopItem, AServerRefusalChangesNothingAndAClosedShopStillGrants) {
    Epoch(3);
    ::UI_ExpeditionShop* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    run().expeditionCoin = 300;  // more than the server holds
    shop->Refresh();
    ::ExpeditionShopItem* row = Row(shop, "1");
    ASSERT_TRUE(row->buy_btn->interactable());
    const int giantPoints = ServerValue("greatPoint");
    // Press instead of Buy, because no balance will move and only the button's return shows that
    // the reply has come.
    ASSERT_TRUE(Press(row->buy_btn.get()));
    EXPECT_EQ(run().expeditionCoin, 300);
    EXPECT_EQ(ServerValue("greatPoint"), giantPoints);
    // Some other popup may be showing; only the message for a successful purchase is ruled out.
    EXPECT_TRUE(Utils::popupsList.empty() || LastToast() != "获得伟Tindel点x500");

    // A reply after the shop closed still grants the prop.
    ServerGrant(2, 200);
    row = Row(shop, "2");
    row->buy_btn->onClick().Invoke();
    // The screen goes before any frame is pumped, so the reply finds neither the shop nor the row.
    UIMgr::Instance()->DisposeUI("UI_ExpeditionShop");
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ServerValue("expeditionPoint") == 0; }));
    // The server books the purchase before the client handles the reply, so the prop needs a wait
    // of its own.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->GiantPropData->propDict.contains("1"); }));
    EXPECT_EQ(root->GiantPropData->propDict.find("1")->second, 1);
}

}  // namespace expedition_shop_test
