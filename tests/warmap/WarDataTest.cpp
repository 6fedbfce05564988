/*
 * Checks the saved war record on its own, without building a level: the harvest cool-down, the
 * time away, the clearing of a level, the diamond-carrot slots and the log of a state change. The
 * tests set fields on the record in memory, move the manual clock and call one method. Where
 * saving matters they read the record back with Reloaded, so a change that was made but never
 * stored would fail. The clock stands at 12:00 at the start, and expected stamps and seconds are
 * counted from there.
 */
#include "warmap/WarData.h"

#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "engine/base/Debug.h"

namespace war_data_test {

using warmaptest::WarMapTest;

// The fixture has the same name as the class under test, so inside it the record's type must be
// written as ::WarData.
class WarData : public WarMapTest {
protected:
    std::shared_ptr<::WarData> war() { return root->WarData; }
    static engine::DateTime At(int hour, int minute) { return engine::DateTime(2026, 3, 1, hour, minute, 0); }
};

TEST_F(WarData, TheHarvestCoolDownRunsOnlyWhileTheMapScreenIsHeld) {
    // The stamp is taken at 12:00 and the later clock times are measured from it. The argument of
    // GetHavestCarrotCoolTime is what comes back when no cool-down can be worked out.
    war()->SyncLastHavestCarrotTime();
    EXPECT_EQ(war()->GetHavestCarrotCoolTime(7), 7) << "no map screen yet";
    ASSERT_NE(UIMgr::Instance()->OpenUI<UI_War>(), nullptr);
    EXPECT_EQ(war()->GetHavestCarrotCoolTime(0), 1800) << "right after a harvest";
    NetTime::SetNowForTests(At(12, 10));
    // Ten minutes are 600 seconds, and 1800 - 600 leaves 1200.
    EXPECT_EQ(war()->GetHavestCarrotCoolTime(0), 1200);
    NetTime::SetNowForTests(At(13, 0));
    EXPECT_EQ(war()->GetHavestCarrotCoolTime(0), 0) << "an hour later";
    // The clock is now an hour before the stamp; plain subtraction would give 1800 + 3600, so the
    // result is held at 1800.
    NetTime::SetNowForTests(At(11, 0));
    EXPECT_EQ(war()->GetHavestCarrotCoolTime(0), 1800) << "a clock set back never exceeds the cool-down";
    // With no stamp the argument comes back even though the map screen is open.
    war()->lastHavestCarrotTime.clear();
    EXPECT_EQ(war()->GetHavestCarrotCoolTime(3), 3) << "never harvested";
}

TEST_F(WarData, TheFirstOfflineTimeIsFortyThousandAndStampsNow) {
    // Without an earlier stamp the answer is the fixed 40000. The call also saves the current
    // time, so the next one, at the same moment, gives 0.
    EXPECT_EQ(war()->GetOfflineTime(), 40000);
    EXPECT_EQ(Reloaded()->lastHavestTime, PlayerData::Stamp(At(12, 0)));
    EXPECT_EQ(war()->GetOfflineTime(), 0);
    NetTime::SetNowForTests(At(12, 5));
    EXPECT_EQ(war()->GetOfflineTime(), 300);
}

TEST_F(WarData, ClearingTheLevelKeepsTheCarrotsAndCounters) {
    // Each field gets a value that differs from its cleared state, since a field left at its
    // default would pass whether it was cleared or not.
    war()->curArea = "3-4";
    war()->areaOccupyDict["3-4"] = true;
    war()->areaShowDict["3-4"] = true;
    war()->enemyTransDict["2-2"] = "Ecoph1_1-1-grass-1";
    war()->foodTransList = {"1-1", "1-2", "1-3"};
    war()->foodDoubleTransList = {"2-3"};
    war()->miracleTransDict["2-4"] = 1001;
    war()->areaOutlineList = {"3-4-0"};
    war()->curBattleArea = "2-2";
    // 1-3 goes in before 1-1, against sorted order, so that a container that sorts its keys would
    // be noticed after the reload.
    war()->foodStateDict["1-3"] = true;
    war()->foodStateDict["1-1"] = false;
    war()->winCount = 4;
    war()->commonBucketAmount = 2;
    war()->ClearSaveData();
    std::shared_ptr<::WarData> back = Reloaded();
    // The marker's area goes back to the starting tile 1-2 and not to an empty key.
    EXPECT_EQ(back->curArea, "1-2");
    EXPECT_TRUE(back->areaOccupyDict.empty());
    EXPECT_TRUE(back->areaShowDict.empty());
    EXPECT_TRUE(back->enemyTransDict.empty());
    EXPECT_TRUE(back->foodTransList.empty());
    EXPECT_TRUE(back->foodDoubleTransList.empty());
    EXPECT_TRUE(back->miracleTransDict.empty());
    EXPECT_TRUE(back->areaOutlineList.empty());
    EXPECT_EQ(back->curBattleArea, "");
    ASSERT_EQ(back->foodStateDict.size(), 2u);
    EXPECT_EQ(back->foodStateDict.begin()->first, "1-3") << "insertion order survives the round trip";
    EXPECT_TRUE(back->foodStateDict.begin()->second);
    EXPECT_EQ(back->winCount, 4);
    EXPECT_EQ(back->commonBucketAmount, 2);
}

TEST_F(WarData, DiamondCarrotSlotsAreSeededThenAddedOneByOne) {
    // On an empty dictionary one call makes three slots, numbered from 0 with the first ripe, and
    // starts the growth of slot 1 now. The second call adds a single unripe slot.
    war()->AddDiamondCarrotCount();
    std::shared_ptr<::WarData> back = Reloaded();
    ASSERT_EQ(back->diamondCarrot_state.size(), 3u);
    std::vector<std::pair<std::string, bool>> slots(back->diamondCarrot_state.begin(),
                                                    back->diamondCarrot_state.end());
    EXPECT_EQ(slots, (std::vector<std::pair<std::string, bool>>{
                         {"DiamondCarrot_0", true}, {"DiamondCarrot_1", false}, {"DiamondCarrot_2", false}}));
    EXPECT_EQ(back->growingDiamondCarrotIndex, 1);
    EXPECT_EQ(back->lastHavestDiamondCarrotTime, PlayerData::Stamp(At(12, 0)));
    war()->AddDiamondCarrotCount();
    ASSERT_EQ(Reloaded()->diamondCarrot_state.size(), 4u);
    EXPECT_FALSE(Reloaded()->diamondCarrot_state["DiamondCarrot_3"]);
}

// The start-up seeding numbers its slots from 1; the next slot takes the first free number.
TEST_F(WarData, AfterSeedingFromOneANewSlotNeverCollides) {
    // With slots 1 to 3 the count, 3, is itself a number in use, so naming the new slot by the
    // count would overwrite slot 3. The size of 4 shows that it did not.
    for (int i = 1; i <= 3; ++i) war()->diamondCarrot_state["DiamondCarrot_" + std::to_string(i)] = i == 1;
    war()->AddDiamondCarrotCount();
    ASSERT_EQ(war()->diamondCarrot_state.size(), 4u);
    EXPECT_TRUE(war()->diamondCarrot_state.contains("DiamondCarrot_4"));
    EXPECT_EQ(war()->growingDiamondCarrotIndex, 0) << "no first-time seeding";
}

TEST_F(WarData, ChangingACarrotStateLogsWhoAsked) {
    // Earlier output is dropped so that the matches below can come only from this call.
    engine::Debug::ClearCapture();
    war()->changeFoodState("1-2", true, "UI_Food|UI_Food");
    EXPECT_TRUE(war()->foodStateDict["1-2"]);
    EXPECT_TRUE(engine::Debug::CaptureContains("changeFoodState foodTrans:"));
    EXPECT_TRUE(engine::Debug::CaptureContains("UI_Food|UI_Food"));
}

}  // namespace war_data_test
