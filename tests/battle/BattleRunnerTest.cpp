/*
 * Plays whole battles through the runner's entry point and checks the outcome it reports: winner,
 * survivors, time and exit code, along with the scene and profile it leaves behind. The fixture
 * puts soldier templates in place and writes army files into a temporary directory. A test hands a
 * battle spec and an army to Run, as a file or as a list in the options, and reads the result
 * together with the singletons of the finished battle. Those singletons outlive a run, so they
 * have to be read before the next run or the holders' reset. The last test parses battle specs
 * without the fixture.
 */
#include "battle/BattleRunner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/FormationManager.h"
#include "battle/GroupSerializeData.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_Battle.h"
#include "battle/UI_WinPanel.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Screen.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace battle_runner_test {

// Shares its name with the global class under test. Inside this namespace the plain name means the
// fixture, so the tested class has to be written ::BattleRunner.
class BattleRunner : public uitest::ScreenTest {
protected:
    // The base SetUp comes first because engine objects are created right after it. The templates
    // have to exist before a run starts, since the runner loads a scene and fields soldiers by id.
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        BattleGameScene::RegisterScenes();
        tpl = testsupport::FighterUnitTemplate();
        ASSERT_NE(tpl, nullptr);
        // A1 is the enemy's soldier in some tests and the player's in the levels and lists tests,
        // so an id gets a template on either side.
        for (const char* id : {"C11", "A1", "A2"})
            for (SoldierAssetType side : {SoldierAssetType::Player, SoldierAssetType::Enemy})
                // Kept across the scene the runner loads.
                engine::Object::DontDestroyOnLoad(battletest::MakeTemplate(tpl, id, side)->gameObject());
    }
    // The battle's holders are emptied before the base ends the screen test, while the engine they
    // work with is still there.
    void TearDown() override {
        battletest::ResetBattleHolders();
        ScreenTest::TearDown();
    }
    // An army file of `count` soldiers of the id in a row, with the given stats.
    std::string Army(const std::string& name, const std::string& id, int count, double atk, double hp,
                     int epoch = 1, const std::string& extraId = "") {
        GroupSerializeData army;
        army.epoch = epoch;
        for (int i = 0; i < count; ++i) {
            SoldierSerializeData s;
            s.soliderID = id;
            // Soldiers stand 1.5 apart along x, starting at -0.75 * count: four of them stand at
            // -3, -1.5, 0 and 1.5.
            s.soliderPos = std::to_string(i * 1.5 - count * 0.75) + ",0,0";
            s.soliderAtk = atk;
            s.soliderHp = hp;
            s.soldierLevel = 1;
            s.soldierAtkSpd = 1;
            army.soldierDatas.push_back(s);
            if (!extraId.empty()) {
                // The first soldier is already copied into the list, so s can be reused for the
                // second id. It keeps the stats and x and moves to z 1.5; a count of 2 with an
                // extra id thus gives four soldiers.
                s.soliderID = extraId;
                s.soliderPos = std::to_string(i * 1.5 - count * 0.75) + ",0,1.5";
                army.soldierDatas.push_back(s);
            }
        }
        // A second army of the same name overwrites the first, so two armies of one battle need
        // different names, as "enemy" and "mine" have.
        const std::string path = dir.str() + "/" + name + ".json";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path) << army.ToJson();
        return path;
    }
    ::BattleRunner::Result Run(const std::string& battle, const std::string& armyFile, int seed = 1) {
        ::BattleRunner::Options options;
        options.battle = battle;
        options.armyFile = armyFile;
        options.seed = seed;
        // A ceiling on the battle's length, not its expected duration.
        options.seconds = 120;
        return ::BattleRunner::Run(*runtime, options);
    }

    testsupport::TempDir dir;
    engine::GameObject* tpl = nullptr;
};

