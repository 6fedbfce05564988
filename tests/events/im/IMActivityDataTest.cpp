// The IM record: its first-start content in key order, the purchase gifts, the daily reset, the
// copy-back of the live values, and what it keeps of records it only partly knows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/im/IMTestSupport.h"
#include "shop/ShoppingConfig.h"
#include "support/ShopRecord.h"

namespace im_data_test {

using nlohmann::ordered_json;

// Returns the member names in the order the object holds them. ordered_json keeps insertion order,
// where the default json type sorts by name, so comparing this vector checks the order in which
// the record writes its fields as well as which fields are present.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The fixture has the same name as the record class, so inside this namespace the plain name means
// the fixture. A test that needs the record itself has to write ::IMActivityData, as the
// older-record test does.
class IMActivityData : public imtest::IMTest {
protected:
    // The two doubling products in the catalogue, as the IM store sells them.
    void SellDoublers() {
        ShoppingConfig* catalogue = testsupport::ShopCatalogue();
        // A fatal assertion returns from this helper only; the test that called it carries on. The
        // helper must also return void for ASSERT_ to compile.
        ASSERT_NE(catalogue, nullptr);
        ProductConfig potion;
        potion.name = "双倍经验药水";
        potion.iOSId = "tindels.im.double_exp";
        ProductConfig wheel;
        wheel.name = "双倍转盘奖励";
        wheel.iOSId = "tindels.im.double_turntable";
        catalogue->ProductConfigs.push_back(potion);
        catalogue->ProductConfigs.push_back(wheel);
    }
};

TEST_F(IMActivityData, AFirstStartHoldsItemOneEveryCardAndTheStartPowerInTheRecordsKeyOrder) {
    auto record = LoadRecord();
    ASSERT_TRUE(record->isFirstLoad());
    const ordered_json stored = Stored(*record);
    // A whole-vector comparison: a field that is added, dropped or moved in the record fails here,
    // so a change to the stored layout has to be made in this list too.
    EXPECT_EQ(Keys(stored), (std::vector<std::string>{"GetFileName",
                                                      "isFirstLoad",
                                                      "objectDataDict",
                                                      "objectLevelUpCount",
                                                      "historyOutput",
                                                      "totalOutput",
                                                      "tindelCardList",
                                                      "tindelCardTempList",
                                                      "finishMissionIdList",
                                                      "curMissionIdList",
                                                      "missionProgress",
                                                      "newMissionProgress",
                                                      "keyCount",
                                                      "expPoint",
                                                      "ticketCount",
                                                      "upgradeMode",
                                                      "turntableCount",
                                                      "findCardCount",
                                                      "useExpPoint",
                                                      "lastTime",
                                                      "bpRewardList",
                                                      "bpGoldRewardList",
                                                      "isGoldBP",
                                                      "unlockBPLevel",
                                                      "hasUnlockLevel",
                                                      "rewardClaimState",
                                                      "AdGiftDict",
                                                      "pGiftList",
                                                      "giftDailyBuyCountDict"}));
    EXPECT_EQ(stored["GetFileName"], "IMActivityData.json");
    EXPECT_EQ(stored["objectDataDict"], ordered_json::parse(R"({"1": {"level": 1, "output": "", "cost": "",
              "levelUpAddition": "1", "stage": 1, "lastLevel": 0}})"));
    EXPECT_EQ(stored["tindelCardList"], ordered_json::parse(R"([
              {"tindelId": "3", "level": 1, "cardCount": 1}, {"tindelId": "8", "level": 1, "cardCount": 1},
              {"tindelId": "15", "level": 1, "cardCount": 1}, {"tindelId": "22", "level": 1, "cardCount": 1},
              {"tindelId": "29", "level": 1, "cardCount": 1}])"));
    // The tick count of DateTime::MaxValue, as the reload below confirms. It is kept as text: a
    // number of 19 digits is beyond the integers a double holds exactly, so a reader that uses
    // doubles would round it.
    EXPECT_EQ(stored["lastTime"], "3155378975999999999");
    EXPECT_EQ(stored["historyOutput"], "");
    EXPECT_EQ(stored["keyCount"], 0);
    EXPECT_EQ(stored["ticketCount"], 0);
    EXPECT_EQ(stored["upgradeMode"], 3);
    // The two time defaults are opposites: a new ad gift starts at the smallest time, while the
    // record's own lastTime starts at the largest.
    EXPECT_EQ(AdGiftData{}.watchTime, engine::DateTime::MinValue);

