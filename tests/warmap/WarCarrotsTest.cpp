// The coin-carrot rules on a level of three carrots written out of number order, on the manual
// clock: the states of a first build, the carry-over to the next level, the offline catch-up,
// the growth, award and rest times, the choice of the growing carrot and the harvest check.
#include <gtest/gtest.h>

#include "WarMapFixture.h"
#include "cards/CardManager.h"
#include "warmap/UI_Food.h"
#include "warmap/WarHelper.h"
#include "warmap/WarUtils.h"

namespace war_carrots_test {

using warmaptest::WarMapTest;

// The manual clock already stands at this noon when a test begins, which is why stamps equal to
// kStart are expected without a call to At.
const engine::DateTime kStart(2026, 3, 1, 12, 0, 0);

// Carrot numbers deliberately disagree with the tile order, so a test fails if code takes the
// order of the file for the order of the carrots.
class WarCarrots : public WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        // Seven is the count at which the carrots are open; the tests below use 6 for the locked
        // side.
        root->GuideData->unlockCount = 7;
        // Carrot 2 on 1-1, carrot 1 on 1-3, carrot 3 on 2-2.
        const std::vector<std::string> tiles = {"1,1,land,food2", "1,2,land",       "1,3,land,food1",
                                                "2,1,land",       "2,2,land,food3", "2,3,land"};
        // Both levels have the same tiles, so after a level change the expected states can be read
        // off by the same three positions.
        WriteLevel(1, Level(tiles));
        WriteLevel(2, Level(tiles));
    }
    // The effects added by Effects live in the CardManager singleton and would otherwise change
    // the growth times of the next test.
    void TearDown() override {
        CardManager::ResetForTests();
        WarMapTest::TearDown();
    }
    ::WarManager* map() { return ::WarManager::Instance(); }
    std::shared_ptr<WarData> war() { return root->WarData; }
    // Init is forced so that it builds again although the level file is unchanged. The tiles come
    // in batches over several frames, hence the pumping before finishInit is checked.
    void Build() {
        map()->Init(true);
        Frames(4);
        ASSERT_TRUE(map()->finishInit);
    }
    void At(double seconds) { NetTime::SetNowForTests(kStart.AddSeconds(seconds)); }
    // The states come in the order of foodTransList, which is by carrot number: here 1-3, then
    // 1-1, then 2-2.
    std::vector<bool> States() {
        std::vector<bool> s;
        for (const std::string& key : war()->foodTransList) s.push_back(war()->foodStateDict[key]);
        return s;
    }
    // The key must be a row-column key of a carrot on the built map, since the parsed position and
    // the found object are used unchecked.
    UI_Food* Carrot(const std::string& key) {
        auto rc = ::WarManager::GetFoodTransPos(key);
        return map()->GetCurAreaFood(rc->first, rc->second)->GetComponent<UI_Food>();
    }
    // Each inner list becomes one effect of the type. Effects are appended, so calling this twice
    // for a type adds to what is there.
    void Effects(int type, std::vector<std::vector<double>> coefficients) {
        auto& list = CardManager::Instance()->addition[std::to_string(type)];
        for (auto& coe : coefficients) {
            AdditionData effect;
            effect.type = static_cast<EffectType>(type);
            effect.coe = coe;
            list.push_back(effect);
        }
    }
};

TEST_F(WarCarrots, ANewPlayersFirstLevelHasCarrotOneRipeAndCarrotTwoCountingDown) {
    Build();
    EXPECT_EQ(war()->foodTransList, (std::vector<std::string>{"1-3", "1-1", "2-2"})) << "by carrot number";
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Carrot("1-3")->IsGrowup);
    EXPECT_TRUE(Carrot("1-1")->BeginCutdown);
    EXPECT_FALSE(Carrot("2-2")->BeginCutdown);
    // CurIndex is the carrot's number, counted from 1, while foodIndex below is the position in
    // foodTransList, counted from 0; carrot 2 is therefore at foodIndex 1.
    EXPECT_EQ(Carrot("1-1")->CurIndex, 2);
    // The device is in the server's zone, so its wall clock converts to 04:00 UTC.
    const char* zone = std::getenv("TZ");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // run.
    const std::string kept = zone ? zone : "";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    EXPECT_EQ(::WarManager::GetNextGrowupTimeS(), 1772337600 + 3600) << "04:00 UTC and the hour";
    // A zone that was not set is removed again, since an empty TZ is a different setting from a
    // missing one; tzset then applies whichever was restored.
    if (zone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // These checks read the saved record, so they also prove that the first build wrote its stamps
    // out.
    std::shared_ptr<WarData> saved = Reloaded();
    EXPECT_EQ(saved->foodGrowupBeginTime, PlayerData::Stamp(kStart));
    EXPECT_EQ(saved->lastHavestTime, PlayerData::Stamp(kStart));
    EXPECT_EQ(saved->foodIndex, 1);
    EXPECT_EQ(saved->havestStateInEpoch2.size(), 3u);
}

