// Military progression: the soldier and condition tables with the stat curves and kind lists, the
// start-up record, levels, costs and conditions, the upgrades with their card chances and cap,
// the evolution copy, the red points, and the military power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MilitaryFixture.h"
#include "battle/BattleHelper.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "military/MilitaryHelper.h"
#include "military/MilitaryPowerConfig.h"
#include "military/SoldierEvolution.h"

namespace military_manager_test {

using militarytest::Effect;
using Ids = std::vector<std::string>;

// Drives the military manager from table text to player-visible results: rows become stat curves
// and costs, stored levels select a point on them, and requests change the stored levels and the
// budget. Most tests call UseTable for the small table and then set levels, type epochs and card
// effects directly in the record and the card manager; a few load the shipped tables instead. The
// manager, the card effects and the player record are shared state, so a later step in a test sees
// what earlier steps left. The fixture hides the class of the same name, which is therefore
// written "::MilitaryManager".
class MilitaryManager : public militarytest::MilitaryTest {};

TEST_F(MilitaryManager, TheSoldierTableReadsItsRowsByPosition) {
    // Drops messages captured earlier, so the count of four below covers this reading alone.
    engine::Debug::ClearCapture();
    ::MilitaryManager table;
    table.ReadSoldierTable(
        std::string("id,epoch,name,preSoldier,maxLevel,attack_base,attack_coe1,attack_coe2,hp_base,hp_"
                    "coe1,hp_coe2,upgrade_base,upgrade_coe,repPopulation,type,populationLimit,"
                    "belongType,isNavy,atkSpeed\n"
                    "caption line\n") +
        "A1,1,a,0,49,10,1.1,2,100,1.1,5,100,20,1,1,12,Player,1,1\r\n"
        "B2,2,b,A2,99,10,1.1,2,100,1.1,5,100,20,1,2,12,Player,1 ,1\n"
        "\n"
        "E11,5,e,0,299,50,2,4,100,1.5,3,1,1,1,1,30,Enemy,true,1\n"
        "C11,3,short\n"
        "C12,3,c,0,x,1,1,1,1,1,1,1,1,1,1,1,Player,0,1\n"
        "C21,3,c,0,1,1,1,1,1,1,1,1,1,1,1,1,Nobody,0,1\n"
        "A1,1,again,0,49,10,1.1,2,100,1.1,5,100,20,1,1,12,Player,0,1\n");
    // A1, B2 and E11 survive; a rejected row does not end the reading.
    ASSERT_EQ(table.soldierConfigDict.size(), 3u);
    Ids ids;
    for (const auto& [id, row] : table.soldierConfigDict) ids.push_back(id);
    EXPECT_EQ(ids, (Ids{"A1", "B2", "E11"})) << "row order";
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 4u)
        << "short, a bad number, a bad side, a repeat";
    EXPECT_TRUE(table.GetSoldierCsvConfigById("A1")->isNavy) << "\"1\" with a carriage return dropped";
    EXPECT_FALSE(table.GetSoldierCsvConfigById("B2")->isNavy) << "\"1 \" is no navy";
    EXPECT_FALSE(table.GetSoldierCsvConfigById("E11")->isNavy) << "\"true\" is no navy";
    EXPECT_EQ(table.GetSoldierCsvConfigById("E11")->belongType, SoldierBelongType::Enemy);
    EXPECT_EQ(table.GetSoldierCsvConfigById("B2")->preSoldier, "A2");
    EXPECT_EQ(table.GetSoldierCsvConfigById("C11"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("C11", engine::LogType::Error)) << "an unknown id is named";

    // Epoch 2's first level (50) gives exponent 0; 52 gives 2.
    EXPECT_FLOAT_EQ(table.GetSoldierHpByLevel("B2", 50), 100);
    // The curve is base x coe1^n + n x coe2, with n counted from the epoch's first level: 52 - 50
    // = 2 gives 121 + 10 = 131.
    EXPECT_FLOAT_EQ(table.GetSoldierHpByLevel("B2", 52), 1.21f * 100 + 2 * 5);
    // Epoch 5 starts at level 200; one below gives base / coe1 - coe2.
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("E11", 200), 50);
    // With n = -1 both parts turn round: 50 / 2 - 4 = 21. Levels below the epoch's start are not
    // clamped.
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("E11", 199), 50.0f / 2 - 4);
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("A1", 1), 10) << "level 1 of epoch 1: exponent 0";
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("A1", 0), 10 / 1.1f - 2) << "level 0: exponent -1";
    // An unknown id gives 0 instead of failing on the missing row.
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("Nobody", 10), 0);
    EXPECT_EQ(table.GetIdList(1, 1), Ids{"A1"});
    EXPECT_TRUE(table.GetIdList(1, 5).empty()) << "enemy rows are left out";
    EXPECT_EQ(table.GetTotalEpoch(), 5) << "the last row's epoch";
}

