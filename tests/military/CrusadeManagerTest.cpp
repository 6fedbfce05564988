// The expedition run: its record, binding, the enemy pool and draws, the battle entry, losses
// and gains, the move through the levels with the pass flags, kept buffs and the daily reset.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MilitaryFixture.h"
#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "data/CrusadeLevelConfig.h"
#include "data/EnemyEcophCollection.h"
#include "engine/base/Random.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/ExpeditionHelper.h"

namespace crusade_manager_test {

// The fixture shares its name with the class under test, so the real manager is written
// ::CrusadeManager throughout this namespace. Settings and ConfigManager last for a whole test,
// while the manager and its record are replaced by every Fresh call.
class CrusadeManager : public militarytest::MilitaryTest {
protected:
    void SetUp() override {
        MilitaryTest::SetUp();
        ::CrusadeManager::ResetForTests();
        // The ConfigManager holds this same object, so a test that changes settings halfway
        // changes what the manager reads next.
        settings = std::make_shared<ExpeditionConfig>();
        settings->levelCount = 20;
        // Scenes are pushed in level order, so level n sits at index n - 1. Level 3, index 2, is
        // the one sea scene, and the entry test depends on that.
        for (int i = 1; i <= 20; ++i) settings->SceneIDs.push_back(i == 3 ? "ocean" : "grass");
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->expeditionConfig = settings;
        Fresh(std::make_shared<CrusadeSaveData>());
        // Seeding comes last, so nothing earlier in the set-up can shift the sequence from which a
        // test's enemy draws start.
        engine::Random::InitState(7);
    }
    // The manager is reset at both ends of a test, so its run reaches neither the next test here
    // nor one of another fixture.
    void TearDown() override {
        ::CrusadeManager::ResetForTests();
        MilitaryTest::TearDown();
    }
    ::CrusadeManager& crusade() { return *::CrusadeManager::Instance(); }
    // Looks the record up through the manager on each call, so it follows a record swapped in by
    // Fresh. A reference kept across a Fresh would still mean the old record.
    CrusadeSaveData& run() { return *crusade().crusadeSave; }

    // A manager started over the record, as after a restart, with the shipped enemy tables.
    void Fresh(std::shared_ptr<CrusadeSaveData> record, std::shared_ptr<CrusadeLevelConfig> levels = nullptr,
               std::shared_ptr<EnemyEcophCollection> pool = nullptr) {
        // The held manager is destroyed immediately, together with its game object, before the
        // reset. Doing it in this order leaves no second manager alive beside the one created
        // below.
        if (::CrusadeManager* held = ::CrusadeManager::HeldInstance())
            engine::Object::DestroyImmediate(held->gameObject());
        ::CrusadeManager::ResetForTests();
        // Record, level table and pool must be in place before LoadCrusade, which builds the
        // working index, level data and enemy pool from them. A null table or pool stands for the
        // shipped one.
        crusade().crusadeSave = std::move(record);
        crusade().crusadeLevelConfig = std::move(levels);
        crusade().enemyEcophCollection = std::move(pool);
        crusade().LoadCrusade();
    }
    // Binds a fixed army of two entries, so tests that use it do not depend on the player's own
    // soldiers or population. Levels 10 and 11 average to 10 in integers, and the counts are 3 and
    // 4.
    void Bind(int epoch, ExpeditionDifficulty difficulty = ExpeditionDifficulty::Common) {
        crusade().BindCrusade(epoch, {{1, {"A1"}, 10, 3}, {2, {"A2"}, 11, 4}}, difficulty, BigNumber(2));
    }
    // A missing config fails the test but then counts as "not a boss", which avoids a null
    // dereference. It has to be EXPECT, because ASSERT returns without a value and cannot be used
    // in a function returning bool.
    bool IsBoss(const std::string& army) {
        std::shared_ptr<BattleEnemyConfig> config = AssetsManager::Instance()->FindBattleEnemy(army);
        EXPECT_NE(config, nullptr) << army;
        return config && config->isBoss;
    }
    // Wins the level to fight next, as the battle runtime does.
    void Win() {
        // Losses are applied before the level advances. With no losses counted this leaves the
        // army as it is, and NextCrusadeLevel then moves the index and draws the next enemy.
        crusade().RealReduceSoldiers();
        crusade().NextCrusadeLevel();
    }

