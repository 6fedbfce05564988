// The IM store's gift page against a devserver: ad gifts by the day's uses and the cooldown,
// diamond gifts bought through the event server's one transaction, and the bought packs' states.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IMScreenFixture.h"
#include "core/TimeUtils.h"
#include "events/im/UI_IMRewardPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/im/UI_IMStore_GiftPanel.h"
#include "ui/TipManager.h"

namespace imgiftscreentest {

// Each test begins with the clock pinned here, so cooldowns come out as exact numbers and the
// times below are written as offsets from it.
const engine::DateTime kStart{2026, 3, 5, 7, 8, 9};

// The fixture carries the panel's own name, so inside this namespace the panel has to be written
// with a leading ::, or the fixture is meant. The helpers open the page afresh and find rows by
// id; the row pointers they hand out are not owned.
class UI_IMStore_GiftPanel : public imscreentest::IMScreenFixture {
protected:
    void SetUp() override {
        IMScreenFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked about here before the clock and the tips are touched.
        if (IsSkipped() || HasFatalFailure()) return;
        NetTime::SetNowForTests(kStart);
        TipManager::ResetForTests();
    }
    ::UI_IMStore_GiftPanel* OpenPage() {
        UIMgr* ui = UIMgr::Instance();
        // A store that is still showing is closed first, so each call gives a new showing and the
        // page draws its rows from the record as it now stands.
        if (UI_IMStorePanel* store = ui->FindUI<UI_IMStorePanel>();
            store && store->gameObject()->activeSelf()) {
            store->Close();
            Settled();
        }
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns a pointer. The page can come back null, so the caller
        // has to check it.
        EXPECT_NE(Open<UI_IMStorePanel>(), nullptr);
        Settled();
        return ::UI_IMStore_GiftPanel::Find();
    }
    // Null when no row has the id. After a purchase the tests look the row up again and do not
    // read a pointer taken before the server answered.
    IMItem_DiamondGift* DiamondRow(::UI_IMStore_GiftPanel& page, const std::string& id) {
        for (auto& row : page.Gifts)
            if (row && row->_gift.giftId == id) return row.get();
        return nullptr;
    }
    // A missing object counts as not shown, so a true answer covers both its presence and its
    // active flag.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The bags the shop lists for the IM position's packs.
    void StoreWithPacks() {
        std::vector<GiftBag> bags;
        // Each id must be in the shop table, because the config found is dereferenced at once for
        // its name.
        for (const char* id : {"tindels.im.daily", "tindels.im.double_exp", "tindels.im.double_turntable"}) {
            GiftBag bag;
            bag.bagId = id;
            bag.bagName = ConfigManager::Instance()->ShoppingConfig->getConfigById(id)->name;
            bag.exp = 60;
            bags.push_back(bag);
        }
        // The store state and the bags have to be in place before the page opens, since the first
        // showing is expected to have the three pack rows.
        Purchaser::SetStoreState(true, false);
        Purchaser::SetGiftBagsForTests(bags);
    }
    // Null when the store listed no such product or the pack rows have not joined yet.
    IMItem_PurchaserGift* Pack(::UI_IMStore_GiftPanel& page, const std::string& id) {
        for (auto& row : page._purchaserGifts)
            if (row && row->productID == id) return row.get();
        return nullptr;
    }
};

// Gift 1 has used all 3 of its watches. Gift 2 has used 2, the last one 100 s ago, and reads 500 s
// left, which makes the cooldown 600 s. The record is filled before the page opens so that the
// first drawing already shows both.
TEST_F(UI_IMStore_GiftPanel, AdGiftsFollowTheDaysUsesAndTheCooldown) {
    record().AdGiftDict["1"].watchCount = 3;
    record().AdGiftDict["2"].watchCount = 2;
    record().AdGiftDict["2"].watchTime = kStart.AddSeconds(-100);
    ::UI_IMStore_GiftPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->adGifts.size(), 2u);
    IMItem_ADGift* used = page->adGifts[0].get();
    IMItem_ADGift* cooling = page->adGifts[1].get();
    EXPECT_EQ(used->getBtnTex->text(), "今日次数已用完");
    EXPECT_FALSE(used->getBtn->interactable());
    EXPECT_EQ(cooling->getBtnTex->text(), TimeUtils::GetTimeStr(500));
    EXPECT_FALSE(cooling->getBtn->interactable());
    // The label takes the time left from the pinned clock, and the frames merely let it redraw:
    // 101 s after the watch leaves 600 - 101 = 499, although 1.05 s of frames go by.
    NetTime::SetNowForTests(kStart.AddSeconds(1));
    engine::Runtime::Current().RunSeconds(1.05);
    EXPECT_EQ(cooling->getBtnTex->text(), TimeUtils::GetTimeStr(499)) << "counting down each second";
    // Now 600 s have passed since the watch and the cooldown is over. The button shows the uses
    // left out of the day's total, 3 - 2 = 1, hence 1/3.
    NetTime::SetNowForTests(kStart.AddSeconds(500));
    engine::Runtime::Current().RunSeconds(1.05);
    EXPECT_EQ(cooling->getBtnTex->text(), "1/3");
    EXPECT_TRUE(cooling->getBtn->interactable());
    EXPECT_EQ(used->getBtnTex->text(), "今日次数已用完");
}

