// The pack record: its fields in order, offer timers, the new-player delay, the daily reset and
// the subsidised purchases, reloaded from the store where a step saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ShopFixture.h"
#include "core/SaveDataMgr.h"

namespace shoptest {
namespace {

// Exercises the purchase record directly, without orders or handlers. The first test sends it
// through SaveDataMgr and the stored text; the rest change the fixture's live record and read it
// back. Time-dependent answers are measured against the fixture's clock, which At moves by
// seconds, so a test can start a timer at one moment and read it at another.
class PurchaseData : public ShopTest {};

TEST_F(PurchaseData, TheFieldsAreWrittenInTheirOrderAndSurviveTheStore) {
    auto held = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
    held->weeklyRefreshTime = gametest::kNow.AddSeconds(100);
    held->playOnlyOnce = {"a"};
    SaveDataMgr::Instance()->SavePlayerData(*held);
    // The write has to happen before the manager is reset further down; the record is then loaded
    // from the store and not from the held object.
    SaveDataMgr::Instance()->WriteDirtyNow();
    std::string text;
    ASSERT_TRUE(held->ToJsonText(text));
    std::vector<std::string> keys;
    // ordered_json keeps the keys in document order. The plain json type sorts them, which would
    // hide a field written out of place.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : doc.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "GetFileName", "isFirstLoad", "playOnlyOnce", "smallCardDiamond", "revGiftShowCount",
                        "unlockNewGift", "showNewPlayerGiftResetTime", "giftDisplayTime", "buyCount",
                        "freeGiftState", "showDailyRed", "showWeeklyRed", "showChainRed", "weeklyRefreshTime",
                        "buyLinkGiftCount", "buyValhallaCount", "buyChainGiftCount", "buyJackCount",
                        "subsidyBuyIdList"}));
    SaveDataMgr::ResetForTests();
    auto reloaded = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->weeklyRefreshTime, gametest::kNow.AddSeconds(100));
    EXPECT_EQ(reloaded->playOnlyOnce, std::vector<std::string>{"a"});
    // Defaults are read from an untouched object, since the reloaded one carries the values set
    // above.
    const ::PurchaseData fresh;
    EXPECT_EQ(fresh.revGiftShowCount, 3);
    EXPECT_EQ(fresh.showNewPlayerGiftResetTime, "0");
    EXPECT_EQ(fresh.weeklyRefreshTime, engine::DateTime::MinValue);
}

TEST_F(PurchaseData, TheOfferTimeLeftCountsDownFromItsStart) {
    const std::string starter = product(ShopProduct::超值新手礼包).name;  // 3600 s on offer
    EXPECT_EQ(purchases().getGiftResetDisplayTime(starter), -1) << "never started";
    struct Case {
        double startedAgo;
        float left;
    };
    // With 3600 s on offer, a start 3700 s ago gives -100, held at 0, and one 100 s ago gives
    // 3500. A start 50 s in the future would give 3650 and is capped at 3600.
    for (const Case& c : {Case{3700, 0}, Case{100, 3500}, Case{-50, 3600}, Case{0, 3600}}) {
        // The offer is started on a shifted clock, then the clock goes back to 0 for the reading.
        // Each pass overwrites the start left by the one before.
        At(-c.startedAgo);
        purchases().SyncGiftDisplayTime(starter);
        At(0);
        EXPECT_EQ(purchases().getGiftResetDisplayTime(starter), c.left) << c.startedAgo;
    }
    EXPECT_TRUE(root->showGiftRedPoint);
    EXPECT_TRUE(purchases().IsDitty());
    purchases().SyncGiftDisplayTime("每周挑战礼包");  // no countdown
    EXPECT_EQ(purchases().getGiftResetDisplayTime("每周挑战礼包"), -1);
    // Gives the unknown name a valid start time, so the -1 can only come from the missing
    // catalogue row.
    purchases().giftDisplayTime["no such pack"] = purchases().giftDisplayTime[starter];
    EXPECT_EQ(purchases().getGiftResetDisplayTime("no such pack"), -1);
    EXPECT_EQ(Logged("no catalogue row named no such pack"), 1);
}

TEST_F(PurchaseData, TheNewPlayerPopUpWaitsMoreThan600Seconds) {
    EXPECT_TRUE(purchases().ShouldShowNewPlayerGiftTime());
    purchases().SyncNewPlayerGiftShowDelay();
    EXPECT_FALSE(purchases().ShouldShowNewPlayerGiftTime());
    // The limit is strict: at exactly 600 seconds the pop-up still waits, and at 601 it may show.
    At(600);
    EXPECT_FALSE(purchases().ShouldShowNewPlayerGiftTime());
    At(601);
    EXPECT_TRUE(purchases().ShouldShowNewPlayerGiftTime());
    purchases().showNewPlayerGiftResetTime = "";
    EXPECT_TRUE(purchases().ShouldShowNewPlayerGiftTime());
}

TEST_F(PurchaseData, TheDailyResetFreesOnlyTheDailyFreePack) {
    const std::string free = product(ShopProduct::每日免费礼包).iOSId;
    purchases().playOnlyOnce = {"other", free};
    purchases().smallCardDiamond = true;
    purchases().freeGiftState = true;
    purchases().showDailyRed = false;
    // Level 11 has the daily packs open, so the false on the next line comes from the free pack
    // being used up and not from the level. Level 10 below is the closed side of that limit.
    root->WarData->curWarLevel = 11;
    EXPECT_FALSE(purchases().DailyFreeGiftState());
    purchases().ResetData();
    EXPECT_EQ(purchases().playOnlyOnce, std::vector<std::string>{"other"});
    EXPECT_FALSE(purchases().smallCardDiamond);
    EXPECT_FALSE(purchases().freeGiftState);
    EXPECT_TRUE(purchases().showDailyRed);
    EXPECT_TRUE(purchases().DailyFreeGiftState());
    root->WarData->curWarLevel = 10;
    EXPECT_FALSE(purchases().DailyFreeGiftState()) << "the daily packs are closed";
}

TEST_F(PurchaseData, MarksAndSubsidisedPurchases) {
    purchases().AddUnlockGift("a");
    purchases().AddUnlockGift("a");
    purchases().AddUnlockGift("b");
    // Though added twice, "a" is gone after one confirmation. Confirming "c", which was never
    // added, changes nothing.
    purchases().ConfirmUnlockGift("a");
    purchases().ConfirmUnlockGift("c");
    EXPECT_EQ(purchases().unlockNewGift, std::vector<std::string>{"b"});
    purchases().AddSubsidyBuy("x");
    // The repeated id is logged but still appended, so the list may hold duplicates.
    purchases().AddSubsidyBuy("x");
    EXPECT_EQ(purchases().subsidyBuyIdList, (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(Logged("AddSubsidyBuy Contains id:x"), 1);
    EXPECT_TRUE(purchases().HasSubsidyBuy("x"));
    EXPECT_FALSE(purchases().HasSubsidyBuy("y"));
    EXPECT_TRUE(purchases().IsDitty());
}

}  // namespace
}  // namespace shoptest