    std::shared_ptr<ExpeditionConfig> settings;
    // A plain pointer without ownership: the component belongs to the game object created in
    // SetUp.
    ConfigManager* configs = nullptr;
};

TEST(CrusadeSaveData, ANewRecordItsUnitStateAndTheKeyOrder) {
    // The record is const, so the test also requires that writing it to JSON does not need to
    // modify it.
    const ::CrusadeSaveData record;
    EXPECT_EQ(record.crusadeLevelIndex, 1);
    EXPECT_EQ(record.curDifficulty, static_cast<int>(ExpeditionDifficulty::Common));
    // The rate is kept as text and its exact spelling goes into the save, so it is compared as a
    // string here. Other tests wrap it in BigNumber to compare by value.
    EXPECT_EQ(record.avePropRate, "1e0");
    EXPECT_TRUE(record.showRed);
    EXPECT_FALSE(record.binded);
    EXPECT_EQ(record.crusadeLevelData, nullptr);
    EXPECT_TRUE(record.useSoldiers.empty() && record.shopItemState.empty() && record.treasureState.empty() &&
                record.usedEnemyConfigs.empty() && record.curGifts.empty());
    EXPECT_EQ(EnemySerializeData{}.curHpBM, "-1e0");

    std::string text;
    ASSERT_TRUE(record.ToJsonText(text));
    // These names and their order make up the saved format. Renaming or moving a field in the
    // record has to show up here.
    const std::vector<std::string> keys = {"crusadeLevelIndex",
                                           "crusadeLevelData",
                                           "binded",
                                           "ecoph",
                                           "aveSoldierLv",
                                           "avePropRate",
                                           "useSoldiers",
                                           "shopItemState",
                                           "treasureState",
                                           "expeditionCoin",
                                           "usedEnemyConfigs",
                                           "curDifficulty",
                                           "curGifts",
                                           "noAdRewardCounter",
                                           "completedCommonDifficulty",
                                           "firstPassCommonDifficulty",
                                           "firstPassDifficultDifficulty",
                                           "firstPassEpoch7Difficulty",
                                           "firstPassEpoch7Common",
                                           "showRed"};
    // Zero works as the start value because the opening brace comes before the first key, so even
    // that key is found at a position above 0.
    size_t last = 0;
    for (const std::string& key : keys) {
        // The quotes are part of the search, so a short key cannot match inside a longer one. The
        // ASSERT below stops the loop before a failed search could be stored as a position.
        const size_t at = text.find("\"" + key + "\"");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key << " in order";
        last = at;
    }
}

TEST_F(CrusadeManager, KeptRewardsStopAtTwentyAndTreasuresAreSeededOnce) {
    // Twenty rewards fill the list exactly. The 21st has a different id, so checking the last
    // entry also shows that it was refused and did not push out or replace an older one.
    for (int i = 0; i < 20; ++i) run().GainReward("5", i % 2 == 0, 0.1);
    run().GainReward("6", false, 0.2);
    EXPECT_EQ(run().curGifts.size(), 20u);
    EXPECT_EQ(run().curGifts.back().giftID, "5");
    EXPECT_TRUE(engine::Debug::CaptureContains("每日远征奖励上限", engine::LogType::Error));
    run().InitTreasureState(5, 0);
    run().InitTreasureState(5, 1);
    EXPECT_EQ(run().treasureState.at("5"), 0) << "an existing entry stays";
}

TEST_F(CrusadeManager, BindingFixesTheRunOnceAndDrawsTheFirstEnemy) {
    // Difficult is chosen because a new record starts as Common; a binding that forgot to store
    // the difficulty would otherwise pass.
    Bind(3, ExpeditionDifficulty::Difficult);
    ASSERT_TRUE(crusade().Binded());
    EXPECT_EQ(run().ecoph, 3);
    EXPECT_EQ(run().curDifficulty, 2);
    EXPECT_EQ(crusade().CurDifficulty(), ExpeditionDifficulty::Difficult);
    EXPECT_EQ(run().aveSoldierLv, 10) << "levels 10 and 11: the integer mean";
    EXPECT_EQ(BigNumber(run().avePropRate), BigNumber(2));
    ASSERT_NE(crusade().CursadeLevelData(), nullptr);
    // The manager's working pointer and the record's must be the same object, so that a change
    // made through one is also what gets saved through the other.
    EXPECT_EQ(crusade().cur_CursadeLevelData, run().crusadeLevelData) << "one object";
    EXPECT_FALSE(IsBoss(crusade().CursadeLevelData()->battleEnemy));
    // The drawn army is noted as used at the moment of drawing, not when it is beaten. That is
    // what lets a restart in the middle of a level leave it out of the pool.
    EXPECT_EQ(run().usedEnemyConfigs, std::vector<std::string>{crusade().CursadeLevelData()->battleEnemy});

    const std::string first = crusade().CursadeLevelData()->battleEnemy;
    // Every argument differs from the first binding, so any field that was overwritten would show
    // in the checks that follow.
    crusade().BindCrusade(5, {}, ExpeditionDifficulty::Common, BigNumber(9));
    EXPECT_EQ(run().ecoph, 3) << "the second binding of a day does nothing";
    EXPECT_EQ(run().aveSoldierLv, 10);
    EXPECT_EQ(crusade().CursadeLevelData()->battleEnemy, first);
    EXPECT_EQ(run().usedEnemyConfigs.size(), 1u);

    // An epoch the enemy pool lacks binds nothing.
    Fresh(std::make_shared<CrusadeSaveData>());
    // This needs the new record from the Fresh above: on a bound one the call would do nothing
    // whatever the epoch, and the missing pool would not be noticed.
    Bind(11);
    EXPECT_FALSE(crusade().Binded());
    EXPECT_EQ(crusade().CursadeLevelData(), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("远征敌人池没有时代 11", engine::LogType::Error));
}

TEST_F(CrusadeManager, TheArmyComesFromThePlayersSoldiers) {
    // The C rows share epoch 3 and differ in type, 1 to 3, so each group has one candidate there.
    // Their repPopulation values of 1, 0 and 2 are the divisors that turn a population limit into
    // a soldier count.
    military().ReadSoldierTable(
        "id,epoch,name,preSoldier,maxLevel,attack_base,attack_coe1,attack_coe2,hp_base,hp_coe1,hp_coe2,"
        "upgrade_base,upgrade_coe,repPopulation,type,populationLimit,belongType,isNavy,atkSpeed\n"
        "caption\n"
        "A1,1,a1,0,50,10,1.1,2,100,1.1,5,10,2.5,2,1,30,Player,0,1\n"
        "A2,1,a2,0,50,10,1.1,2,100,1.1,5,10,2.5,1,2,12,Player,0,1\n"
        "C11,3,c11,0,50,10,1.1,2,100,1.1,5,10,2.5,1,1,24,Player,0,1\n"
        "C21,3,c21,0,50,10,1.1,2,100,1.1,5,10,2.5,0,2,24,Player,0,1\n"
        "C31,3,c31,0,50,10,1.1,2,100,1.1,5,10,2.5,2,3,20,Player,0,1\n");
    Epoch(1, 1);  // group 1 has only reached the first epoch
    Epoch(2, 3);
    Epoch(3, 7);  // beyond the run's epoch: the run's
    // Three different levels give a mean of (10 + 11 + 12) / 3 = 11, which is checked after the
    // binding. C11 gets no level, as group 1 fields A1 here.
    Level("A1", 10);
    Level("C21", 11);
    Level("C31", 12);
    Cards(30, {militarytest::Effect({1}, {5})});  // five extra population for group 1
    crusade().BindExpeditionData(3);
    ASSERT_TRUE(crusade().Binded());
    const std::vector<CrusadeUseSoldiers>& army = run().useSoldiers;
    ASSERT_EQ(army.size(), 3u);
    EXPECT_EQ(army[0].soldierIDs, std::vector<std::string>{"A1"});
    EXPECT_EQ(army[0].soldierLv, 10);
    EXPECT_EQ(army[0].soldierCount, 17) << "(30 + 5) / 2";
    EXPECT_EQ(army[1].soldierIDs, std::vector<std::string>{"C21"});
    // The entry itself stays in the army with a count of 0, so the list still holds three groups.
    // Plain division of 24 by 0 would not be defined.
    EXPECT_EQ(army[1].soldierCount, 0) << "a population of 0 per soldier gives none";
    EXPECT_EQ(army[2].soldierIDs, std::vector<std::string>{"C31"});
    // 20 / 2 = 10. If the five extra population also reached group 3, this would be 25 / 2 = 12,
    // so the count proves that the card effect stays with group 1.
    EXPECT_EQ(army[2].soldierCount, 10);
    EXPECT_EQ(run().aveSoldierLv, 11);
    EXPECT_EQ(BigNumber(run().avePropRate), BigNumber(1)) << "no cards and an enemy rate of 1";
    // GetMilitaryRate reads the settings when it is called, so a change after the binding shows at
    // once. 2.5 has an exact float form, which makes the equality check reliable.
    settings->enemyRate = 2.5f;
    EXPECT_EQ(crusade().GetMilitaryRate(), BigNumber(2.5));
}

TEST_F(CrusadeManager, EpochSevenRunsFieldTheNavyKinds) {
    UseTable();
    Epoch(1, 7);
    crusade().BindExpeditionData(7);
    ASSERT_TRUE(crusade().Binded());
    ASSERT_EQ(run().useSoldiers.size(), 1u);
    // Both kinds stand in a single army entry, so code that walks the army must expect more than
    // one soldier id per group.
    EXPECT_EQ(run().useSoldiers[0].soldierIDs, (std::vector<std::string>{"G51", "G52"}));
}

TEST_F(CrusadeManager, ARunOfTwentyLevelsDrawsBossesEveryFifthAndNoArmyTwiceAcrossARestart) {
    Bind(4);
    // Declared outside the loop and untouched by the restart at level 8, so an army drawn once
    // before and once after the reload is still caught as a duplicate.
    std::set<std::string> seen;
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NE(crusade().CursadeLevelData(), nullptr);
        // A copy is taken on purpose: Fresh and Win both replace the level data this name comes
        // from, and the name is still needed afterwards.
        const std::string army = crusade().CursadeLevelData()->battleEnemy;
        // Levels 5, 10, 15 and 20 must be bosses and the other sixteen must not, so the check
        // fails on a boss drawn too early as well as on a missing one.
        EXPECT_EQ(IsBoss(army), level % 5 == 0);
        EXPECT_TRUE(seen.insert(army).second) << army << " drawn twice";
        EXPECT_EQ(crusade().CrusadeLevelIndex(), level);
        if (level == 8) {
            // A restart rebuilds the pool from the record.
            std::string text;
            ASSERT_TRUE(run().ToJsonText(text));
            // The state passes through JSON text into a separate record, so nothing survives the
            // restart except what is really written to the save.
            auto reloaded = std::make_shared<CrusadeSaveData>();
            ASSERT_TRUE(reloaded->FromJsonText(text));
            Fresh(reloaded);
            // Eight armies are gone from the pool of twenty: the seven beaten ones and the one of
            // level 8, which is drawn but not yet fought. Twelve remain.
            EXPECT_EQ(crusade().enemyPool.size(), 20u - 8u);
            EXPECT_TRUE(engine::Debug::CaptureContains("移除使用过的敌人配置 " + army));
            ASSERT_NE(crusade().CursadeLevelData(), nullptr);
            // Loading must bring back the pending enemy and not draw a new one, or a restart would
            // let the player change opponents.
            EXPECT_EQ(crusade().CursadeLevelData()->battleEnemy, army);
        }
        Win();
    }
    // The shipped pool holds just enough: past the last level nothing is drawn.
    EXPECT_EQ(crusade().CrusadeLevelIndex(), 21);
    // The index exists twice, in the manager and in the record, and both must move past the end
    // together.
    EXPECT_EQ(run().crusadeLevelIndex, 21);
    EXPECT_EQ(crusade().CursadeLevelData(), nullptr);
    EXPECT_EQ(run().usedEnemyConfigs.size(), 20u);
    // The pool is empty by now, so an attempt to draw for level 21 would log this error. Its
    // absence shows that the end of the run is checked before drawing.
    EXPECT_FALSE(engine::Debug::CaptureContains("远征敌人池没有可抽取的", engine::LogType::Error));
    EXPECT_TRUE(ExpeditionHelper::IsPassLevel());
    EXPECT_FALSE(crusade().EnterCrusade(21));
    EXPECT_TRUE(engine::Debug::CaptureContains("已通关所有远征关卡"));
}