// The player's file carries zero attack and health, yet its four soldiers win, because the
// player's side takes its stats from the profile. The enemy's file stats do count: 1 attack and 10
// health make a weak enemy, 1e6 of each an overwhelming one.
TEST_F(BattleRunner, AStrongSideWinsALoneSoldierLoses) {
    struct Case {
        int pcCount, aiCount;
        double aiAtk, aiHp;
        const char* winner;
    };
    for (const Case& c : {Case{4, 1, 1, 10, "PC"}, Case{1, 4, 1e6, 1e6, "AI"}}) {
        SCOPED_TRACE(c.winner);
        const auto result = Run("PVP:" + Army("enemy", "A1", c.aiCount, c.aiAtk, c.aiHp),
                                Army("mine", "C11", c.pcCount, 0, 0));
        EXPECT_EQ(result.mode, "PVP");
        EXPECT_EQ(result.winner, c.winner);
        // Zero for the lost battle too: the exit code tells that a battle was fought to a result,
        // not who won it.
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_GT(result.battleSeconds, 0);
        // Below the 120 s that Run allows, so the battle ended by a side's fall and not by running
        // out of time.
        EXPECT_LT(result.battleSeconds, 120);
        EXPECT_EQ(std::string(c.winner) == "PC" ? result.aiAlive : result.pcAlive, 0);
        EXPECT_GT(std::string(c.winner) == "PC" ? result.pcAlive : result.aiAlive, 0);
    }
}

// Fliers of a later epoch are fielded as the army file gives them: the file's epoch decides which
// kinds the formation holds places for.
TEST_F(BattleRunner, TheArmyFilesEpochFieldsItsFliers) {
    // SetUp makes no templates for these two ids. The player's side is enough, because the enemy
    // fields A1.
    for (const char* id : {"F31", "G31"})
        engine::Object::DontDestroyOnLoad(
            battletest::MakeTemplate(tpl, id, SoldierAssetType::Player)->gameObject());
    // A count of 2 with the extra id writes four soldiers, one F31 and one G31 at each of two
    // places along x, in a file of epoch 3.
    const auto result = Run("PVP:" + Army("enemy", "A1", 1, 1, 10), Army("mine", "F31", 2, 0, 0, 3, "G31"));
    EXPECT_EQ(result.winner, "PC");
    EXPECT_EQ(result.pcAlive, 4) << "two fliers and two of their sort";
    EXPECT_FALSE(engine::Debug::CaptureContains("不存在当前类型士兵"));
    // The profile has taken the epoch of the player's file; the enemy's file says 1.
    EXPECT_EQ(GameManager::Instance()->PlayerData->epoch, 3);
}

// The report is the battle's own outcome. On land a flier decides nothing: an arena army of fliers
// alone is beaten at the first death, even the player's last one; a friendly battle is lost when
// the player's last unit falls while an enemy still stands.
TEST_F(BattleRunner, AFlierAloneLosesTheArenaButWinsAFriendlyBattle) {
    BaseSoldier* flier = battletest::MakeTemplate(tpl, "F31", SoldierAssetType::Enemy);
    // Set on the template before the run, because the battle's fliers are made from it.
    flier->inAir = true;
    engine::Object::DontDestroyOnLoad(flier->gameObject());
    struct Case {
        const char* mode;
        const char* winner;
    };
    // Both cases field the same armies and end with the player's C11 dead and the flier standing,
    // so the mode alone accounts for the different winners.
    for (const Case& c : {Case{"PVP", "PC"}, Case{"FRIENDBATTLE", "AI"}}) {
        SCOPED_TRACE(c.mode);
        const auto result =
            Run(std::string(c.mode) + ":" + Army("enemy", "F31", 1, 1e6, 1e6), Army("mine", "C11", 1, 0, 0));
        EXPECT_EQ(result.winner, c.winner);
        EXPECT_EQ(result.pcAlive, 0);
        EXPECT_EQ(result.aiAlive, 1);
        EXPECT_EQ(result.exitCode, 0);
    }
}

TEST_F(BattleRunner, OneSeedGivesTheSameBattle) {
    const std::string enemy = Army("enemy", "A1", 3, 20, 200);
    const std::string mine = Army("mine", "C11", 3, 0, 0);
    // Comparing the JSON text covers the reported fields at once, frame count and kills included.
    // Both runs share one process, so the second would also differ if the first left behind state
    // that a battle depends on.
    const std::string first = ::BattleRunner::ToJson(Run("PVP:" + enemy, mine, 7));
    const std::string second = ::BattleRunner::ToJson(Run("PVP:" + enemy, mine, 7));
    EXPECT_EQ(first, second);
    const auto j = nlohmann::json::parse(first);
    // Two equal but incomplete reports would pass the comparison above, so the keys are checked by
    // name.
    for (const char* key : {"mode", "winner", "battleSeconds", "frames", "pcAlive", "aiAlive", "kills"})
        EXPECT_TRUE(j.contains(key)) << key;
}