TEST_F(UI_IMStore_GiftPanel, AWatchedVideoGrantsTheAdGiftAndStartsItsCooldown) {
    ::UI_IMStore_GiftPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The second row is the gift kept under "2" in the record, which is why its count is read from
    // that key below.
    IMItem_ADGift* keys = page->adGifts[1].get();
    ASSERT_EQ(keys->curGift.rewardType, "Key");
    ASSERT_TRUE(keys->getBtn->interactable());
    const int before = record().keyCount;
    keys->getBtn->onClick().Invoke();
    // Checked before a frame runs: the button goes off in the click itself, so a second press
    // cannot ask for another video while the first is pending.
    EXPECT_FALSE(keys->getBtn->interactable());
    Settled();
    EXPECT_EQ(record().keyCount, before + 2);
    EXPECT_EQ(record().AdGiftDict["2"].watchCount, 1);
    auto* popup = UIMgr::Instance()->FindUI<UI_IMRewardPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentReward, IMRewardType::Key);
    EXPECT_EQ(popup->rCount, 2);
    // The clock stays at its start, so the cooldown begun by the grant cannot run out while the
    // frames settle.
    EXPECT_FALSE(keys->getBtn->interactable()) << "cooling down";
}

TEST_F(UI_IMStore_GiftPanel, DiamondGiftsAreGrantedOnlyAfterTheServersYes) {
    GiveDiamonds(400);
    ::UI_IMStore_GiftPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Gifts.size(), 3u) << "the server's list";
    IMItem_DiamondGift* open = DiamondRow(*page, "imDiamond1");
    IMItem_DiamondGift* limited = DiamondRow(*page, "imDiamond2");
    ASSERT_TRUE(open && limited);
    // -1 stands for no limit, so the buy count may rise without the button going off.
    EXPECT_EQ(open->_gift.maxCount, -1);
    EXPECT_EQ(open->tvName->text(), LocalizationHelper::GetWord("imDiamond1"));

    // Unlimited: bought again and again, each after the server's spend.
    for (int i = 1; i <= 3; ++i) {
        const int keys = record().keyCount;
        open->btnBuy->onClick().Invoke();
        EXPECT_EQ(record().keyCount, keys) << "nothing before the server answers";
        Settled();
        EXPECT_EQ(record().keyCount, keys + 5);
        // The count is read from the row as it stands after the server's answer, so the row is
        // looked up again.
        open = DiamondRow(*page, "imDiamond1");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->_gift.buyCount, i) << "the count comes from the server";
        EXPECT_TRUE(open->btnBuy->interactable());
        EXPECT_FALSE(Shown(open->notEnoughText));
    }
    // Three buys at 60 each leave 220.
    EXPECT_EQ(Diamonds(), 400 - 180) << "resynced after each purchase";
    EXPECT_EQ(record().giftDailyBuyCountDict["imDiamond1"], 3);
    auto* popup = UIMgr::Instance()->FindUI<UI_IMRewardPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentReward, IMRewardType::Key);
    EXPECT_EQ(popup->rCount, 5);
    popup->Close();
    Settled();

    // maxCount 2: sold out at 2; the server refuses a third whatever the button says.
    GiveDiamonds(240);
    for (int i = 0; i < 2; ++i) {
        DiamondRow(*page, "imDiamond2")->btnBuy->onClick().Invoke();
        Settled();
    }
    limited = DiamondRow(*page, "imDiamond2");
    EXPECT_EQ(limited->_gift.buyCount, 2);
    EXPECT_FALSE(limited->btnBuy->interactable());
    EXPECT_TRUE(Shown(limited->notEnoughText));
    EXPECT_EQ(record().ticketCount, 20);
    const int tickets = record().ticketCount;
    // The sold-out button is off by now, so GoBuy is called directly to put the server's own limit
    // to the test.
    limited->GoBuy();
    Settled();
    EXPECT_EQ(record().ticketCount, tickets) << "a refused buy grants nothing";
    testsupport::Shot(engine::Runtime::Current(), "UI_IMStore_GiftPanel_diamond");
}