TEST_F(CrusadeManager, PassingTheLastLevelSetsThePassFlagOfItsEpochAndDifficulty) {
    struct Case {
        int epoch;
        ExpeditionDifficulty difficulty;
        bool common, difficult, epoch7Common, epoch7Difficult;
    };
    const ExpeditionDifficulty C = ExpeditionDifficulty::Common, D = ExpeditionDifficulty::Difficult;
    // Each row expects at most one first-pass flag. Common needs more than epoch 1, Difficult sets
    // nothing in epoch 4 but does in epoch 6, and epoch 7 has its own flag for each difficulty in
    // place of the ordinary one.
    const Case cases[] = {
        {1, C, false, false, false, false}, {3, C, true, false, false, false},
        {6, C, true, false, false, false},  {7, C, false, false, true, false},
        {4, D, false, false, false, false}, {6, D, false, true, false, false},
        {7, D, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.epoch) + " " + std::to_string(static_cast<int>(c.difficulty)));
        auto record = std::make_shared<CrusadeSaveData>();
        // The record is filled in by hand as a bound run at level 19, which skips eighteen wins.
        // Fresh then copies the index and difficulty into the manager.
        record->binded = true;
        record->ecoph = c.epoch;
        record->curDifficulty = static_cast<int>(c.difficulty);
        record->crusadeLevelIndex = 19;
        Fresh(record);
        // This step goes from 19 to 20 and must set nothing yet. The second call, from 20 to 21,
        // is the one that passes the last level.
        crusade().NextCrusadeLevel();
        EXPECT_FALSE(run().completedCommonDifficulty) << "not before the last level";
        crusade().NextCrusadeLevel();
        // Unlike the first-pass flags, this one follows the difficulty alone: the Common run of
        // epoch 1 sets it although it earns no first-pass flag.
        EXPECT_EQ(run().completedCommonDifficulty, c.difficulty == C);
        EXPECT_EQ(run().firstPassCommonDifficulty, c.common);
        EXPECT_EQ(run().firstPassDifficultDifficulty, c.difficult);
        EXPECT_EQ(run().firstPassEpoch7Common, c.epoch7Common);
        EXPECT_EQ(run().firstPassEpoch7Difficulty, c.epoch7Difficult);
    }
}