TEST_F(MilitaryManager, AConditionLineGivesOneRecordPerTypeInFourPasses) {
    military().ReadSoldierUpgradeConditionTable(
        "level,t1,l1,t2,l2,t3,l3,t4,l4\ncaption\n11,2,21,1,6,2,11,3,16\r\n31,3,5,4,5,1,5,2,5\n1,2,x\n\n");
    struct Want {
        int type, level, target, targetLevel;
    };
    // The list runs through all lines for type 1, then all for type 2, and so on. Both levels are
    // stored one lower than written: "11,2,21" becomes type 1 at level 10 needing type 2 at level
    // 20.
    const std::vector<Want> want = {{1, 10, 2, 20}, {1, 30, 3, 4}, {2, 10, 1, 5},  {2, 30, 4, 4},
                                    {3, 10, 2, 10}, {3, 30, 1, 4}, {4, 10, 3, 15}, {4, 30, 2, 4}};
    ASSERT_EQ(military().soldierUpgradeConditionList.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const SoldierUpgradeConfig_CSV& c = military().soldierUpgradeConditionList[i];
        EXPECT_EQ(c.curSoldierType, want[i].type) << i;
        EXPECT_EQ(c.curSoldierLevel, want[i].level) << i;
        EXPECT_EQ(c.targetSoldierType, want[i].target) << i;
        EXPECT_EQ(c.targetSoldierLevel, want[i].targetLevel) << i;
    }
    // The line "1,2,x" is reported and adds no record, which is why the size above is exactly two
    // lines times four types.
    EXPECT_TRUE(engine::Debug::CaptureContains("not nine whole numbers", engine::LogType::Error));
}

TEST_F(MilitaryManager, KindListsByTypeEpochAndNavyChoice) {
    UseTable();
    struct Case {
        const char* name;
        Ids actual, expected;
    };
    // The two lists treat the navy flag differently. The show list ignores it in epoch 6 and picks
    // one pair in epoch 7. The formation list gives all four kinds for an army choice in epoch 7,
    // and only navy rows for a navy choice, so nothing in epoch 6.
    for (const Case& c : {
             Case{"show, epoch 6", military().GetShowId(2, 6, false), {"F21", "F22"}},
             Case{"show, epoch 6 at sea", military().GetShowId(2, 6, true), {"F21", "F22"}},
             Case{"show, epoch 7 army", military().GetShowId(1, 7, false), {"G11", "G12"}},
             Case{"show, epoch 7 navy", military().GetShowId(1, 7, true), {"G51", "G52"}},
             Case{"formation, epoch 6", military().GetEmbattleId(2, 6, false), {"F21", "F22"}},
             Case{"formation, epoch 6 at sea", military().GetEmbattleId(2, 6, true), {}},
             Case{"formation, epoch 7 army",
                  military().GetEmbattleId(1, 7, false),
                  {"G11", "G12", "G51", "G52"}},
             Case{"formation, epoch 7 navy", military().GetEmbattleId(1, 7, true), {"G51", "G52"}},
             Case{"epoch 2 kinds", military().GetAllSoldierIdByEpoch(2), {"B1", "B2", "B3", "B4"}},
         })
        EXPECT_EQ(c.actual, c.expected) << c.name;
    record().epoch = 6;
    EXPECT_EQ(military().GetAllSoldierIdByEpoch(-1), (Ids{"F11", "F21", "F22"})) << "-1: the player's epoch";
    // Counts distinct types, not rows: epoch 7 has four rows in this table but all are of type 1.
    EXPECT_EQ(military().GetTypeCount(1), 2);
    EXPECT_EQ(military().GetTypeCount(2), 4) << "the boss row of epoch 2 is no Player row";
    EXPECT_EQ(military().GetTypeCount(7), 1);
    EXPECT_EQ(military().GetTotalEpoch(), 7);
}

