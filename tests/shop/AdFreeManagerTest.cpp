// The ad-free rules over the shipped use table (levels 1-3 selling tindels.adfree.1/2/3 with 5,
// 20 and 50 uses): the daily limits, the purchase steps, the booking of orders, spending and the
// daily reset.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Feeds the manager by raising purchase events on the bus, without store or server, and reads the
// outcome from the player record. `::AdFreeManager` is the class under test.
class AdFreeManager : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ::AdFreeManager::ResetForTests();  // after the bus reset, so it listens anew
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        bus = Fennick::EventManager::Instance();
        handle = bus->RegisterEvent("NotifyNewNoAD", [this] { ++noAdHeard; });
    }
    void TearDown() override {
        // The handler captures this fixture and has to leave the bus before the fixture is gone.
        bus->RemoveEvent(handle);
        ::AdFreeManager::Instance()->DestroyInstance();  // stops listening on the live bus
        ShopTest::TearDown();
    }
    // A fresh manager reading these remote limits (absent when not given).
    ::AdFreeManager& Manager(std::optional<int> cardBuys, std::optional<int> gifts) {
        auto& game = Fennick::SdkMgr::Instance()->remotePublishCfg->gameCfg;
        // Replaces the whole game configuration, so a limit that is not given is really absent and
        // not left over from an earlier call.
        game.emplace();
        if (cardBuys) game->oneDayMaxCardBuyCount = *cardBuys;
        if (gifts) game->oneDayMaxAdFreeAdGiftCount = *gifts;
        ::AdFreeManager::Instance()->DestroyInstance();
        // The old instance was just destroyed, so a reference returned by an earlier call must not
        // be used after this one.
        return *::AdFreeManager::Instance();
    }
    // Turns the callback into a return value, which works because the manager answers within the
    // call. With no answer the result would be false.
    static bool CanBuy(::AdFreeManager& m) {
        bool answer = false;
        m.GetCanBuyAdCard([&](bool v) { answer = v; });
        return answer;
    }
    PlayerData& record() { return *root->PlayerData; }

    Fennick::EventManager* bus = nullptr;
    Fennick::EventHandle handle;
    int noAdHeard = 0;
};

// Absent, 0 and -3 all fall back to a limit of 1. The one limit in a row is used for both cards
// and gifts.
TEST_F(AdFreeManager, RemoteLimitsOfZeroOrAbsentAllowOnePurchaseAndOneGiftADay) {
    struct Case {
        const char* name;
        std::optional<int> limit;
    } cases[] = {{"absent", std::nullopt}, {"zero", 0}, {"negative", -3}};
    for (const Case& c : cases) {
        ::AdFreeManager& m = Manager(c.limit, c.limit);
        m.IsNewModeEnabled = true;
        // The counters live in the player record, which outlives the manager, so each case has to
        // clear them itself.
        record().oneDayCardBuyCount = 0;
        record().oneDayFreeAdGiftCount = 0;
        EXPECT_TRUE(CanBuy(m)) << c.name;
        EXPECT_TRUE(m.GetCanFreeAdGift()) << c.name;
        // Despite its name this tells how many gifts are left today: 1 - 0 = 1 before the gift and
        // 1 - 1 = 0 after it.
        EXPECT_EQ(m.GetOneDayRemainAdTicketCount(), 1) << c.name;
        record().oneDayCardBuyCount = 1;
        record().oneDayFreeAdGiftCount = 1;
        EXPECT_FALSE(CanBuy(m)) << c.name;
        EXPECT_FALSE(m.GetCanFreeAdGift()) << c.name;
        EXPECT_EQ(m.GetOneDayRemainAdTicketCount(), 0) << c.name;
    }
}

// The level follows the day's purchases plus one and stops at 3. The uses add up: 5, then 5 + 20 =
// 25, 25 + 50 = 75, and 50 more for each further purchase.
TEST_F(AdFreeManager, FivePurchasesOfADaySellLevelsOneTwoThreeThreeThree) {
    ::AdFreeManager& m = Manager(5, 1);
    const struct {
        int level;
        const char* product;
        int usesAfter;
    } steps[] = {{1, "tindels.adfree.1", 5},
                 {2, "tindels.adfree.2", 25},
                 {3, "tindels.adfree.3", 75},
                 {3, "tindels.adfree.3", 125},
                 {3, "tindels.adfree.3", 175}};
    for (const auto& s : steps) {
        EXPECT_TRUE(CanBuy(m));
        EXPECT_EQ(m.GetCurCfgLevel(), s.level);
        // Fatal on null, since the next line reads through the pointer.
        ASSERT_NE(m.GetCurCfgLevelCfg(), nullptr);
        EXPECT_EQ(m.GetCurCfgLevelCfg()->ProductID, s.product);
        // Raises the event of a completed order directly; the manager books it before the call
        // returns.
        bus->DispatchEvent("NotifyBuy", std::string(s.product));
        EXPECT_EQ(record().cardAdFreeCount, s.usesAfter);
    }
    EXPECT_EQ(record().oneDayCardBuyCount, 5);
    EXPECT_FALSE(CanBuy(m)) << "the daily limit is reached";
    // One announcement for each booked purchase.
    EXPECT_EQ(noAdHeard, 5);
    // The limit guards the offer, not the booking. An order that was paid has to be honoured: 175
    // + 50 = 225.
    bus->DispatchEvent("NotifyBuy", std::string("tindels.adfree.3"));
    EXPECT_EQ(record().cardAdFreeCount, 225) << "a completed order is booked beyond the limit";
}