TEST_F(CrusadeManager, ADrawWithoutACandidateLeavesTheLevelEmpty) {
    // A pool of two names runs dry early. Bind draws one for level 1, the first Win draws the
    // other for level 2, and the second Win finds nothing for level 3.
    auto pool = std::make_shared<EnemyEcophCollection>();
    pool->EnemyEcophMap.push_back({"", 3, {"Ecoph3_1", "Ecoph3_3"}, {false, false}, {false, false}});
    Fresh(std::make_shared<CrusadeSaveData>(), nullptr, pool);
    Bind(3);
    Win();
    ASSERT_NE(crusade().CursadeLevelData(), nullptr);
    Win();
    // The old enemy must not stay behind after a failed draw, or the level could be entered
    // against an army already beaten.
    EXPECT_EQ(crusade().CursadeLevelData(), nullptr);
    EXPECT_EQ(run().crusadeLevelData, nullptr);
    EXPECT_EQ(run().usedEnemyConfigs.size(), 2u);
    EXPECT_TRUE(engine::Debug::CaptureContains("远征敌人池没有可抽取的", engine::LogType::Error));
    EXPECT_FALSE(crusade().EnterCrusade(3));
    EXPECT_TRUE(engine::Debug::CaptureContains("远征关卡没有敌人，无法进入远征场景", engine::LogType::Error));
    // A refused entry leaves no trace: the entered level keeps its starting value of 0.
    EXPECT_EQ(crusade().enterLevelIndex, 0);
}