// Exit code 2 stands for a battle spec that cannot be read. Code 1 stands for a readable one that
// yields no battle, because a side has no soldier or the enemy army's name is unknown.
TEST_F(BattleRunner, AnArmyOfUnknownIdsOrABadSpecEndsWithoutABattle) {
    const auto unknown = Run("PVP:" + Army("enemy", "A1", 1, 1, 10), Army("mine", "Nobody", 2, 0, 0));
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.winner, "none");
    EXPECT_TRUE(engine::Debug::CaptureContains("battle: a side has no soldier"));
    // No file mine.json was written by this test; the unknown mode is enough for code 2.
    EXPECT_EQ(Run("PVX:x", "mine.json").exitCode, 2);
    EXPECT_EQ(Run("PVE:NoSuchArmy", Army("mine", "C11", 1, 0, 0)).exitCode, 1);
}

// The run ends after the HUD's result step, 2 s of real time after the end; the battle's own time
// stops at the end.
TEST_F(BattleRunner, ACampaignRunEndsAfterTheResultStepShowedItsPanel) {
    struct Case {
        const char* battle;
        int count;
        const char* winner;
    };
    // Six soldiers beat the campaign army at its plain strength. The second spec asks for level 1
    // at a rate of 1000000, which multiplies the enemies' stats, and sends one soldier against
    // them.
    for (const Case& c : {Case{"PVE:Ecoph1_1", 6, "PC"}, Case{"PVE:Ecoph1_1:1:1000000", 1, "AI"}}) {
        SCOPED_TRACE(c.winner);
        // The engine clock need not stand at zero when a run begins, so the run's length is taken
        // as a difference.
        const double before = engine::Time::time();
        const auto result = Run(c.battle, Army("mine", "C11", c.count, 0, 0));
        const double total = engine::Time::time() - before;
        // Stops the test on a wrong winner, since the panel checks below are chosen by the
        // expected one.
        ASSERT_EQ(result.winner, c.winner);
        EXPECT_GE(total - result.battleSeconds, UI_Battle::kResultDelay) << "the wait is not battle time";
        UI_Battle* hud = BattleManager::Instance()->battleUI.get();
        ASSERT_NE(hud, nullptr);
        const bool win = std::string(c.winner) == "PC";
        // The whole list is compared, so a result shown twice fails just as a wrong one does.
        EXPECT_EQ(hud->resultsShown, (std::vector<std::pair<BattleMode, bool>>{{BattleMode::PVE, win}}));
        EXPECT_TRUE((win ? hud->winPanel : hud->losePanel)->activeSelf());
        if (win) {
            EXPECT_EQ(hud->WinPanel()->diamond_txt->text(), "+5") << "the win panel's Refresh ran";
        }
    }
}

// The player's soldiers stand at the record's levels, whatever the file's stats; a temporary
// profile takes each kind's level from its first entry in the file, a player's own keeps its own.
TEST_F(BattleRunner, ThePlayersLevelsAreTheRecordsWhichATemporaryProfileTakesFromTheFile) {
    GroupSerializeData army;
    for (int level : {7, 3}) {  // the second A1 entry's level is not the kind's
        SoldierSerializeData s;
        s.soliderID = "A1";
        s.soliderPos = std::to_string(level) + ",0,0";
        s.soldierLevel = level;
        s.soliderAtk = 1e6;  // never the player's
        s.soliderHp = 1e6;
        s.soldierAtkSpd = 1;
        army.soldierDatas.push_back(s);
    }
    // Both passes use the same army, so the flag alone makes the difference between level 7 and
    // level 1.
    for (bool fromArmy : {true, false}) {
        SCOPED_TRACE(fromArmy);
        ::BattleRunner::Options options;
        options.battle = "PVE:Ecoph1_1";
        options.army = army;
        options.levelsFromArmy = fromArmy;
        options.seed = 1;
        // The outcome does not matter here: the soldiers are read when they are placed, and the
        // run can stop soon after.
        options.seconds = 0.1;
        std::vector<int> levels;
        std::vector<double> attacks;
        // Reads the soldiers while they stand in their group; after the run some may have fallen.
        options.onPlaced = [&] {
            engine::Transform* side = BattleManager::Instance()->GameSceneRoot()->PCGroup.get();
            for (const auto& placed : side->GetChild(0)->GetComponent<SoldierGroup>()->soldiers) {
                levels.push_back(placed->soldierLevel());
                attacks.push_back(placed->soldierProperty->BaseAttack.ToDouble());
            }
        };
        ::BattleRunner::Run(*runtime, options);
        const int expected = fromArmy ? 7 : 1;  // 1: the new record's level
        EXPECT_EQ(levels, (std::vector<int>{expected, expected}));
        // The file's 1e6 would show up here. The attack has to be the one the military tables give
        // for the level, with a small tolerance for the conversion to double.
        for (double attack : attacks)
            EXPECT_NEAR(attack, MilitaryManager::Instance()->GetSoldierAttackByLevel("A1", expected), 1e-3);
        battletest::ResetBattleHolders();
        // Drops the level 7 that the first pass wrote into the profile; otherwise the second pass
        // would not find a new record's level 1.
        MilitaryData::Current()->soldierLevelDict.clear();
    }
}