TEST_F(WarCarrots, TheGrowingCarrotRipensInItsWidgetAndTheNextOneStarts) {
    Build();
    // One second short of the 3600 second growth nothing may change; at exactly 3600 the carrot is
    // ripe.
    At(3599);
    Frames(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    At(3600);
    Frames(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(war()->foodIndex, 2);
    // The next carrot's growth counts from the moment the previous one ripened, and foodIndex 2 is
    // the last place, tile 2-2.
    EXPECT_EQ(war()->foodGrowupBeginTime, PlayerData::Stamp(kStart.AddSeconds(3600)));
    EXPECT_TRUE(Carrot("2-2")->BeginCutdown);
    EXPECT_EQ(Reloaded()->foodStateDict["1-1"], true);
}

TEST_F(WarCarrots, TheNextLevelTakesTheStatesByPositionAndAMissingOneStartsUnripe) {
    // The old keys are not tiles of the new level, so only their order can carry the states: a, b
    // and c go to 1-3, 1-1 and 2-2.
    war()->foodStateDict["a"] = true;
    war()->foodStateDict["b"] = false;
    war()->foodStateDict["c"] = true;
    war()->curWarLevel = 2;
    war()->foodGrowupBeginTime = PlayerData::Stamp(kStart);
    Build();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(war()->foodStateDict.size(), 3u) << "the old keys are gone";

    // An old table of one entry: the second and third positions had none.
    war()->ClearSaveData();
    war()->isCompletedInit = false;
    war()->foodTransList.clear();
    // ClearSaveData keeps the carrot states, so the dictionary is emptied by hand before the
    // single old entry goes in.
    war()->foodStateDict.clear();
    war()->foodStateDict["a"] = true;
    Build();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(WarCarrots, ALaterBuildCatchesUpOnTheTimeAwayOnceAfterABattle) {
    Build();
    // Each whole growth time of an hour ripens one more carrot in list order, and the remainder is
    // dropped: 2.5 hours give two, 0.9 hours none.
    struct Case {
        double away;
        std::vector<bool> states;
    } cases[] = {{3.5 * 3600, {true, true, true}},
                 {2.5 * 3600, {true, true, false}},
                 {1.2 * 3600, {true, false, false}},
                 {0.9 * 3600, {false, false, false}}};
    for (const Case& c : cases) {
        // The previous case left carrots ripe, so all are set back. The time away is then made by
        // moving the harvest stamp into the past, not by moving the clock.
        for (const std::string& key : war()->foodTransList) war()->foodStateDict[key] = false;
        war()->lastHavestTime = PlayerData::Stamp(kStart.AddSeconds(-c.away));
        Build();
        EXPECT_EQ(States(), c.states) << c.away;
        EXPECT_EQ(war()->lastHavestTime, PlayerData::Stamp(kStart.AddSeconds(-c.away))) << "unchanged";
    }
    for (const std::string& key : war()->foodTransList) war()->foodStateDict[key] = false;
    // Four hours would ripen all three, so unripe carrots after this build can come only from the
    // battle flag.
    war()->lastHavestTime = PlayerData::Stamp(kStart.AddSeconds(-4 * 3600));
    ::WarManager::exitFromBattle = true;
    Build();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false})) << "back from a battle";
    EXPECT_FALSE(::WarManager::exitFromBattle);
    // The build above lowered the flag and left the harvest stamp alone, so the same four hours
    // now count.
    Build();
    EXPECT_EQ(States(), (std::vector<bool>{true, true, true}));
}