TEST_F(CrusadeManager, EnteringALevelTakesItsSceneAndEnemyLevel) {
    EXPECT_FALSE(crusade().EnterCrusade(1));
    EXPECT_TRUE(engine::Debug::CaptureContains("还未绑定远征数据，无法进入远征场景", engine::LogType::Error));

    auto levels = std::make_shared<CrusadeLevelConfig>();
    // Offsets are listed by difficulty, then by epoch, then by level with index n - 1. For
    // difficulty 2, level 3 gives 7 in epoch 3 and 4 in epoch 7; epoch 5 has no row.
    levels->crusadeLevelDiffculties = {{"", 2, {{"", 3, {1, 2, 7}}, {"", 7, {0, 0, 4}}}}};
    struct Case {
        int epoch;
        const char* env;
    };
    for (const Case& c : {Case{3, "ocean"}, Case{7, "ocean"}, Case{5, "grass"}}) {
        SCOPED_TRACE(c.epoch);
        auto record = std::make_shared<CrusadeSaveData>();
        record->crusadeLevelIndex = 3;
        Fresh(record, levels);
        // The settings outlive each pass of the loop, so this change would carry over to later
        // cases. It does no harm because epoch 5 comes last.
        if (c.epoch == 5) settings->SceneIDs[2] = "grass";
        Bind(c.epoch, ExpeditionDifficulty::Difficult);
        ASSERT_NE(crusade().CursadeLevelData(), nullptr);
        const std::string army = crusade().CursadeLevelData()->battleEnemy;
        if (c.epoch == 7) {
            // In epoch 7 a sea level limits the pool to sea armies. The drawn army has already
            // left the pool, so CurLevelInSea below covers that one.
            for (const std::string& name : crusade().enemyPool)
                EXPECT_TRUE(AssetsManager::Instance()->FindBattleEnemy(name)->inSea) << name;
            EXPECT_TRUE(crusade().CurLevelInSea());
        }
        const int offset = c.epoch == 3 ? 7 : c.epoch == 7 ? 4 : 0;
        // The enemy level is the army's mean level plus the offset: 10 + 7 = 17, 10 + 4 = 14, and
        // plain 10 for the epoch without a row.
        EXPECT_EQ(crusade().GetCrusadeEnemyLevel(3), 10 + offset);
        // Plants a leftover loss from an earlier battle, so the check after EnterCrusade proves
        // that entering clears the counts.
        crusade().soldierLostCount[SoldierGroupType::Near] = 2;
        ASSERT_TRUE(crusade().EnterCrusade(3));
        EXPECT_EQ(crusade().enterLevelIndex, 3);
        EXPECT_TRUE(crusade().soldierLostCount.empty()) << "a battle counts its own losses";
        EXPECT_TRUE(engine::Debug::CaptureContains("Difficult Level = 3 , Enemy Lv = " +
                                                   std::to_string(10 + offset)));
        EXPECT_EQ(BattleManager::Instance()->CurBattleMode, BattleMode::CRUSADE);
        LoadSceneManager* loading = LoadSceneManager::Instance();
        ASSERT_NE(loading->curloadTask, nullptr);
        EXPECT_EQ(loading->curloadTask->loadSceneName,
                  BattleHelper::FromatBattleSceneStr(
                      c.env, AssetsManager::Instance()->FindBattleEnemy(army)->battleSceneType));
        // Entering has started a scene load. Its coroutines are stopped, the task dropped and the
        // battle mode put back, so the next case starts from the same state.
        loading->StopAllCoroutines();
        loading->curloadTask.reset();
        BattleManager::Instance()->SetBattleMode(BattleMode::NOT_IN_BATTLE);
    }
}

