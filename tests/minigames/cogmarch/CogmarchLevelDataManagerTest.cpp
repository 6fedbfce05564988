// One run's numbers: meat, wave hardness, the shop offer sequence and the gear experience.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CogmarchFixture.h"
#include "core/EventManager.h"
#include "engine/base/Random.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"

namespace cogmarch_level_data_manager_test {

namespace cm = MiniGame::Cogmarch;
using cm::CogmarchEvent;
using Json = nlohmann::ordered_json;

// The fixture has the same name as the class it tests, so the real manager is reached through
// level() and the cm alias. A test's steps build on each other: meat, experience and the shop
// position left by one call are the starting point of the next.
class CogmarchLevelDataManager : public cogmarchtest::CogmarchTest {
protected:
    cm::CogmarchLevelDataManager* level() { return cm::CogmarchLevelDataManager::Instance(); }
    // The load chain with these levels, a meat default of 4, a default shop offer and, when
    // given, the experience rows.
    void LoadLevels(const std::string& levels, const std::string& expRows = "") {
        // The table files have to be written before Load() reads them. ASSERT_TRUE leaves only
        // this helper when it fails, not the test that called it.
        WriteChain();
        WriteTable("LevelCfg.json", levels);
        WriteTable("GearParameterCfg.json",
                   R"({"4":{"id":4,"enumKey":"DefaultMeatNum","enumValue":4,"value":4},)"
                   R"("5":{"id":5,"enumKey":"DefaultShopGear","enumValue":5,"value":"1,6,7"}})");
        ASSERT_TRUE(Load());
        // The experience rows take another way in: they are merged straight into the data manager
        // after the load, under GearLevelCfg. With an empty string nothing is merged.
        if (!expRows.empty())
            cm::CogmarchDataManager::Instance()->MergeConfig({{"GearLevelCfg", Json::parse(expRows)}});
    }
    // Holds the value carried by each UpdateGearMuscle event, in order of arrival, once
    // WatchMeat() has registered the handler. The value is the new total, not the change.
    std::vector<int> meatEvents;
    void WatchMeat() {
        Fennick::EventManager::Instance()->RegisterEvent(CogmarchEvent::UpdateGearMuscle,
                                                         [this](int meat) { meatEvents.push_back(meat); });
    }
};

// Asking 10 of 9 returns -1, keeps the 9 and sends no event. Adding 1 with false is silent but
// counts, so the second request for 10 meets exactly 10, returns 0 and reports a total of 0.
// Adding 6 with true reports 6.
TEST_F(CogmarchLevelDataManager, MeatIsSpentOnlyWhenThereIsEnough) {
    WatchMeat();
    level()->muscle = 9;
    EXPECT_EQ(level()->SubGearMuscle(10), -1);
    EXPECT_EQ(level()->GetGearMuscle(), 9);
    EXPECT_TRUE(meatEvents.empty());
    level()->AddGearMuscle(1, false);
    EXPECT_TRUE(meatEvents.empty());
    EXPECT_EQ(level()->SubGearMuscle(10), 0);
    EXPECT_EQ(meatEvents, std::vector<int>{0});
    level()->AddGearMuscle(6, true);
    EXPECT_EQ(meatEvents, (std::vector<int>{0, 6}));
}

// Init() adds the default of 4 to what is held: 3 + 4 = 7. EndClear() drops the rest, so the next
// Init() ends at 4.
TEST_F(CogmarchLevelDataManager, ARunStartsWithTheDefaultMeatOnTopOfWhatWasLeft) {
    LoadLevels(R"([{"id":1,"name":"山谷","CoinUp":3}])");
    level()->muscle = 3;
    level()->Init();
    EXPECT_EQ(level()->GetGearMuscle(), 7) << "the meat left over stays";
    level()->EndClear();
    level()->Init();
    EXPECT_EQ(level()->GetGearMuscle(), 4);

    // Until a level is loaded, the name is a fixed text and the coin factor is 1. LoadData(1) then
    // brings in the row's own name and its CoinUp of 3.
    EXPECT_EQ(level()->GetLevelName(), "战役");
    EXPECT_EQ(level()->GetCoinUp(), 1);
    level()->LoadData(1);
    EXPECT_EQ(level()->GetLevelName(), "山谷");
    EXPECT_EQ(level()->GetCoinUp(), 3);

    // A FirstMeat above 0 becomes the total, here 12, while 0 leaves the total alone. After
    // SetData() the default name is back in place of the loaded row's name.
    cm::CopyLevelConfig copy;
    copy.FirstMeat = 12;
    level()->SetData(copy);
    EXPECT_EQ(level()->GetGearMuscle(), 12);
    copy.FirstMeat = 0;
    level()->SetData(copy);
    EXPECT_EQ(level()->GetGearMuscle(), 12);
    EXPECT_EQ(level()->GetLevelName(), "战役");
}

// The markup [1.0, 2.0] is the range from first to last wave. With 5 waves the step is (2 - 1) /
// (5 - 1) = 0.25, and wave 3 gets 1 + 2 * 0.25 = 1.5. Wave 0 stays at the start value and does not
// drop to 0.75.
TEST_F(CogmarchLevelDataManager, HardnessRisesInAStraightLine) {
    LoadLevels(R"([{"id":1,"AttributeMarkup":[[1.0,2.0]]},{"id":2}])");
    level()->LoadData(1);
    level()->SetMaxWaveNum(5);
    const float want[] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
    for (int wave = 1; wave <= 5; ++wave) EXPECT_FLOAT_EQ(level()->GetHardness(wave), want[wave - 1]) << wave;
    EXPECT_FLOAT_EQ(level()->GetHardness(0), 1.0f);

    // With a single wave the divisor, wave count minus 1, would be 0, so the step has to be set to
    // 0 and the start to 1.
    level()->SetMaxWaveNum(1);
    EXPECT_EQ(level()->waveHardStep, 0);
    EXPECT_EQ(level()->waveHardStart, 1);
    level()->LoadData(2);
    level()->SetMaxWaveNum(5);
    EXPECT_FLOAT_EQ(level()->GetHardness(4), 1.0f) << "no markup";
    EXPECT_EQ(level()->GetHard(3), 1);

    // The wave counter starts at 0, and neither LoadData() nor SetMaxWaveNum() above has moved it,
    // so two calls give 2.
    level()->AddWave();
    level()->AddWave();
    EXPECT_EQ(level()->GetCurrentWave(), 2);
}

// Each call to GetShopRandomGears() uses up one row of ShopGears. An entry of -1 is filled with
// the troop gear of a useful soldier kind: gear 6 for kind 1, gear 8 for kind 3. Other ids pass
// through as they are.
TEST_F(CogmarchLevelDataManager, ShopOffersFollowTheLevelListThenDrawAtRandom) {
    LoadLevels(R"([{"id":1,"ShopGears":[[1,2],[-1,3,-1]]},{"id":2}])");
    level()->LoadData(1);
    // The fixed seed makes the draws below the same on every run, which the check that all four
    // ids turn up relies on.
    engine::Random::InitState(7);
    EXPECT_EQ(level()->GetShopRandomGears(), (std::vector<int>{1, 2}));
    EXPECT_EQ(level()->GetShopRandomGears(), (std::vector<int>{6, 3, 6})) << "no useful kind: kind 1";
    const std::set<int> drawn{1, 6, 7, 8};
    std::set<int> seen;
    // Rounds 1 and 2 were the two listed offers, so drawing starts at 3. The 37 rounds of three
    // gears give 111 draws to cover four ids.
    for (int round = 3; round < 40; ++round) {
        std::vector<int> offer = level()->GetShopRandomGears();
        ASSERT_EQ(offer.size(), 3u);
        for (int id : offer) {
            EXPECT_TRUE(drawn.contains(id)) << id;
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen, drawn) << "every band is drawn";

    // A useful kind fills the −1 entries with troop gears.
    auto* soldiers = cm::CogmarchSoldierManager::Instance();
    for (int kind = 1; kind <= 3; ++kind)
        soldiers->soldiers.push_back(std::make_shared<cm::CogmarchSoldierData>(kind, 1, 1));
    // Index 2 holds kind 3. As the only useful kind it leaves the random choice one outcome, so
    // the offer can be checked exactly.
    soldiers->soldiers[2]->isUseful = true;
    // Loading the level again starts its offer list from the first row. The next call is there to
    // use up [1,2], so that the one after it reaches the row with the -1 entries.
    level()->LoadData(1);
    level()->GetShopRandomGears();
    EXPECT_EQ(level()->GetShopRandomGears(), (std::vector<int>{8, 3, 8}));

    // A level without offers opens with the default one.
    level()->LoadData(2);
    EXPECT_EQ(level()->GetShopRandomGears(), (std::vector<int>{1, 6, 7}));
}

// The third number of a PayGearPos entry is the experience level at which it is offered: [1,4,1]
// shows at level 1 and [2,5,2] at level 2. The entry [3,6] has no third number and shows at
// neither.
TEST_F(CogmarchLevelDataManager, ExperienceLevelsUpUntilThereIsNoRow) {
    LoadLevels(R"([{"id":1,"PayGearPos":[[1,4,1],[2,5,2],[3,6]]}])",
               R"([{"Level":1,"REXP":10,"AutoEXP":2,"PayMeat":7},{"Level":2,"PayMeat":9}])");
    int expEvents = 0;
    // The handle is kept because this handler has to be removed before the upgrades, which are
    // watched by a second handler that takes the event's int.
    auto handle =
        Fennick::EventManager::Instance()->RegisterEvent(CogmarchEvent::UpdateExp, [&] { ++expEvents; });
    level()->Init();
    level()->LoadData(1);
    EXPECT_EQ(level()->GetExpLevel(), 1);
    EXPECT_EQ(level()->GetBuyMuscleValue(), 7);
    EXPECT_EQ(level()->GetPayGears(), (std::vector<std::vector<int>>{{1, 4, 1}}));
    level()->AddGearExp(5);
    EXPECT_FLOAT_EQ(level()->GetExpRate(), 0.5f);
    EXPECT_FALSE(level()->IsCanUpgrade());
    // 5 + 15 = 20 against a need of 10 would be a rate of 2, but it is held at 1. Reaching the
    // need does not raise the level by itself: that waits for UpgradeExp().
    level()->AddGearExp(15);
    EXPECT_EQ(expEvents, 2);
    EXPECT_FLOAT_EQ(level()->GetExpRate(), 1.0f);
    EXPECT_TRUE(level()->IsCanUpgrade());

    Fennick::EventManager::Instance()->RemoveEvent(handle);
    std::vector<int> upgrades;
    Fennick::EventManager::Instance()->RegisterEvent(CogmarchEvent::UpdateExp,
                                                     [&](int v) { upgrades.push_back(v); });
    // The upgrade sets the experience to 0, so the 10 above the need are not carried over. Row 2
    // has no REXP and no AutoEXP, hence the unfillable need and the automatic gain of 0.
    level()->UpgradeExp();
    EXPECT_EQ(level()->GetExpLevel(), 2);
    EXPECT_EQ(level()->gearExpCfg->REXP, cm::CogmarchLevelDataManager::kUnfillableExp)
        << "the last row never fills";
    EXPECT_EQ(level()->GetCurExp(), 0);
    EXPECT_EQ(level()->autoAddExpValue, 0);
    EXPECT_EQ(level()->GetPayGears(), (std::vector<std::vector<int>>{{2, 5, 2}}));
    // A value other than 0 is needed here to tell experience that is kept from experience that is
    // reset.
    level()->gearExp = 3;

    // Without a row for level 3 the configuration becomes empty, the level reads 0 and the price
    // falls back to 5. The next upgrade counts on from 0 and so lands on row 1 again.
    level()->UpgradeExp();
    EXPECT_FALSE(level()->gearExpCfg) << "no third row";
    EXPECT_EQ(level()->GetExpLevel(), 0);
    EXPECT_EQ(level()->GetCurExp(), 3) << "kept";
    EXPECT_FLOAT_EQ(level()->GetExpRate(), 1.0f) << "3 over 1, clamped";
    EXPECT_EQ(level()->GetBuyMuscleValue(), 5);
    level()->UpgradeExp();
    EXPECT_EQ(level()->GetExpLevel(), 1);
    EXPECT_EQ(upgrades, (std::vector<int>{0, 0, 0}));
}

// The automatic gain is paid once a full second has built up: 0.6 gives nothing, 1.2 gives the
// row's AutoEXP of 2, and the following 0.6 is short of a second again.
TEST_F(CogmarchLevelDataManager, TimedValuesCountDown) {
    LoadLevels(R"([{"id":1}])", R"([{"Level":1,"REXP":10,"AutoEXP":2,"PayMeat":7}])");
    level()->Init();
    EXPECT_EQ(level()->UpdateAutoExpTime(0.6f), 0);
    EXPECT_EQ(level()->UpdateAutoExpTime(0.6f), 2);
    EXPECT_EQ(level()->UpdateAutoExpTime(0.6f), 0) << "the second starts again from 0";

    EXPECT_EQ(level()->GetAngleSpeedMul(), 1);
    // The first argument is the duration and the second the factor. After 1.5 of 2 seconds the
    // factor is still 3, and at 2.5 it is back to 1.
    level()->SetAngleSpeedMul(2, 3);
    level()->UpdateDeltaTime(1.5f);
    EXPECT_EQ(level()->GetAngleSpeedMul(), 3);
    level()->UpdateDeltaTime(1.0f);
    EXPECT_EQ(level()->GetAngleSpeedMul(), 1);

    // Init() also ends a pause, so a new run does not inherit the state of the last one.
    level()->SetState(cm::GearState::Pause);
    EXPECT_EQ(level()->GetState(), cm::GearState::Pause);
    level()->Init();
    EXPECT_EQ(level()->GetState(), cm::GearState::Playing);
    EXPECT_EQ(level()->GetAngleSpeedMul(), 1);
}

// Each GearPos entry needs both x and y. The entry [9] has one number and is left out, so three
// entries give two gears. Before LoadData() the list is empty, and type stays 0 because the row
// gives none.
TEST_F(CogmarchLevelDataManager, GearsOfTheLevelAreItsPositions) {
    LoadLevels(R"([{"id":1,"GearPos":[[1,0],[6,7],[9]]}])");
    EXPECT_TRUE(level()->GetGears().empty());
    level()->LoadData(1);
    auto gears = level()->GetGears();
    ASSERT_EQ(gears.size(), 2u);
    EXPECT_EQ(gears[0].x, 1);
    EXPECT_EQ(gears[0].y, 0);
    EXPECT_EQ(gears[1].x, 6);
    EXPECT_EQ(gears[1].y, 7);
    EXPECT_EQ(gears[1].type, 0);
}

}  // namespace cogmarch_level_data_manager_test
