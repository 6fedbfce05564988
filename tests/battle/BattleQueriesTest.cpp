/*
 * Puts small, hand-made situations to the battle helper functions and compares the answers with
 * worked values: ranges between bodies, group and scene names, obstacle exemptions, card bonuses,
 * average levels, aiming points, charge rates and whether a side can fight. The answers depend on
 * shared state that the tests write directly, such as the card additions, the player's epoch and
 * the manager's sea flag. Only the aiming test starts a battle; the others ask about bare
 * components, placed units or that state alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/ICircleBodySize.h"
#include "military/MilitaryData.h"
#include "units/ground/Cavalry.h"
#include "units/special/Bomber.h"

namespace battle_queries_test {

class BattleQueries : public battletest::BattleSceneTest {
protected:
    // A soldier at x with a round body.
    BaseSoldier* Body(float x, float radius) {
        auto* go = engine::GameObject::Create("body");
        go->transform()->position({x, 0, 0});
        // The body size is added before the soldier component, so it is already there when the
        // soldier is created. The soldier is not put into either side's group here.
        go->AddComponent<ICircleBodySize>()->radius = radius;
        return go->AddComponent<BaseSoldier>();
    }
};

TEST_F(BattleQueries, RangesCountBothBodies) {
    BaseSoldier* a = Body(0, 1);
    BaseSoldier* b = Body(5, 1.5f);
    b->transform()->position({5, 3, 0});  // the height counts only without formatY
    struct Case {
        float range;
        bool formatY;
        bool inRange;
    };
    for (const Case& c : {Case{2.5f, true, true}, Case{2.4f, true, false}, Case{-1, true, false},
                          Case{2.5f, false, false}, Case{3.34f, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.formatY);
        EXPECT_EQ(::BattleHelper::isSoldiersInRange(c.range, a, b, c.formatY), c.inRange);
    }
    EXPECT_TRUE(::BattleHelper::isSoldiersInAreaRange(2.5f, a, b));
    EXPECT_FALSE(::BattleHelper::isSoldiersInAreaRange(2.4f, a, b));
    // A soldier against itself has distance 0, which is less than -0.1 plus both radii. The answer
    // is still false, so a negative range is refused outright and not just added to the radii.
    EXPECT_FALSE(::BattleHelper::isSoldiersInAreaRange(-0.1f, a, a));
    // The heights 7 and -2 are ignored: 3 along x and 4 along z give 5.
    EXPECT_FLOAT_EQ(::BattleHelper::DistanceInArea({0, 7, 0}, {3, -2, 4}), 5);
}

TEST_F(BattleQueries, IdsScenesAndObstacleExemptions) {
    EXPECT_EQ(::BattleHelper::FromatBattleSceneStr("Grass", BattleSceneType::FOREST), "Scene_grass_forest");
    // Near is also the answer for an index without a group of its own, as 7 shows.
    for (auto [index, group] : {std::pair{2, SoldierGroupType::Mount},
                                {3, SoldierGroupType::Remote},
                                {4, SoldierGroupType::Machine},
                                {7, SoldierGroupType::Near},
                                {1, SoldierGroupType::Near}})
        EXPECT_EQ(::BattleHelper::GetSoldierType(index), group) << index;

    // Only Mount is listed, and the listing does not cover every obstacle effect: AntiAir and
    // AntiDash exempt the player's Mount, AntiWeapon does not. AntiSpeed exempts the player's
    // Remote without any entry here, but not the enemy's.
    mgr->GameSceneRoot()->ignoreObsMap = {{SoldierGroupType::Mount, true}};
    EXPECT_TRUE(::BattleHelper::IgnoreObs_AntiSpeed(BattleCamp::PC, SoldierGroupType::Remote));
    EXPECT_FALSE(::BattleHelper::IgnoreObs_AntiSpeed(BattleCamp::PC, SoldierGroupType::Near));
    EXPECT_FALSE(::BattleHelper::IgnoreObs_AntiSpeed(BattleCamp::AI, SoldierGroupType::Remote));
    EXPECT_TRUE(::BattleHelper::IgnoreObs_AntiAir(BattleCamp::PC, SoldierGroupType::Mount));
    EXPECT_TRUE(::BattleHelper::IgnoreObs_AntiDash(BattleCamp::PC, SoldierGroupType::Mount));
    EXPECT_FALSE(::BattleHelper::IgnoreObs_AntiWeapon(BattleCamp::PC, SoldierGroupType::Mount));
    // Outside "ocean_forest" scenes lasers never stop anyone.
    EXPECT_TRUE(::BattleHelper::IgnoreObs_AntiLaser(BattleCamp::AI, SoldierGroupType::Near));
}

// Rates of the matching entries are added to 1. C11 is Near and gets 0.3 + 0.2, so 1.5; G51 gets
// the navy's 0.2 on top, so 1.7. The entry of 5 belongs to group 2 and would show at once if it
// were counted. The start-up time is different: it is the bare sum without the 1, and 0 when no
// card is there.
TEST_F(BattleQueries, NavyUnitsAddTheNavyCardEffects) {
    CardManager* cards = CardManager::Instance();
    cards->addition["6"] = {{{1}, {0.3}}, {{1}, {0.2}}, {{2}, {5}}};  // army health, Near only
    cards->addition["45"] = {{{1}, {0.2}}};                           // navy health
    cards->addition["33"] = {{{1}, {1.5}}};                           // start-up time
    EXPECT_EQ(::BattleHelper::GetGaintHpRate(SoldierType::G51), BigNumber(1.7));
    EXPECT_EQ(::BattleHelper::GetGaintHpRate(SoldierType::C11), BigNumber(1.5));
    EXPECT_EQ(::BattleHelper::GetHpAdditionDatas(SoldierType::G51).size(), 3u);
    EXPECT_EQ(::BattleHelper::GetHpAdditionDatas(SoldierType::C11).size(), 2u);
    EXPECT_DOUBLE_EQ(::BattleHelper::GetGaintINITCD(SoldierType::C11), 1.5);
    EXPECT_DOUBLE_EQ(::BattleHelper::GetGaintSKILLCD(SoldierType::C11), 0);
}

TEST_F(BattleQueries, TheAverageLevelCountsTheEpochsGroups) {
    // A new record replaces the one in root, so only the four types below have levels.
    root->MilitaryData = std::make_shared<MilitaryData>();
    root->MilitaryData->soldierTypeEpochDict = {{"1", 1}, {"2", 1}, {"3", 2}, {"4", 2}};
    root->MilitaryData->soldierLevelDict = {{"A1", 5}, {"A2", 8}, {"B3", 10}, {"B4", 20}};
    struct Case {
        int epoch;
        int avg;
    };
    // Epoch 1: Near and Remote only, (5 + 8) / 2 rounded down; later all four; above 7 nothing
    // adds but every group counts.
    for (const Case& c : {Case{1, 6}, Case{2, 10}, Case{8, 0}}) {
        root->PlayerData->epoch = c.epoch;
        EXPECT_EQ(::BattleHelper::GetAvgLv(false), c.avg) << c.epoch;
    }
}

TEST_F(BattleQueries, TheAimIsTheSoldierNearestTheLivingMean) {
    // The camp is the side that aims, so AI searches among the player's soldiers. With nobody
    // there the answer is INVALID_POINT, which callers have to check for before they use the
    // position.
    EXPECT_EQ(::BattleHelper::NearPCAveragePnint(BattleCamp::AI, SoldierGroupType::Near, false),
              ::BattleHelper::INVALID_POINT);
    BaseSoldier* a = Unit("C11", BattleCamp::PC);
    BaseSoldier* b = Unit("C11", BattleCamp::PC);
    BaseSoldier* c = Unit("C11", BattleCamp::PC);
    Unit("C21", BattleCamp::PC)->transform()->position({100, 0, 100});  // another group
    Unit("A1", BattleCamp::AI);
    Start();
    // Placed after the start, and no frame passes before the questions, so nobody has marched away
    // from these positions.
    a->transform()->position({0, 0, 0});
    b->transform()->position({4, 0, 0});
    c->transform()->position({9, 0, 0});
    // Mean of the three Near soldiers: x = 13/3, nearest b.
    EXPECT_EQ(::BattleHelper::FindPCAveragePoint(BattleCamp::AI, SoldierGroupType::Near, false),
              engine::Vector3(13.0f / 3, 0, 0));
    // The aim is a soldier's own position and not the mean. From 13/3 the distances are about
    // 4.33, 0.33 and 4.67, so b is chosen.
    EXPECT_EQ(::BattleHelper::NearPCAveragePnint(BattleCamp::AI, SoldierGroupType::Near, false),
              engine::Vector3(4, 0, 0));
    EXPECT_EQ(::BattleHelper::NearPCAveragePnint(BattleCamp::AI, SoldierGroupType::Machine, false),
              ::BattleHelper::INVALID_POINT);
    // Here the camp is the one the soldier belongs to, unlike in the aiming calls above. That is
    // why AI finds no C21.
    EXPECT_EQ(::BattleHelper::FindSoldierByType(BattleCamp::PC, SoldierType::C21)->transform()->position().x,
              100);
    EXPECT_EQ(::BattleHelper::FindSoldierByType(BattleCamp::AI, SoldierType::C21), nullptr);
}

TEST_F(BattleQueries, ChargeRatesAndAntiChargeByClass) {
    auto* cavGo = engine::GameObject::Create("cav");
    auto* cavProperty = cavGo->AddComponent<CavalryProperty>();
    auto* cav = cavGo->AddComponent<Cavalry>();
    // The property is linked by hand, as these soldiers are not made through the fixture's Unit.
    cav->soldierProperty = cavProperty;
    auto* bomberGo = engine::GameObject::Create("bomber");
    auto* bomberProperty = bomberGo->AddComponent<SoldierProperty>();
    auto* bomber = bomberGo->AddComponent<Bomber>();
    bomber->soldierProperty = bomberProperty;
    // A bomber takes its charge rate into the base attack: setting 2 turns 10 into 20, and the
    // rate read back is 1. Setting the rate twice would therefore multiply twice.
    bomberProperty->BaseAttack = BigNumber(10);
    // Neither cavalry nor bomber, so the rate of 3 is dropped and reads back as 0. Null gives the
    // same 0, and counts as not anti-charge.
    BaseSoldier* plain = Body(0, 0);

    ::BattleHelper::SetDashDamageRate(cav, 1.5f);
    ::BattleHelper::SetDashDamageRate(bomber, 2);
    ::BattleHelper::SetDashDamageRate(plain, 3);
    EXPECT_FLOAT_EQ(::BattleHelper::GetDashDamageRate(cav), 1.5f);
    EXPECT_EQ(bomberProperty->BaseAttack, BigNumber(20));
    EXPECT_FLOAT_EQ(::BattleHelper::GetDashDamageRate(bomber), 1);
    EXPECT_FLOAT_EQ(::BattleHelper::GetDashDamageRate(plain), 0);
    EXPECT_FLOAT_EQ(::BattleHelper::GetDashDamageRate(nullptr), 0);
    EXPECT_FALSE(::BattleHelper::isSoldierAntiCharge(plain));
    EXPECT_FALSE(::BattleHelper::isSoldierAntiCharge(nullptr));
}

TEST_F(BattleQueries, ASideCanFightWithASoldierThatDecides) {
    EXPECT_FALSE(::BattleHelper::isSoldierGroupValid(BattleCamp::PC));
    BaseSoldier* flier = Unit("C11", BattleCamp::PC);
    flier->inAir = true;
    EXPECT_FALSE(::BattleHelper::isSoldierGroupValid(BattleCamp::PC));
    mgr->inSea = true;  // at sea fliers count, hidden ships do not
    EXPECT_TRUE(::BattleHelper::isSoldierGroupValid(BattleCamp::PC));
    // Back on land the flier no longer counts, so the next true can come only from the soldier
    // added on foot.
    mgr->inSea = false;
    Unit("C11", BattleCamp::PC);
    EXPECT_TRUE(::BattleHelper::isSoldierGroupValid(BattleCamp::PC));
}

}  // namespace battle_queries_test