TEST_F(CrusadeManager, LossesAreClampedAndCountedAndSoldiersAdded) {
    Bind(3);
    run().useSoldiers = {{1, {"A1"}, 1, 3}, {2, {"A2"}, 1, 4}};
    // The expedition mode is on just while the soldier types are handed over. The loss calls
    // further down work without it.
    BattleManager::Instance()->SetBattleMode(BattleMode::CRUSADE);
    crusade().SetBattleSoldierTypes({SoldierType::A1, SoldierType::C11, SoldierType::A2, SoldierType::B3});
    BattleManager::Instance()->SetBattleMode(BattleMode::NOT_IN_BATTLE);
    EXPECT_EQ(crusade().soldierBattle.at(SoldierGroupType::Near), "A1") << "the first type of the group";
    crusade().ReduceSoldiers(SoldierGroupType::Near, 5);
    // A negative loss is ignored: if it were added, the lost count checked below would be 3 and
    // not 5.
    crusade().ReduceSoldiers(SoldierGroupType::Near, -2);
    crusade().ReduceSoldiers(SoldierGroupType::Mount, 1);
    // Until this call the losses are merely counted. It takes them from the army and logs an error
    // for Mount, a group this army does not have.
    crusade().RealReduceSoldiers();
    EXPECT_EQ(crusade().GetSoldierCount(SoldierGroupType::Near), 0) << "3 less 5 stops at 0";
    EXPECT_EQ(crusade().GetSoldierCount(SoldierGroupType::Remote), 4);
    EXPECT_EQ(crusade().GetSoldierLostCount(SoldierGroupType::Near), 5) << "the counts stay";
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到士兵组类型 Mount > 3", engine::LogType::Error));
    // Keyed by soldier id, not by group. It reports the counted 5 although just 3 soldiers were
    // there to lose, and Mount is left out because no entry matches it.
    const auto losses = ExpeditionHelper::GetSoldierLossCount();
    ASSERT_EQ(losses.size(), 1u) << "only the army's groups with losses";
    EXPECT_EQ(losses.begin()->first, "A1");
    EXPECT_EQ(losses.begin()->second, 5);

    // 0 + 2 gives 2, the negative amount for Remote leaves its 4 alone, and Machine has no entry
    // in this army, so adding to it must simply do nothing harmful.
    crusade().AddSoldiers(SoldierGroupType::Near, 2);
    crusade().AddSoldiers(SoldierGroupType::Remote, -3);
    crusade().AddSoldiers(SoldierGroupType::Machine, 1);
    EXPECT_EQ(crusade().GetSoldierCount(SoldierGroupType::Near), 2);
    EXPECT_EQ(crusade().GetSoldierCount(SoldierGroupType::Remote), 4);
    EXPECT_FALSE(crusade().isLostAllSoldiers());
    run().useSoldiers[0].soldierCount = run().useSoldiers[1].soldierCount = 0;
    EXPECT_TRUE(crusade().isLostAllSoldiers());
    EXPECT_FALSE(ExpeditionHelper::HaveSoldier());
}