TEST_F(MilitaryManager, StartUpGivesFirstLevelsTypeEpochsAndNavyChoicesAndKeepsWhatIsStored) {
    // Stored before Init, to show that start-up fills in only missing entries.
    data().soldierLevelDict["A1"] = 7;
    data().soldierTypeEpochDict["3"] = 5;
    military().Init();
    EXPECT_EQ(data().soldierLevelDict.at("A1"), 7) << "a stored level stays";
    EXPECT_EQ(data().soldierLevelDict.at("A2"), 1);
    // A kind starts at its epoch's first level, 100 for epoch 3, whether or not the player has
    // reached that epoch.
    EXPECT_EQ(data().soldierLevelDict.at("C11"), 100);
    EXPECT_EQ(data().soldierLevelDict.at("E41"), 200);
    EXPECT_EQ(data().soldierLevelDict.at("G11"), 400);
    EXPECT_EQ(data().soldierLevelDict.at("G82"), 400);
    EXPECT_FALSE(data().soldierLevelDict.contains("_VizoreRod")) << "epoch 0 has no first level";
    // Types 3 and 4 have no kind in epoch 1, so type 4 starts at epoch 2; type 3 keeps its stored
    // 5.
    EXPECT_EQ(data().soldierTypeEpochDict,
              (std::map<std::string, int>{{"1", 1}, {"2", 1}, {"3", 5}, {"4", 2}}));
    EXPECT_EQ(data().selectNavyStateMap,
              (std::map<std::string, bool>{{"1", false}, {"2", false}, {"3", false}, {"4", false}}));
    EXPECT_FALSE(military().soldierUpgradeConditionList.empty());
    ASSERT_NE(military().MilitaryLevelLimit, nullptr);
    EXPECT_EQ(military().MilitaryLevelLimit->LimitList.size(), 4u) << "one entry per soldier type";
    EXPECT_EQ(military().GetSoldierAssetItemConfigById("G51")->id, "G51");
    EXPECT_EQ(military().GetSoldierAssetItemConfigById("Nobody"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("Nobody=====", engine::LogType::Error));
}

TEST_F(MilitaryManager, TheShippedTablesChainTheEpochs) {
    military().Init();
    // Indexed by epoch - 1. The entry after an epoch's own is also the cap of its kinds, so epoch
    // 2 runs from 50 to 100.
    const std::vector<int> firstLevels{1, 50, 100, 150, 200, 300, 400};
    for (int epoch = 1; epoch <= 7; ++epoch)
        for (int type = 1; type <= 4; ++type)
            for (const std::string& id : military().GetIdList(type, epoch)) {
                const EachSoldierConfig_CSV* row = military().GetSoldierCsvConfigById(id);
                EXPECT_EQ(data().soldierLevelDict.at(id), firstLevels[static_cast<size_t>(epoch - 1)]) << id;
                // At the first level the exponent is 0, so the curve must return the base health
                // itself.
                EXPECT_FLOAT_EQ(military().GetSoldierHpByLevel(id, data().soldierLevelDict.at(id)),
                                static_cast<float>(row->hp_base))
                    << id;
                EXPECT_EQ(row->maxLevel, epoch < 7 ? firstLevels[static_cast<size_t>(epoch)] : 500) << id;
                if (epoch > 2 || (epoch == 2 && type <= 2)) {  // types 3 and 4 start in epoch 2
                    // The previous kind must be of the same type and exactly one epoch back, so
                    // that following preSoldier never skips an epoch or changes type.
                    const EachSoldierConfig_CSV* pre = military().GetSoldierCsvConfigById(row->preSoldier);
                    ASSERT_NE(pre, nullptr) << id;
                    EXPECT_EQ(pre->type, type) << id;
                    EXPECT_EQ(pre->epoch, epoch - 1) << id;
                }
                // Navy status is known in two places, the table column and a check by id; they
                // have to agree for each kind.
                EXPECT_EQ(row->isNavy, BattleHelper::IsNavy(id)) << id;
            }
    EXPECT_EQ(military().GetIdList(1, 7), (Ids{"G11", "G12", "G51", "G52"}));
    EXPECT_EQ(military().GetIdList(4, 7), (Ids{"G41", "G42", "G81", "G82"}));
    EXPECT_EQ(military().GetTotalEpoch(), 7);

    // A new player meets the military guide with the iron of the first guide's four level-ups of
    // the first industry (1 to 5); the guide's two level-ups of the first type fit in it.
    int guided = 0;
    for (int level : {1, 2}) {
        // The price is read from the stored level, so each level is set before its cost is added.
        Level("A1", level);
        guided += military().GetPaidBudget(1, false);
    }
    EXPECT_LE(guided, 4);
}

// An evolution keeps the level: the evolved kind, at the previous kind's cap, is no weaker (and no
// cliff above), and its first level's cost carries on from the previous kind's last. The shipped
// table keeps the rule for every Player kind; each broken case of a small table is named.
TEST_F(MilitaryManager, AnEvolutionNeverWeakensAKindNorJumpsItsCost) {
    // Loads the soldier table without the start-up record; the rule depends on the rows alone.
    military().ReadSoldierConfig();
    EXPECT_EQ(SoldierEvolution::Problems(military()), std::vector<std::string>{});
    // The shipped Bronze infantry at the evolution level against the Stone Age's at its cap.
    EXPECT_GT(military().GetSoldierAttackByLevel("B1", 50), military().GetSoldierAttackByLevel("A1", 50));
    EXPECT_GT(military().GetSoldierHpByLevel("B1", 50), military().GetSoldierHpByLevel("A1", 50));
    // The second argument is the level the cost counts from: 0 for an epoch 1 kind, the first
    // level 50 for B1. The step from 97 to 99 shows the cost carrying on across the evolution.
    EXPECT_EQ(SoldierEvolution::LevelCost(*military().GetSoldierCsvConfigById("A1"), 0, 49), 97);
    EXPECT_EQ(SoldierEvolution::LevelCost(*military().GetSoldierCsvConfigById("B1"), 50, 50), 99);

    // A1 at its cap 50: attack 10 x 1.04^49 + 49 x 0.5 = 92.9, health 1,016.6; its last level
    // (49) costs 1 + 48 x 2 = 97.
    ::MilitaryManager table;
    // B1 passes with attack 100, health 1,100 and cost 99 against A1's 92.9, 1,016.6 and 97. The
    // rows after it each break one rule, except Z1, whose feeble stats are ignored because it is
    // an enemy.
    table.ReadSoldierTable(std::string("header\ncaption\n") +
                           "A1,1,a,0,50,10,1.04,0.5,120,1.04,4,1,2,1,1,12,Player,0,1\n"
                           "B1,2,fine,A1,100,100,1.04,5,1100,1.04,37,99,2,1,1,18,Player,0,1\n"
                           "B2,2,weak attack,A1,100,30,1.04,5,1100,1.04,37,99,2,1,2,18,Player,0,1\n"
                           "B3,2,health cliff,A1,100,100,1.04,5,2100,1.04,37,99,2,1,3,18,Player,0,1\n"
                           "B4,2,cost jump,A1,100,100,1.04,5,1100,1.04,37,300,60,1,4,18,Player,0,1\n"
                           "C11,2,cheaper,A1,150,100,1.04,5,1100,1.04,37,50,2,1,1,18,Player,0,1\n"
                           "D11,4,orphan,X9,200,100,1.04,5,1100,1.04,37,99,2,1,1,18,Player,0,1\n"
                           "Z1,2,enemy,A1,100,1,1.04,5,1,1.04,37,0,0,0,5,0,Enemy,0,1\n");
    const std::vector<std::string> problems = SoldierEvolution::Problems(table);
    ASSERT_EQ(problems.size(), 5u) << ::testing::PrintToString(problems);
    // Problems come in row order, and only the start of each message is pinned, so the rest of the
    // wording may change.
    const std::vector<std::string> starts{
        "B2: attack", "B3: health", "B4: the first level costs 300 after A1's last 97",
        "C11: the first level costs 50", "D11: the previous kind X9 is missing"};
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_TRUE(problems[i].starts_with(starts[i])) << problems[i];
}

TEST_F(MilitaryManager, LevelsEffectiveLevelsAndStats) {
    UseTable();
    Level("A1", 3);
    Level("G12", 410);
    Epoch(1, 7);
    Level("G11", 400);
    Level("G51", 405);
    // G12 is higher at 410, but the first row of the epoch, G11, speaks for the type.
    EXPECT_EQ(military().GetLevel(1, false), 400) << "the first kind of the type at its epoch";
    EXPECT_EQ(military().GetLevel(1, true), 405) << "the first navy kind";
    // -1 marks a type without a matching kind; callers must not take it for a real level.
    EXPECT_EQ(military().GetLevel(2, true), -1) << "no navy kind in epoch 1";
    EXPECT_TRUE(engine::Debug::CaptureContains("没有相同类型的士兵：2", engine::LogType::Warning));

    // The bonus is cut to a whole number: 2.9 adds 2 levels.
    Cards(35, {Effect({1}, {2.9})});
    Cards(51, {Effect({1}, {5})});
    EXPECT_EQ(military().GetSoliderRealLevelById("A1"), 5) << "3 + the army cards' 2";
    // The army effect of 2 under key 35 is not added to a navy kind.
    EXPECT_EQ(military().GetSoliderRealLevelById("G51"), 405 + 5) << "a navy kind takes the navy effect";
    EXPECT_EQ(military().GetSoliderRealLevelById("B1"), 0) << "no stored level";
    EXPECT_FLOAT_EQ(military().GetSoldierCurAttack("A1"), military().GetSoldierAttackByLevel("A1", 5));
    // The last health is taken one below the effective level, 5 - 1 = 4, not one below the stored
    // level.
    EXPECT_FLOAT_EQ(military().GetSoliderLastHp("A1"), military().GetSoldierHpByLevel("A1", 4));
    EXPECT_FLOAT_EQ(military().GetSoliderLastHp("B1"), 0);
    Level("A2", 1);
    Cards(35, {});
    // Damage per second is attack speed times attack: 0.5 x 10 = 5 now, and 0.5 x 13 = 6.5 at
    // level 2.
    EXPECT_EQ(military().GetCurDPS("A2", false), BigNumber(0.5 * 10));
    EXPECT_EQ(military().GetNextDPS("A2", false), BigNumber(0.5 * static_cast<double>(1.1f * 10 + 2)));
}

TEST_F(MilitaryManager, CostsReductionsAndShortfall) {
    UseTable();
    // The base of 10 grows by 2.5 a level and the result is cut down: level 2 costs 12.5, so 12.
    for (auto [level, cost] : std::vector<std::pair<int, int>>{{1, 10}, {2, 12}, {3, 15}}) {
        Level("A1", level);
        EXPECT_EQ(military().GetSoldierCurBudget("A1"), cost) << "level " << level;
    }
    // An evolved kind's first two levels cost upgrade_base.
    for (auto [level, cost] : std::vector<std::pair<int, int>>{{50, 300}, {51, 300}, {52, 360}}) {
        Level("B1", level);
        EXPECT_EQ(military().GetSoldierCurBudget("B1"), cost) << "level " << level;
    }
    EXPECT_EQ(military().GetSoldierCurBudget("B2"), 0) << "no stored level";

    Level("A2", 1);  // costs 101
    // Reductions of all effects that list the type are added, not multiplied: 0.1 + 0.05 = 0.15.
    // The second effect counts although it also names type 3.
    Cards(9, {Effect({2}, {0.1}), Effect({2, 3}, {0.05})});
    EXPECT_FLOAT_EQ(military().GetUpgradeConsumeReducePercent(2), 0.15f);
    // 101 x 0.85 = 85.85 is rounded up, unlike the base cost, which is rounded down.
    EXPECT_EQ(military().GetPaidBudget(2, false), 86) << "ceil of 85.85";
    record().budget = 80;
    EXPECT_FALSE(military().IsIronEnough(2, false));
    // The shortfall is 86 - 80 = 6, measured against the reduced price; it is 0 once the budget
    // covers it.
    EXPECT_EQ(military().GetIronBlockCount(2, false), 6);
    record().budget = 86;
    EXPECT_TRUE(military().IsIronEnough(2, false));
    EXPECT_EQ(military().GetIronBlockCount(2, false), 0);

    Cards(9, {Effect({2}, {0.7}), Effect({2}, {0.6})});
    EXPECT_EQ(military().GetPaidBudget(2, false), 0) << "a reduction of 1.3 is cut to 1, never a gain";
    // The raw cost uses -1 for "no kind", while the price to pay turns that into 0. An empty
    // budget is therefore enough here, and this check alone does not prove that there is a kind to
    // upgrade.
    EXPECT_EQ(military().GetNeedBudget(2, true), -1);
    EXPECT_EQ(military().GetPaidBudget(2, true), 0) << "no qualifying kind pays nothing";
    record().budget = 0;
    EXPECT_TRUE(military().IsIronEnough(2, true));
}

TEST_F(MilitaryManager, ConditionsBetweenTypesWithTheirMessage) {
    UseTable("11,2,21,1,6,2,11,3,16\n");
    Level("A1", 10);
    Level("A2", 19);
    EXPECT_FALSE(military().IsReachUpgradeCondition(1, false)) << "type 1 at 10 needs type 2 at 20";
    // The message names the required type and the level as stored, 20, not the 21 written in the
    // table.
    EXPECT_EQ(MilitaryHelper::GetDontReachConditionTips(1, false), "请将远程升到20级");
    Level("A2", 20);
    EXPECT_TRUE(military().IsReachUpgradeCondition(1, false));
    Level("A1", 11);
    Level("A2", 19);
    // A record applies only at its exact level. Type 2 is back at 19, yet type 1 at 11 is free to
    // go on.
    EXPECT_TRUE(military().IsReachUpgradeCondition(1, false)) << "no record for level 11";
    EXPECT_EQ(MilitaryHelper::GetDontReachConditionTips(1, false), "");
    // A navy check names a type with no navy kind at its epoch: never met.
    Epoch(1, 7);
    Level("G51", 10);
    Level("A2", 30);
    // The navy flag is passed on to the required type as well. Type 2 is still in epoch 1, so its
    // navy level is -1, below 20 whatever A2 has.
    EXPECT_FALSE(military().IsReachUpgradeCondition(1, true));
}

TEST_F(MilitaryManager, UpgradesWithExtraLevelsUnderTheCapAndThePlainStepAbove) {
    UseTable();
    // Makes C11 the kind that stands for type 1.
    Epoch(1, 3);
    struct Case {
        int level, extra, after;
    };
    // An upgrade is worth 1 + extra levels if that stays within the cap of 100: 95 + 5 = 100 fits.
    // Otherwise the extras are dropped whole, not trimmed: 98 + 5 = 103 is too high, so 99. The
    // single step itself is not held back by this cap.
    for (Case c : {Case{98, 4, 99}, Case{95, 4, 100}, Case{100, 0, 101}, Case{149, 3, 150}}) {
        Level("C11", c.level);
        military().LevelUpgrade(1, true, false, c.extra);
        EXPECT_EQ(data().soldierLevelDict.at("C11"), c.after) << c.level << " + " << c.extra;
    }
    Level("C11", 98);
    // The cards' extra limit is keyed by type and added to the 100, so the same 98 + 5 = 103 now
    // fits.
    CardManager::Instance()->militaryLevelLimit[1] = 10;
    military().LevelUpgrade(1, true, false, 4);
    EXPECT_EQ(data().soldierLevelDict.at("C11"), 103) << "the cards raise the cap to 110";
    // Counts calls, not levels gained: four cases and this one.
    EXPECT_EQ(record().armsUpgradeCount, 5);
}

TEST_F(MilitaryManager, TheUpgradeRequestRollsAndPays) {
    UseTable();
    Level("A1", 5);
    Level("A2", 5);
    record().budget = 1000;

    // Both rolls succeed: one free level.
    Cards(10, {Effect({1}, {2}, "g10")});
    // The second coefficient, 4, is the number of extra levels. They are not granted when the free
    // upgrade also succeeds.
    Cards(11, {Effect({1}, {2, 4}, "g11")});
    military().RequestUpgrade(1, false);
    EXPECT_EQ(data().soldierLevelDict.at("A1"), 6);
    EXPECT_EQ(record().budget, 1000);

    // The extra-level roll alone: paid, 4 + 1 levels.
    Cards(10, {});
    // Read before the request, since the upgrade changes the level and with it the price.
    const int paid = military().GetPaidBudget(1, false);
    military().RequestUpgrade(1, false);
    EXPECT_EQ(data().soldierLevelDict.at("A1"), 11);
    EXPECT_EQ(record().budget, 1000 - paid);

    // No card: one paid level.
    Cards(11, {});
    const int before = record().budget;
    military().RequestUpgrade(2, false);
    EXPECT_EQ(data().soldierLevelDict.at("A2"), 6);
    EXPECT_EQ(record().budget, before - 101);
    // The free upgrade, the five-level one and the plain one count once each.
    EXPECT_EQ(record().armsUpgradeCount, 3);
}

TEST_F(MilitaryManager, AnUnmetConditionStopsTheRequestWithItsMessage) {
    // Stored as type 1 at level 5 needing type 2 at level 10; type 2 has only 5.
    UseTable("6,2,11,1,1,1,1,1,1\n");
    Level("A1", 5);
    Level("A2", 5);
    record().budget = 1000;
    military().RequestUpgrade(1, false);
    EXPECT_EQ(data().soldierLevelDict.at("A1"), 5);
    // The condition is tested before payment, so a refused request costs nothing.
    EXPECT_EQ(record().budget, 1000);
    ASSERT_FALSE(Utils::popupsList.empty());
    settings().openCheatButton = true;
    military().RequestUpgrade(1, false);
    settings().openCheatButton = false;
    EXPECT_EQ(data().soldierLevelDict.at("A1"), 6) << "the debug switch skips the check";
}

TEST_F(MilitaryManager, InEpochSevenTheChosenPairRises) {
    UseTable();
    Epoch(1, 7);
    for (const char* id : {"G11", "G12", "G51", "G52"}) Level(id, 400);
    // Both navy kinds rise together, which keeps the pair at one level, while the army pair stays
    // at 400.
    military().LevelUpgrade(1, true, true, 0);
    EXPECT_EQ(data().soldierLevelDict,
              (std::map<std::string, int>{{"G11", 400}, {"G12", 400}, {"G51", 401}, {"G52", 401}}));
}

TEST_F(MilitaryManager, EvolutionCopiesTheLevelIntoEveryLaterKindThenRaisesTheEpoch) {
    UseTable();
    Epoch(1, 2);
    Level("B1", 100);
    Level("C11", 100);
    Level("G51", 400);
    record().epoch = 2;
    // Type 1 would go to epoch 3 while the player is in epoch 2. A refusal must leave the levels
    // untouched.
    EXPECT_FALSE(military().RequestEvolve(1)) << "the player's epoch does not allow it";
    EXPECT_EQ(data().soldierLevelDict.at("G51"), 400);
    record().epoch = 3;
    ASSERT_TRUE(military().RequestEvolve(1));
    // B1's level 100 is written over each later kind of the type, so G51 drops from 400 to 100,
    // and kinds without an entry get one.
    for (const char* id : {"C11", "F11", "G11", "G12", "G51", "G52"})
        EXPECT_EQ(data().soldierLevelDict.at(id), 100) << id;
    // The request copies levels and the confirm moves the epoch. Until the confirm, the type is
    // still represented by B1.
    EXPECT_EQ(data().SoldierTypeEpoch(1, 0), 2) << "not before the confirm";
    military().ConfirmEvolve(1);
    EXPECT_EQ(data().SoldierTypeEpoch(1, 0), 3);
    EXPECT_EQ(military().GetLevel(1, false), 100);
    EXPECT_FALSE(data().soldierLevelDict.contains("B2")) << "other types are left alone";
}

TEST_F(MilitaryManager, MaximaAndRedPoints) {
    UseTable();
    Level("A1", 50);
    Level("A2", 10);
    // A1's cap in the table is 50; this is the row's maxLevel, not the limit of 100 that bounds
    // extra levels.
    EXPECT_TRUE(military().IsAllMaxLevel(1));
    EXPECT_TRUE(military().IsEpochMaxLevel(1, false));
    EXPECT_FALSE(military().IsAllMaxLevel(2));
    Epoch(1, 7);
    for (const char* id : {"G11", "G12"}) Level(id, 500);
    Level("G51", 499);
    // The army question looks at the army kinds alone, so G51 at 499 does not matter until the
    // next check.
    EXPECT_TRUE(military().IsEpochMaxLevel(1, false));
    EXPECT_FALSE(military().IsAllMaxLevel(1)) << "the first navy kind counts in epoch 7";
    // Without a type epoch there is no kind to judge, and both checks must answer false instead of
    // failing.
    data().soldierTypeEpochDict.erase("4");
    EXPECT_FALSE(military().IsAllMaxLevel(4));
    EXPECT_FALSE(military().IsReachEpoch(4));

    record().budget = 0;
    Level("G11", 450);
    Level("G51", 450);
    EXPECT_FALSE(military().HaveAnyoneIronEnough(1));
    record().budget = 1000000;
    EXPECT_TRUE(military().HaveAnyoneIronEnough(1));
    // No condition record applies at level 450, which counts as met.
    EXPECT_TRUE(military().HaveAnyoneReachUpgradeCondition(1));
    Epoch(1, 8);
    EXPECT_FALSE(military().HaveAnyoneReachUpgradeCondition(1)) << "past epoch 7";

    for (int t = 1; t <= 4; ++t) Epoch(t, 7);
    EXPECT_TRUE(military().AllReachEpoch7());
    // One type short of epoch 7 is enough to make the answer false.
    Epoch(3, 6);
    EXPECT_FALSE(military().AllReachEpoch7());

    Epoch(2, 1);
    const bool navy = data().SelectNavy(2);
    // The choice flips even though type 2 is back in epoch 1 and has no navy kind there.
    military().SwitchNavy(2);
    EXPECT_NE(data().SelectNavy(2), navy);
}

// Adds a config manager with a hand-made power table to the military setup, so that expected
// powers can be worked out from known rates and weights. Power gives the value of one type before
// weighting, and the tests weight and sum these values themselves.
class MilitaryPower : public militarytest::MilitaryTest {
protected:
    void SetUp() override {
        MilitaryTest::SetUp();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        auto table = std::make_shared<MilitaryPowerConfig>();
        table->epochMaxLevel = {50, 100};
        table->epochList = {1.1f, 1.05f};
        table->multList4 = {0.4f, 0.3f, 0.2f, 0.1f};
        table->multList2 = {0.7f, 0.3f};
        configs->militaryPowerConfig = table;
        // Both epochs hold 100, the factor that Power multiplies by.
        configs->epochConfig = {{"e1", 100}, {"e2", 100}};
        UseTable();
    }
    double Power(int level, int epoch) const {
        return configs->militaryPowerConfig->GetLevelPower(level) * epoch * 100;
    }
    ConfigManager* configs = nullptr;
};

TEST_F(MilitaryPower, EpochOneCountsTwoValuesInAscendingOrder) {
    record().epoch = 1;
    Level("A1", 20);
    Level("A2", 10);
    // The weaker value takes the first and larger weight: level 10 counts 0.7 and level 20 counts
    // 0.3, so raising the weakest type pays most.
    EXPECT_DOUBLE_EQ(military().GetMilitaryPower(), Power(10, 1) * 0.7f + Power(20, 1) * 0.3f);
}

TEST_F(MilitaryPower, FourTypesSortedWeakestFirstWithTheirOwnEpochs) {
    record().epoch = 2;
    Level("A1", 40);
    Level("A2", 30);
    Level("B3", 50);
    Level("B4", 60);
    // Each value uses the type's own epoch, 1 for types 1 and 2 and 2 for types 3 and 4, although
    // the player is in epoch 2.
    const double v1 = Power(40, 1), v2 = Power(30, 1), v3 = Power(50, 2), v4 = Power(60, 2);
    // Guards the hand-written order below: type 2 at level 30 must come before type 1 at level 40
    // for the weights to fit.
    ASSERT_LT(v2, v1);
    ASSERT_LT(v1, v3);
    EXPECT_NEAR(military().GetMilitaryPower(), v2 * 0.4f + v1 * 0.3f + v3 * 0.2f + v4 * 0.1f, 1e-6);

    // With population 100, a formation bonus of 20 and a navy bonus of 10 for a navy choice.
    const double plain = military().GetMilitaryPower();
    // The bonus is in hundredths: 20 gives a factor of 1.2. The navy's 10 is added to it, giving
    // 1.3 and not 1.2 x 1.1.
    Cards(5, {Effect({}, {20})});
    Cards(55, {Effect({}, {10})});
    EXPECT_NEAR(military().GetMilitaryPower(), plain * 1.2, plain * 1e-6) << "no navy chosen";
    data().selectNavyStateMap["3"] = true;  // a type of epoch 2: no navy kind, level −1
    const double withNavy = military().GetMilitaryPower();
    // Level -1 goes straight into the power table and gives 1 / 1.1, so type 3 falls to about 182.
    const double v3Navy = configs->militaryPowerConfig->GetLevelPower(-1) * 2 * 100;
    std::vector<double> values{v1, v2, v3Navy, v4};
    // Type 3 has moved from third place to the weakest, so the values must be sorted again before
    // weighting.
    std::sort(values.begin(), values.end());
    EXPECT_NEAR(withNavy, (values[0] * 0.4f + values[1] * 0.3f + values[2] * 0.2f + values[3] * 0.1f) * 1.3,
                withNavy * 1e-6);
}

TEST_F(MilitaryPower, CardRatesEnterAsTheSquareRoot) {
    record().epoch = 1;
    Level("A1", 20);
    Level("A2", 10);
    const double plain = military().GetMilitaryPower();
    // The 0.44 under key 6 and the 0 under key 7 become the factors 1.44 and 1, whose product goes
    // under the root.
    Cards(6, {Effect({1}, {0.44})});
    Cards(7, {Effect({1}, {0.0})});
    // Type 1 is the stronger value: sqrt(1.44) = 1.2 on its part.
    EXPECT_NEAR(military().GetMilitaryPower(), plain + Power(20, 1) * 0.3f * 0.2, 1e-6);
}

}  // namespace military_manager_test