    // The manager's start adds the start power and experience, and they are stored.
    IMActivityManager::Instance()->Start(true);
    auto back = Reloaded();
    // Start turned the empty power texts into "10" and item 1's empty output into "1", yet its
    // level is still 1 and lastTime is still the maximum, so the start neither levels the item nor
    // stamps the time.
    EXPECT_EQ(back->historyOutput, "10");
    EXPECT_EQ(back->totalOutput, "10");
    EXPECT_EQ(back->expPoint, 5);
    EXPECT_EQ(back->objectDataDict.at("1").level, 1);
    EXPECT_EQ(back->objectDataDict.at("1").output, "1");
    EXPECT_EQ(back->lastTime, engine::DateTime::MaxValue);
}

TEST_F(IMActivityData, APurchaseGiftIsRecordedOnceAndDirtiesTheRecordOnlyTheFirstTime) {
    auto record = LoadRecord();
    // Clears whatever the loading left behind, so the flag read below can come only from
    // AddPurchaserGift. The second reset does the same for the repeated purchase, since the first
    // one leaves the flag set.
    record->ResetDirty();
    record->AddPurchaserGift("tindels.im.double_exp");
    EXPECT_TRUE(record->IsDitty());
    record->ResetDirty();
    record->AddPurchaserGift("tindels.im.double_exp");
    EXPECT_FALSE(record->IsDitty());
    EXPECT_EQ(record->pGiftList, std::vector<std::string>{"tindels.im.double_exp"});
}

TEST_F(IMActivityData, TheDailyResetEmptiesTheDayCountsKeepsTheBoughtGiftsAndIsStored) {
    SellDoublers();
    auto record = LoadRecord();
    IMActivityManager::Instance()->Start(true);
    // Each of the two day tables gets an entry first, because a reset of tables that were already
    // empty would prove nothing. The index operator creates the missing entries.
    record->AdGiftDict["1"].watchCount = 3;
    record->AdGiftDict["1"].watchTime = gametest::kNow;
    record->giftDailyBuyCountDict["tindels.im.daily"] = 2;
    record->AddPurchaserGift("tindels.im.double_exp");
    record->AddPurchaserGift("tindels.im.double_turntable");
    ASSERT_TRUE(record->potionDouble());
    ASSERT_TRUE(record->turntableDouble());

    record->ResetDaily();

    // The same checks run on the record in memory and on a freshly loaded one. The test itself
    // saves nothing after the reset, so the second pass holds only if ResetDaily stores its
    // result. The total "10" comes from Start and shows that the reset leaves the power alone.
    for (const auto& r : {record, Reloaded()}) {
        EXPECT_TRUE(r->AdGiftDict.empty());
        EXPECT_TRUE(r->giftDailyBuyCountDict.empty());
        EXPECT_EQ(r->pGiftList,
                  (std::vector<std::string>{"tindels.im.double_exp", "tindels.im.double_turntable"}));
        EXPECT_TRUE(r->potionDouble());
        EXPECT_TRUE(r->turntableDouble());
        EXPECT_EQ(r->totalOutput, "10");
    }
}

TEST_F(IMActivityData, WithoutTheProductsInTheCatalogueNeitherDoublingHolds) {
    auto record = LoadRecord();
    // These are the two ids that make both doublings true in the reset test, where SellDoublers
    // ran. Owning the gift is therefore not enough: the catalogue must also hold the product that
    // the id belongs to.
    record->pGiftList = {"tindels.im.double_exp", "tindels.im.double_turntable"};
    EXPECT_FALSE(record->potionDouble());
    EXPECT_FALSE(record->turntableDouble());
}

TEST_F(IMActivityData, AnEmptyLiveMissionTableEmptiesTheStoredProgress) {
    auto record = LoadRecord();
    IMActivityManager* im = IMActivityManager::Instance();
    im->Start(true);
    // The live table holds numbers and the record holds text, so SaveData turns BigNumber(7) into
    // "7" under the same mission id.
    im->missionProgressDict["3"] = BigNumber(7);
    im->SaveData();
    EXPECT_EQ(record->newMissionProgress, (std::map<std::string, std::string>{{"3", "7"}}));
    // An empty table is a valid state to save. If SaveData merged entries into the record, or
    // skipped an empty table, the old {"3": "7"} would survive the reload.
    im->missionProgressDict.clear();
    im->SaveData();
    EXPECT_TRUE(Reloaded()->newMissionProgress.empty());
}