// After the first purchase the current level is 2, so booking by the current level would give 5 +
// 20 = 25. The product id decides instead, giving 5 + 5 = 10, and the order still counts towards
// the day's purchases.
TEST_F(AdFreeManager, ALateOrderIsBookedByItsOwnProductsLevel) {
    ::AdFreeManager& m = Manager(5, 1);
    bus->DispatchEvent("NotifyBuy", std::string("tindels.adfree.1"));
    ASSERT_EQ(m.GetCurCfgLevel(), 2);
    // A second level-1 order paid before the first was booked.
    bus->DispatchEvent("NotifyBuy", std::string("tindels.adfree.1"));
    EXPECT_EQ(record().cardAdFreeCount, 10) << "level 1's five uses, not level 2's twenty";
    EXPECT_EQ(record().oneDayCardBuyCount, 2);
    bus->DispatchEvent("NotifyBuy", std::string("tindels.diamond.1"));
    EXPECT_EQ(record().cardAdFreeCount, 10) << "other products are not ours";
    EXPECT_EQ(record().oneDayCardBuyCount, 2);
}

TEST_F(AdFreeManager, UsesOutliveTheNewModeAndAreSpentOneAtATime) {
    ::AdFreeManager& m = Manager(5, 1);
    std::vector<bool> modes;
    auto h = bus->RegisterEvent("NotifyFreeAdIsNewModeEnabled", [&](bool on) { modes.push_back(on); });
    m.SetIsNewModeEnabled(true);
    // Grants the first level's five uses without an order event.
    m.OpenNoAdCard();
    m.SetIsNewModeEnabled(false);
    bus->RemoveEvent(h);
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
    EXPECT_EQ(record().cardAdFreeCount, 5) << "leaving the mode keeps the uses";
    std::vector<bool> spent;
    // Six attempts on five uses: the last one is refused, and the count stops at 0 instead of
    // going to -1.
    for (int i = 0; i < 6; ++i) m.UseCard([&](bool ok) { spent.push_back(ok); });
    EXPECT_EQ(spent, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(record().cardAdFreeCount, 0);
    // Starts as true, so the false below can come only from the manager's answer.
    bool held = true;
    m.GetNoAdCardStatus([&](bool v) { held = v; });
    EXPECT_FALSE(held);
}

// Four purchases had put the level at 3; with the counter cleared it is back at 1. The seven uses
// were paid for and are not part of the day's limits.
TEST_F(AdFreeManager, TheDailyResetClearsTheThreeCountersAndKeepsTheUses) {
    ::AdFreeManager& m = Manager(5, 3);
    record().cardAdFreeCount = 7;
    record().oneDayCardBuyCount = 4;
    record().oneDayFreeAdGiftCount = 2;
    record().oneDayOpenSidebarCount = 3;
    m.ResetDaily();
    EXPECT_EQ(record().oneDayCardBuyCount, 0);
    EXPECT_EQ(record().oneDayFreeAdGiftCount, 0);
    EXPECT_EQ(record().oneDayOpenSidebarCount, 0);
    EXPECT_EQ(record().cardAdFreeCount, 7);
    EXPECT_EQ(m.GetCurCfgLevel(), 1);
    // The reset is announced once, not once per counter.
    EXPECT_EQ(noAdHeard, 1);
}

TEST_F(AdFreeManager, TheFreeAdGiftIsOfferedOnlyInTheNewModeWithTheShopOpen) {
    ::AdFreeManager& m = Manager(1, 2);
    EXPECT_FALSE(m.GetCanFreeAdGift()) << "the new mode is off";
    m.IsNewModeEnabled = true;
    EXPECT_TRUE(m.GetCanFreeAdGift());
    // Changed on the live configuration without building a new manager, so the manager must look
    // at the switch on each question and not remember it.
    Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableShopping = false;
    EXPECT_FALSE(m.GetCanFreeAdGift()) << "the shop is closed";
}

// The gift travels the same purchase event as the cards but is booked on its own counter, leaving
// the uses at 0.
TEST_F(AdFreeManager, ABoughtFreeAdGiftIsCountedAndAnnounced) {
    ::AdFreeManager& m = Manager(1, 2);
    m.IsNewModeEnabled = true;
    ASSERT_EQ(m.FreeAdGiftRewardList.size(), 2u) << "the gift's contents are loaded";
    int giftsHeard = 0;
    auto h = bus->RegisterEvent("NotifyFreeAdGift", [&] { ++giftsHeard; });
    bus->DispatchEvent("NotifyBuy", std::string(::AdFreeManager::FreeAdGiftProductId));
    bus->RemoveEvent(h);
    EXPECT_EQ(giftsHeard, 1);
    EXPECT_EQ(record().oneDayFreeAdGiftCount, 1);
    // Limit 2 minus the one bought gift leaves 1.
    EXPECT_EQ(m.GetOneDayRemainAdTicketCount(), 1);
    EXPECT_EQ(record().cardAdFreeCount, 0) << "the gift books no ad-free uses";
    EXPECT_EQ(Logged("AddTicket:0   10 canAddTicket:True"), 1);
}

TEST_F(AdFreeManager, TheOfferPopUpIsNotOpenedForTheNewPlayerPackFlowNorAClosedShop) {
    ::AdFreeManager& m = Manager(1, 1);
    // The shop is open for this call, so it is the source name alone that keeps the pop-up shut.
    // The next call uses another source and is stopped by the closed shop.
    m.OpenNoAdPanel("ShowNewPlayerGiftPop");
    Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableShopping = false;
    m.OpenNoAdPanel("OnNoADButtonClick");
    // Gives a screen that was wrongly requested time to appear before its absence is checked.
    Frames(2);
    EXPECT_FALSE(UIMgr::Instance()->ContainUI("UI_NoADPanel"));
    EXPECT_FALSE(UIMgr::Instance()->ContainUI("UI_NewNoADPop"));
}

}  // namespace
}  // namespace shoptest
