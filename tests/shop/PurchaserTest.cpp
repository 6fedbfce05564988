// The shop manager without a server: the countdown, unlocks and pop-ups over a cached pack list,
// the grant of an order's rows, the order show and the price texts.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/PlayerData.h"
#include "shop/SubsidyManager.h"
#include "support/ShopRecord.h"

namespace shoptest {
namespace {

// Drives the shop's static class by hand-set state: each test fills the cache or records, calls
// the shop, then checks records, log lines, tracked events or returned texts. The fixture has the
// same name as the class it tests, so calls to the real one need the leading ::. Bag builds a
// cached pack from the configured name and id, and Ready marks the store ready and replaces the
// whole cache. Pop-ups read both, so Ready has to run before one can open. At moves the clock,
// while Frames and Seconds let per-frame work run.
class Purchaser : public ShopTest {
protected:
    GiftBag Bag(ShopProduct p, int buyCount = 0) {
        GiftBag bag;
        bag.bagName = product(p).name;
        bag.bagId = product(p).iOSId;
        bag.buyCount = buyCount;
        return bag;
    }
    void Ready(std::vector<GiftBag> bags) {
        ::Purchaser::SetStoreState(true, false);
        ::Purchaser::SetGiftBagsForTests(std::move(bags));
    }
};

TEST_F(Purchaser, TheCountdownLowersOnlyValuesAboveOneOncePerSecond) {
    GiftBag bag = Bag(ShopProduct::每周养成礼包);
    bag.expireTime = 1.5f;
    bag.refreshTime = 3;
    Ready({bag});
    ::Purchaser::Instance();
    Frames(1);
    Seconds(1.01);
    // A reference into the cache, so the later checks see the countdown's changes in place.
    // Calling Ready again here would replace the list under it.
    const GiftBag& cached = ::Purchaser::CachedGiftBags()->at(0);
    EXPECT_EQ(cached.expireTime, 0.5f);
    EXPECT_EQ(cached.refreshTime, 2);
    Seconds(5);
    // 0.5 is not above 1, so it stays put, while refreshTime goes from 2 to 1 and stops there.
    // Neither value reaches zero by the countdown alone.
    EXPECT_EQ(cached.expireTime, 0.5f);
    EXPECT_EQ(cached.refreshTime, 1);
}

TEST_F(Purchaser, UnlockingStartsAnOfferOnce) {
    ::Purchaser::UnlockGift(ShopProduct::科研礼包);
    // Copied before the clock moves, so a second unlock that wrote a new stamp at 60 seconds would
    // show as a difference.
    const std::string stamp = purchases().giftDisplayTime.at("科研礼包");
    At(60);
    ::Purchaser::UnlockGift(ShopProduct::科研礼包);
    EXPECT_EQ(testsupport::StartedPacks(), std::vector<ShopProduct>{ShopProduct::科研礼包});
    EXPECT_EQ(purchases().giftDisplayTime.at("科研礼包"), stamp) << "not restarted";
    EXPECT_TRUE(purchases().unlockNewGift.empty()) << "an unlock opens nothing";
    ::Purchaser::UnlockGift(ShopProduct::新春限定礼包);
    EXPECT_EQ(Logged("礼包ID 不存在, 请先在Config配置"), 1);
}

TEST_F(Purchaser, PopUpsWaitForTheStoreAndTheServersPack) {
    ::Purchaser::ShowGiftPop(ShopProduct::科研礼包);
    ::Purchaser::ShowNewPlayerGiftPop();
    EXPECT_EQ(Logged("内购功能未初始化"), 2);
    Ready({});
    ::Purchaser::ShowGiftPop(ShopProduct::科研礼包);
    EXPECT_EQ(Logged("服务器不存在礼包"), 0) << "an empty cache is fetched, and no server answers here";
    // A cache that holds some other pack is not fetched again: the missing one is logged as absent
    // from the server.
    Ready({Bag(ShopProduct::后勤礼包)});
    ::Purchaser::ShowGiftPop(ShopProduct::科研礼包);
    EXPECT_EQ(Logged("服务器不存在礼包"), 1);
    ::Purchaser::ShowGiftPop(ShopProduct::后勤礼包);
    ::Purchaser::ShowGiftPop(ShopProduct::后勤礼包);
    EXPECT_EQ(testsupport::PoppedPacks(), std::vector<ShopProduct>{ShopProduct::后勤礼包}) << "once";
    EXPECT_EQ(Tracked("popUpGiftBag"), 1);
}

TEST_F(Purchaser, TwoNewPlayerPopUpsWithin600SecondsOpenOne) {
    Ready({Bag(ShopProduct::超值新手礼包)});
    ::Purchaser::ShowNewPlayerGiftPop();
    At(300);
    ::Purchaser::ShowNewPlayerGiftPop();
    EXPECT_EQ(Tracked("popUpGiftBag"), 1);
    // The pop-up also starts the pack's offer, and the call at 300 seconds does not start it
    // again.
    EXPECT_EQ(testsupport::StartedPacks(), std::vector<ShopProduct>{ShopProduct::超值新手礼包});
    EXPECT_EQ(testsupport::PoppedPacks(), std::vector<ShopProduct>{ShopProduct::超值新手礼包});
    // 900 seconds is past the 600-second window counted from the first pop-up.
    At(900);
    ::Purchaser::ShowNewPlayerGiftPop();
    EXPECT_EQ(Tracked("popUpGiftBag"), 2) << "the offer still runs";
    At(4000);
    ::Purchaser::ShowNewPlayerGiftPop();
    EXPECT_EQ(Tracked("popUpGiftBag"), 2) << "the offer is over";

    ::Purchaser::activeCards.insert(ShopCard::免广告卡);
    // Clearing the records and setting the clock back removes the ended offer and the last
    // pop-up's stamp, so only the card is left to stop the pop-up.
    purchases() = {};
    At(0);
    ::Purchaser::ShowNewPlayerGiftPop();
    EXPECT_EQ(Tracked("popUpGiftBag"), 2) << "the ad-free card holds it back";
}

TEST_F(Purchaser, APackWithoutCountdownNeverPopsAsTheNewPlayerPack) {
    const_cast<ProductConfig&>(product(ShopProduct::超值新手礼包)).displayTime = -1;
    Ready({Bag(ShopProduct::超值新手礼包)});
    ::Purchaser::ShowNewPlayerGiftPop();
    EXPECT_EQ(Tracked("popUpGiftBag"), 0);
    // The stamp is written even though no pop-up opened.
    EXPECT_TRUE(testsupport::NewPlayerPopStamped());
}

TEST_F(Purchaser, AnEpochPackPopsWhileItsBuysStayBelowTheEpoch) {
    record().epoch = 3;
    // At epoch 3 two buys already hold the pack back and one lets it pop, so the limit lies one
    // under the epoch.
    Ready({Bag(ShopProduct::石器时代限定礼包, 2)});
    ::Purchaser::ShowGiftPop(ShopProduct::石器时代限定礼包);
    EXPECT_EQ(Tracked("popUpGiftBag"), 0);
    Ready({Bag(ShopProduct::石器时代限定礼包, 1)});
    ::Purchaser::ShowGiftPop(ShopProduct::石器时代限定礼包);
    EXPECT_EQ(Tracked("popUpGiftBag"), 1);
    EXPECT_TRUE(purchases().playOnlyOnce.empty()) << "it can pop again";
    EXPECT_GT(purchases().getGiftResetDisplayTime("石器时代限定礼包"), 0);
    record().epoch = 4;
    ::Purchaser::ShowGiftPop(ShopProduct::石器时代限定礼包);
    EXPECT_EQ(Tracked("popUpGiftBag"), 2);
}

TEST_F(Purchaser, AnOrdersRowsAreGrantedByQuantityAndShownOnePerFrame) {
    // At one power per second the gain equals the seconds granted: 30 minutes × 2 × quantity 2 × 2
    // orders is 240 minutes, or 14400.
    root->powerPerSec = BigNumber(1.0);
    const BigNumber before = root->curPower;
    OrderReward order;
    order.bagName = "后勤礼包";
    order.bagId = product(ShopProduct::后勤礼包).iOSId;
    order.quantity = 2;
    order.bagInfo = {{"", "coins_2", 30},    {"", "frozen_x", 3},   {"", "AvatarFrame_头像框2", 1},
                     {"", "arenaTicket", 4}, {"", "diamonds", 500}, {"", "no such key", 1}};
    const int budget = record().budget;
    ::Purchaser::OnRewardGet({order, order});
    // Two orders: 2 × 30 minutes × 2 each, 2 × 3 iron each (a multiplier that is no number counts
    // as 1), the frame once, 8 tickets each; the diamonds are the server's.
    EXPECT_EQ((root->curPower - before).ToString(), BigNumber(2 * 120 * 60.0).ToString());
    // 3 × 1 × quantity 2 × 2 orders.
    EXPECT_EQ(record().budget - budget, 12);
    // Owned frames hold no duplicates, though two orders of quantity 2 name this one.
    EXPECT_EQ(record().UnLockedAvatarFrame, std::vector<int>{2});
    EXPECT_EQ(record().newAvatarFrames, std::vector<int>{2});
    EXPECT_EQ(root->ArenaData->shopArenaTicket, 16);
    EXPECT_TRUE(root->ArenaData->IsDitty());
    EXPECT_EQ(record().diamond, 0);
    EXPECT_EQ(::Purchaser::pHandlers().handled, 1) << "the first order at once";
    Frames(1);
    EXPECT_EQ(::Purchaser::pHandlers().handled, 2) << "the next one a frame later";
}

TEST_F(Purchaser, PriceTextsComeFromTheStoresDescription) {
    const std::string id = product(ShopProduct::超值新手礼包).iOSId;
    EXPECT_EQ(::Purchaser::getProductPrice(id), "") << "not described yet";
    EXPECT_EQ(::Purchaser::GetProductAdditionPrice(id, 5), "");
    ::Purchaser::SetProductMetaForTests(id, {"¥6.00", 6});
    ::Purchaser::SetProductMetaForTests("big", {"¥1,288.00", 1288});
    EXPECT_EQ(::Purchaser::getProductPrice(id), "¥6.00");
    EXPECT_EQ(::Purchaser::getProductSubsidyPrice(id, true), "¥6.00") << "no subsidised price";
    // The store text gives the currency sign and the numeric price is multiplied: 6 × 5 gives 30,
    // and 6 × 1.5 gives 9 with no decimals.
    EXPECT_EQ(::Purchaser::GetProductAdditionPrice(id, 5), "¥30");
    EXPECT_EQ(::Purchaser::GetProductAdditionPrice(id, 1.5), "¥9");
    EXPECT_EQ(::Purchaser::GetProductAdditionPrice("big", 2), "¥2576") << "the separators go with the number";
}

TEST_F(Purchaser, DailyPacksOpenPastWarLevelTen) {
    root->WarData->curWarLevel = 10;
    EXPECT_FALSE(::Purchaser::ShouldShowDailyGift());
    root->WarData->curWarLevel = 11;
    EXPECT_TRUE(::Purchaser::ShouldShowDailyGift());
    root->WarData->curWarLevel = 1;
    // The setting overrides the level, which is back at 1 here.
    settings().unlockAll = true;
    EXPECT_TRUE(::Purchaser::ShouldShowDailyGift());
}

TEST_F(Purchaser, AClickWithoutAReadyStoreFailsAndAPaymentStartIsTold) {
    std::vector<std::string> failed;
    auto handle = Fennick::EventManager::Instance()->RegisterEvent(
        "NotifyBuyFailed", [&](const std::string& id) { failed.push_back(id); });
    ::Purchaser::OnPurchaseClick("tindels.diamond.1");
    // No frame runs in between, so the failure is sent during the click itself.
    EXPECT_EQ(failed, std::vector<std::string>{"tindels.diamond.1"});
    ::Purchaser::OnPayStart("tindels.diamond.2");
    EXPECT_EQ(SubsidyManager::Instance()->lastPayStart, "tindels.diamond.2");
    // The handler writes to a local vector by reference, so it must be gone before the test
    // returns.
    Fennick::EventManager::Instance()->RemoveEvent(handle);
}

}  // namespace
}  // namespace shoptest