TEST_F(UI_IMStore_GiftPanel, TooFewDiamondsToastsAndSendsNothing) {
    GiveDiamonds(40);
    ::UI_IMStore_GiftPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    IMItem_DiamondGift* row = DiamondRow(*page, "imDiamond1");
    ASSERT_NE(row, nullptr);
    // The price is changed on the row's own copy of the gift, so the local check compares 40 with
    // 50 and stops before a request is made.
    row->_gift.price = 50;
    row->GoBuy();
    Settled();
    EXPECT_EQ(Hits("activity/buyIMActivityDiamondGift"), 0);
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("钻石不足"));

    // The mirror says enough, the server holds 40: refused there, nothing granted.
    root->PlayerData->diamond = 1000;
    const int keys = record().keyCount;
    // At 60 the mirror's 1000 passes the local check and the request goes out, while the server's
    // 40 does not cover it.
    row->_gift.price = 60;
    row->GoBuy();
    Settled();
    EXPECT_EQ(Hits("activity/buyIMActivityDiamondGift"), 1);
    EXPECT_EQ(record().keyCount, keys);
    // Asks for the id without creating an entry, which [] could do.
    EXPECT_EQ(record().giftDailyBuyCountDict.count("imDiamond1"), 0u);
}

TEST_F(UI_IMStore_GiftPanel, BoughtPacksShowTheirStateOnEveryShowing) {
    StoreWithPacks();
    const ProductConfig* wheelPack =
        ConfigManager::Instance()->ShoppingConfig->getConfigByName(ShopProduct::双倍转盘奖励);
    ASSERT_NE(wheelPack, nullptr);
    ::UI_IMStore_GiftPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_purchaserGifts.size(), 3u);
    // Rows join as their sources answer: the ad rows at once, the others after the server and the store.
    std::vector<std::string> kinds;
    // The row's component tells its kind; a row with neither of the two components is counted as a
    // pack.
    for (int i = 0; i < page->Container->childCount(); ++i) {
        engine::GameObject* row = page->Container->GetChild(i)->gameObject();
        kinds.push_back(row->GetComponent<IMItem_ADGift>()        ? "ad"
                        : row->GetComponent<IMItem_DiamondGift>() ? "diamond"
                                                                  : "pack");
    }
    ASSERT_EQ(kinds.size(), 8u);
    // Just the two ad rows have fixed places. The server and the store may answer in either order,
    // so the other rows are counted and not placed.
    EXPECT_EQ(kinds[0], "ad");
    EXPECT_EQ(kinds[1], "ad");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "diamond"), 3);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "pack"), 3);
    testsupport::Shot(engine::Runtime::Current(), "UI_IMStore_GiftPanel");
    for (auto& row : page->_purchaserGifts) EXPECT_TRUE(row->btnBuy->interactable()) << row->productID;

    // The shop's pack handler records the double pack, then redraws the open page.
    record().AddPurchaserGift(wheelPack->getId());
    record().giftDailyBuyCountDict["tindels.im.daily"] = 1;
    // A change in the record does not reach rows already drawn, so the refresh has to follow both
    // changes.
    page->RefreshPurchaserGift();
    // The first pass reads the rows redrawn in place, the second those of a new showing, which
    // must come to the same state from the record alone.
    for (int showing = 0; showing < 2; ++showing) {
        IMItem_PurchaserGift* wheel = Pack(*page, wheelPack->getId());
        IMItem_PurchaserGift* daily = Pack(*page, "tindels.im.daily");
        ASSERT_TRUE(wheel && daily);
        EXPECT_EQ(wheel->tvPrice->text(), LocalizationHelper::GetWord("生效中"));
        EXPECT_FALSE(wheel->btnBuy->interactable());
        EXPECT_FALSE(wheel->rechargeTip->gameObject()->activeSelf());
        EXPECT_EQ(daily->tvPrice->text(), LocalizationHelper::GetWord("今日已卖完"));
        EXPECT_FALSE(daily->btnBuy->interactable());
        EXPECT_TRUE(Pack(*page, "tindels.im.double_exp")->btnBuy->interactable());
        page = OpenPage();
        ASSERT_NE(page, nullptr);
    }
    // The reset clears the daily pack's count but leaves the double pack in effect, as the last
    // check shows.
    record().ResetDaily();
    page = OpenPage();
    IMItem_PurchaserGift* daily = Pack(*page, "tindels.im.daily");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->btnBuy->interactable()) << "sold out only until the daily reset";
    EXPECT_EQ(daily->tvPrice->text(), Purchaser::getProductPrice("tindels.im.daily"));
    EXPECT_EQ(Pack(*page, wheelPack->getId())->tvPrice->text(), LocalizationHelper::GetWord("生效中"));
}

TEST_F(UI_IMStore_GiftPanel, HidingThePageDestroysItsRows) {
    ::UI_IMStore_GiftPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->Container->childCount(), 0);
    // Moving to another tab hides the page but keeps the panel object, so it can still be read
    // below. Its rows and lists must be empty by then, or the next showing would add to the old
    // rows.
    UIMgr::Instance()->FindUI<UI_IMStorePanel>()->OpenBattlePassPanel();
    Settled();
    EXPECT_EQ(page->Container->childCount(), 0);
    EXPECT_TRUE(page->Gifts.empty());
    EXPECT_TRUE(page->adGifts.empty());
}

}  // namespace imgiftscreentest