TEST_F(WarCarrots, GrowthAwardAndRestTimes) {
    EXPECT_EQ(::WarManager::GetTotalGrowupTime(), 3600);
    EXPECT_EQ(::WarManager::GetFoodAwardTime(), 3600);
    EXPECT_EQ(::WarManager::GetFoodAwardTime_Prob(), 0);
    // Each effect is cut to whole minutes before the sum: 2 + 3 is 5 minutes, and 3600 - 300 is
    // 3300. Cutting the sum of 6.3 instead would give 3240.
    Effects(15, {{2.7}, {3.6}});
    // Thirty minutes add 1800 seconds to the award time of 3600; of the type 17 pair, the 10
    // becomes the 600 seconds.
    Effects(16, {{30}});
    Effects(17, {{0.2, 10}});
    EXPECT_EQ(::WarManager::GetTotalGrowupTime(), 3300) << "2 + 3 whole minutes";
    EXPECT_EQ(::WarManager::GetFoodAwardTime(), 5400);
    EXPECT_EQ(::WarManager::GetFoodAwardTime_Prob(), 600);

    // The rest stays between 0 and the full time: 600 - 100 is 500, 700 seconds gone give 0
    // instead of -100, and a start 50 seconds ahead gives 600, not 650.
    struct Case {
        double begun;  ///< seconds before now
        double rest;
    } cases[] = {{100, 500}, {700, 0}, {-50, 600}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            ::WarManager::GetFoodGrowupRestTime(600, PlayerData::Stamp(kStart.AddSeconds(-c.begun))), c.rest)
            << c.begun;
}

TEST_F(WarCarrots, TheNextGrowingCarrotSkipsRipeOnesAndATileChoosesDirectly) {
    Build();
    // The search starts after the current place and wraps round. From 1 with place 2 ripe it goes
    // on to 0; from 2 with place 0 ripe it reaches 1.
    struct Case {
        std::vector<bool> states;
        int from, to;
    } cases[] = {{{false, true, false}, 1, 2}, {{false, true, true}, 1, 0}, {{true, false, true}, 2, 1}};
    for (const Case& c : cases) {
        for (size_t k = 0; k < 3; ++k) war()->foodStateDict[war()->foodTransList[k]] = c.states[k];
        war()->foodIndex = c.from;
        map()->GetNextFoodIndex();
        EXPECT_EQ(war()->foodIndex, c.to) << c.from;
    }
    ::WarManager::GetNextFoodIndex("2-2");
    // The last case left the index at 1, so the move to 2 is due to the key alone.
    EXPECT_EQ(war()->foodIndex, 2);
    ::WarManager::GetNextFoodIndex("9-9");
    EXPECT_EQ(war()->foodIndex, 2) << "a key not in the list";
}

TEST_F(WarCarrots, AllRipeReadsTheFirstThreeEntriesAndTheHarvestNeedsTheUnlock) {
    // No map is built in this test, so both dictionaries start empty, and an empty one counts as
    // all ripe.
    EXPECT_TRUE(::WarManager::FoodAllGrowup()) << "empty";
    EXPECT_TRUE(WarHelper::IsAllCarrotGrowUp_Diamond()) << "no slots";
    war()->diamondCarrot_state["DiamondCarrot_1"] = false;
    EXPECT_FALSE(WarHelper::IsAllCarrotGrowUp_Diamond());
    war()->foodStateDict["a"] = true;
    war()->foodStateDict["b"] = true;
    war()->foodStateDict["c"] = true;
    // The fourth entry is unripe and does not matter, whereas b, changed next, lies within the
    // first three.
    war()->foodStateDict["d"] = false;
    EXPECT_TRUE(::WarManager::FoodAllGrowup());
    war()->foodStateDict["b"] = false;
    EXPECT_FALSE(::WarManager::FoodAllGrowup());
    // One carrot is unripe at this point, so the harvest check depends on the unlock and not on
    // ripeness.
    EXPECT_TRUE(WarUtils::CanHarvest());
    root->GuideData->unlockCount = 6;
    EXPECT_FALSE(WarUtils::CanHarvest()) << "locked";
    EXPECT_EQ(::WarManager::GetNextGrowupTimeS(), 0);
    // The setting opens the harvest although the guide count is still 6. It sits in the shared
    // configuration and is put back at the end.
    ConfigManager::GetConfig()->unlockAll = true;
    EXPECT_TRUE(WarUtils::CanHarvest());
    ConfigManager::GetConfig()->unlockAll = false;
}

TEST_F(WarCarrots, TheMapCarrotsShowOnlyOnceTheGuideUnlockedThem) {
    root->GuideData->unlockCount = 6;
    // Unlike the harvest check, the carrots on the map ignore this setting and stay hidden until
    // the count reaches 7.
    ConfigManager::GetConfig()->unlockAll = true;
    Build();
    Frames(1);
    for (auto& food : map()->foodList) EXPECT_FALSE(food->activeSelf());
    root->GuideData->unlockCount = 7;
    // One frame is enough for the carrots to appear, with no rebuild of the map.
    Frames(1);
    for (auto& food : map()->foodList) EXPECT_TRUE(food->activeSelf());
    ConfigManager::GetConfig()->unlockAll = false;
}

}  // namespace war_carrots_test