TEST_F(IMActivityData, ALiveValueOfAnItemTheRecordLacksIsNotStoredAndLogsItsMessage) {
    auto record = LoadRecord();
    IMActivityManager* im = IMActivityManager::Instance();
    im->Start(true);
    // A first start owns only item 1, so "4" exists in the live tables alone. SaveData has to look
    // the item up without creating it, or saving would add an entry for an item that was not
    // unlocked.
    im->ItemOutputDict["4"] = BigNumber(3);
    im->ItemCostDict["4"] = BigNumber(3);
    im->SaveData();
    // count does not insert. Reading through objectDataDict["4"] here would itself create the
    // entry that this line checks is absent.
    EXPECT_FALSE(record->objectDataDict.count("4"));
    EXPECT_TRUE(engine::Debug::CaptureContains("SaveDataError_ItemOutputDict", engine::LogType::Error));
    EXPECT_TRUE(engine::Debug::CaptureContains("SaveDataError_ItemCostDict", engine::LogType::Error));
}

// Records stored before the items, cards, last tick and ad gifts were declared kept them as
// members of their own; they read into the fields now, and members still unknown survive.
TEST_F(IMActivityData, AnOlderRecordReadsItsKeptMembersAndARoundTripKeepsUnknownOnes) {
    // Members the record does not declare sit at two depths: "shine" inside item 1 and
    // "futureField" at the top. Item 2 has empty output and cost, and several declared fields,
    // such as tindelCardTempList, are absent; the text must still read successfully.
    const std::string older = R"({"GetFileName": "IMActivityData.json", "isFirstLoad": false,
        "historyOutput": "5e3", "totalOutput": "1200", "keyCount": 2, "expPoint": 40, "upgradeMode": 1,
        "objectDataDict": {"1": {"level": 12, "output": "3.5", "cost": "9", "levelUpAddition": "1", "stage": 1,
                                 "lastLevel": 12, "shine": 4},
                           "2": {"level": 1, "output": "", "cost": "", "levelUpAddition": "1", "stage": 1,
                                 "lastLevel": 0}},
        "objectLevelUpCount": {"1": 1},
        "tindelCardList": [{"tindelId": "8", "level": 2, "cardCount": 3}],
        "lastTime": "638450632890000000",
        "AdGiftDict": {"2": {"watchCount": 1, "watchTime": "638450632890000000"}},
        "futureField": {"a": [1, 2]}})";
    ::IMActivityData record;
    ASSERT_TRUE(record.FromJsonText(older));
    EXPECT_EQ(record.objectDataDict.at("1").level, 12);
    EXPECT_EQ(record.objectDataDict.at("2").level, 1);
    ASSERT_EQ(record.tindelCardList.size(), 1u);
    EXPECT_EQ(record.tindelCardList[0].cardCount, 3);
    EXPECT_EQ(record.lastTime.Ticks(), 638450632890000000);
    EXPECT_EQ(record.AdGiftDict.at("2").watchCount, 1);
    EXPECT_EQ(record.upgradeMode, 1);

    const ordered_json stored = Stored(record);
    EXPECT_EQ(stored["futureField"], ordered_json::parse(R"({"a": [1, 2]})"));
    EXPECT_EQ(stored["objectDataDict"]["1"]["shine"], 4);
    // Unknown members are written after the declared ones, so keeping them does not disturb the
    // key order that the first test fixes.
    EXPECT_EQ(Keys(stored).back(), "futureField");

    // Read by the manager: an entry without output or cost starts from its cap row, and the
    // stored multiplier "1" is one.
    auto held = std::make_shared<::IMActivityData>(record);
    // The record is put in place before Start, because Start fills the live dictionaries checked
    // below from the record it finds in root.
    root->IMActivityData = held;
    IMActivityManager* im = IMActivityManager::Instance();
    im->Start(true);
    EXPECT_EQ(im->ItemLevelUpAdditionDict.at("1"), BigNumber::One());
    EXPECT_EQ(im->ItemOutputDict.at("2"), BigNumber(150));
    // A record that already has a history gets no starting gifts: 1200 does not become 1210 and 40
    // does not become 45, although the same Start call gives a first-start record 10 power and 5
    // experience.
    EXPECT_EQ(im->TotalPower, BigNumber(1200));
    EXPECT_EQ(held->expPoint, 40);
}

}  // namespace im_data_test