TEST_F(CrusadeManager, KeptBuffsRaiseThePlacedSoldiersOfTheirGroup) {
    // The three buffs act on different stats: group 1 gains health, group 2 attack speed and group
    // 4 attack. Each list repeats one value, so the epoch in use cannot change the expected
    // numbers.
    crusade().ReadRewardConfig(
        "id,rewardType,weight,coe_noAd,coe_ad,coeIsDecimal,isBuff\n"
        "5,GetBuff_Soldier1,10,0.1 0.1 0.1,0.2 0.2 0.2,1,1\n"
        "6,GetBuff_Soldier2,10,0.1 0.1 0.1,0.3 0.3 0.3,1,1\n"
        "8,GetBuff_Soldier4,10,0.5 0.5 0.5,1 1 1,1,1\n");
    run().ecoph = 3;
    auto place = [](SoldierGroupType group) {
        engine::GameObject* go = engine::GameObject::Create("soldier");
        ::BaseSoldier* soldier = go->AddComponent<::BaseSoldier>();
        soldier->soldierProperty = go->AddComponent<SoldierProperty>();
        soldier->soldierGroupType = group;
        soldier->soldierCamp = BattleCamp::PC;
        soldier->SetSoldierHp(100);
        soldier->SetSoldierAtk(10);
        soldier->SetSoldierAtkSpdMod(1);
        // ResetHealth comes after the health is set, so a placed soldier starts with its current
        // health at the full 100.
        soldier->soldierProperty->ResetHealth();
        return soldier;
    };
    // Without buffs a soldier keeps its usual stats.
    for (SoldierGroupType group :
         {SoldierGroupType::Near, SoldierGroupType::Remote, SoldierGroupType::Machine}) {
        ::BaseSoldier* plain = place(group);
        // With nothing kept, the calculation must leave all three stats as they were. This gives
        // the baseline for the buffed soldiers below.
        crusade().CalculateSoldierGiftEx(plain);
        EXPECT_EQ(plain->soldierProperty->Health, BigNumber(100));
        EXPECT_EQ(plain->soldierProperty->Attack, BigNumber(10));
        EXPECT_FLOAT_EQ(plain->soldierProperty->AtkSpdModRate, 1);
    }
    run().GainReward("5", false, 0.1);
    run().GainReward("5", false, 0.1);
    run().GainReward("6", true, 0.3);
    run().GainReward("8", false, 0.5);
    ::BaseSoldier* near = place(SoldierGroupType::Near);
    // Lowers the current health first; otherwise the later check could not tell a refill to the
    // new maximum from a value that was never touched.
    near->soldierProperty->SetCurHealth(BigNumber(40));
    crusade().CalculateSoldierGiftEx(near);
    // Buffs of one kind are summed before they are applied: 100 × (1 + 0.1 + 0.1) = 120. Applying
    // them one after the other would give 121, well outside the tolerance.
    EXPECT_NEAR(near->soldierProperty->Health.ToDouble(), 120, 1e-3) << "two buffs of 0.1";
    EXPECT_EQ(near->soldierProperty->CurHealth(), near->soldierProperty->Health) << "at full health";
    EXPECT_EQ(near->soldierProperty->Attack, BigNumber(10));
    ::BaseSoldier* remote = place(SoldierGroupType::Remote);
    crusade().CalculateSoldierGiftEx(remote);
    EXPECT_FLOAT_EQ(remote->soldierProperty->AtkSpdModRate, 1.3f) << "the ad column, as kept";
    ::BaseSoldier* machine = place(SoldierGroupType::Machine);
    crusade().CalculateSoldierGiftEx(machine);
    // 10 × (1 + 0.5) = 15, and health stays at 100 although the group 1 buffs are in the same
    // list: each buff acts on its own group.
    EXPECT_NEAR(machine->soldierProperty->Attack.ToDouble(), 15, 1e-3);
    EXPECT_EQ(machine->soldierProperty->Health, BigNumber(100));
}