TEST_F(BattleRunner, ListsStandInForTheArmyFilesBeyondTheirCap) {
    ::BattleRunner::Options options;
    // Both armies come from the options, so the word after the mode names no file.
    options.battle = "FRIENDBATTLE:lists";
    options.seed = 1;
    options.seconds = 0.5;
    for (auto* army : {&options.army, &options.enemyArmy}) {
        // Creates the optional army; one that is set in the options is used in place of a file.
        army->emplace();
        for (int i = 0; i < 100; ++i) {
            SoldierSerializeData s;
            s.soliderID = "A1";
            // Twenty to a row, with x from -10 to 9. The minus binds to i before the division,
            // which truncates toward zero, so i = 19 gives z 0, i = 20 gives -1 and i = 99 gives
            // -4.
            s.soliderPos = std::to_string(i % 20 - 10) + ",0," + std::to_string(-i / 20);
            s.soliderAtk = 1;
            s.soliderHp = 1000;
            s.soldierAtkSpd = 1;
            (*army)->soldierDatas.push_back(s);
        }
    }
    int placed = 0, frames = 0;
    options.onPlaced = [&] {
        // Stays 0 if the hook is not called, or if it is called before the scene has its root.
        placed = static_cast<int>(BattleManager::Instance()->GameSceneRoot() != nullptr);
    };
    options.onFrame = [&](double seconds) {
        EXPECT_GE(seconds, 0);
        ++frames;
    };
    const auto result = ::BattleRunner::Run(*runtime, options);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(result.pcAlive, 100);  // a file would have been cut at its reader's cap
    EXPECT_EQ(result.aiAlive, 100);
    // 0.5 s in 15 frames is a step of one thirtieth of a second, so a change of the runner's step
    // changes this number.
    EXPECT_EQ(frames, 15);
}

// Level and rate come as a pair: a bare army name gives level 1, "Ecoph1_1:5:2.5" gives level 5
// and rate 2.5, and a level alone is refused. So are a level that is no number, a rate of 0, an
// empty name and an extra part after an arena file. A world boss needs a fitting id: WorldBoss1
// passes, x and A1 do not.
TEST(BattleRunnerChoice, ReadsTheModesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        BattleMode mode;
        int level;
    };
    for (const Case& c :
         {Case{"PVE:Ecoph1_1", true, BattleMode::PVE, 1},
          Case{"PVE:Ecoph1_1:5:2.5", true, BattleMode::PVE, 5},
          Case{"PVP:army.json", true, BattleMode::PVP, 1},
          Case{"FRIENDBATTLE:army.json", true, BattleMode::FRIENDBATTLE, 1},
          Case{"PVE:Ecoph1_1:5", false, BattleMode::PVE, 0}, Case{"PVE:x:a:1", false, BattleMode::PVE, 0},
          Case{"PVE:x:1:0", false, BattleMode::PVE, 0}, Case{"PVP:", false, BattleMode::PVP, 0},
          Case{"PVP:a:b", false, BattleMode::PVP, 0}, Case{"WORLDBOSS:x", false, BattleMode::PVE, 0},
          Case{"WORLDBOSS:WorldBoss1", true, BattleMode::WORLDBOSS, 1},
          Case{"WORLDBOSS:A1", false, BattleMode::PVE, 0}, Case{"", false, BattleMode::PVE, 0}}) {
        SCOPED_TRACE(c.text);
        const auto choice = ::BattleRunner::ParseChoice(c.text);
        ASSERT_EQ(choice.has_value(), c.ok);
        // In a refused case the mode and level columns are not compared.
        if (!choice) continue;
        EXPECT_EQ(choice->mode, c.mode);
        EXPECT_EQ(choice->level, c.level);
    }
    EXPECT_EQ(::BattleRunner::ParseChoice("PVE:Ecoph1_1:5:2.5")->rate, BigNumber(2.5));
}

}  // namespace battle_runner_test