TEST_F(CrusadeManager, TheDailyResetClearsTheRunAndKeepsShopPointsAndFlags) {
    // The run is moved off its starting values before the reset, with another difficulty, level
    // and enemy, so that each restored default is a real change.
    Bind(3, ExpeditionDifficulty::Difficult);
    Win();
    run().shopItemState["1"] = true;
    run().expeditionCoin = 77;
    run().treasureState["5"] = 0;
    run().curGifts.push_back({"5", 0.1, false});
    run().noAdRewardCounter = 2;
    run().showRed = false;
    run().completedCommonDifficulty = run().firstPassEpoch7Common = true;
    crusade().ResetCrusade();
    EXPECT_FALSE(crusade().Binded());
    EXPECT_EQ(crusade().CrusadeLevelIndex(), 1);
    // Index, difficulty and level data are held by both the manager and the record. Each is
    // checked on both sides, since resetting one alone would bring the old run back after a
    // restart.
    EXPECT_EQ(run().crusadeLevelIndex, 1);
    EXPECT_EQ(crusade().CurDifficulty(), ExpeditionDifficulty::Common);
    EXPECT_EQ(run().curDifficulty, 1);
    EXPECT_EQ(crusade().CursadeLevelData(), nullptr);
    EXPECT_EQ(run().crusadeLevelData, nullptr);
    EXPECT_TRUE(run().usedEnemyConfigs.empty() && run().curGifts.empty() && run().treasureState.empty());
    EXPECT_EQ(run().noAdRewardCounter, 0);
    EXPECT_TRUE(run().showRed);
    // Shop purchases, points and pass flags belong to the player's longer progress and not to one
    // day's run, so they have to survive.
    EXPECT_EQ(run().shopItemState.at("1"), true);
    EXPECT_EQ(run().expeditionCoin, 77);
    EXPECT_TRUE(run().completedCommonDifficulty && run().firstPassEpoch7Common);
    // The epoch and army of the old run stay in the record. Code must therefore ask Binded() and
    // not take a filled army as proof of an active run.
    EXPECT_EQ(run().ecoph, 3);
    EXPECT_EQ(run().useSoldiers.size(), 2u);
    // The next day's run binds afresh.
    Bind(4);
    // This binding takes effect because the reset cleared the bound flag; without that, it would
    // be ignored like any second binding of the day.
    EXPECT_TRUE(crusade().Binded());
    EXPECT_EQ(run().ecoph, 4);
}

}  // namespace crusade_manager_test
