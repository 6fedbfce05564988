/*
 * Checks how soldiers get onto the battlefield: from an arena army, from a campaign configuration,
 * by the player's placement or replacement, and from the remembered last formation. A test makes
 * templates for the ids it needs, calls the manager's spawn methods, and looks at the side's group
 * and at FormationManager. The sides differ: enemies take the stats they are given and cost no
 * population, while the player's soldiers take the profile's stats and use population up. A last
 * formation passes through the manager's saved record as JSON text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/GroupSerializeData.h"
#include "battle/LastFormationSave.h"
#include "battle/SoldierType.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "military/MilitaryData.h"

namespace battle_spawn_test {

// When a test begins, the base has loaded the grass plain in campaign mode with a player of epoch
// 1.
class BattleSpawn : public battletest::BattleSceneTest {
protected:
    // Entries have level 7 while the player's own A1 stands at level 1, so a test can tell which
    // of the two a soldier was given.
    static SoldierSerializeData Entry(const std::string& id, const std::string& pos, double atk = 50,
                                      double hp = 500, double atkSpd = 1) {
        SoldierSerializeData s;
        s.soliderID = id;
        s.soliderPos = pos;
        s.soliderAtk = atk;
        s.soliderHp = hp;
        s.soldierLevel = 7;
        s.soldierAtkSpd = atkSpd;
        return s;
    }
    // A soldier type that has no template on either side, whichever types have one by now.
    static std::string Untemplated() {
        // Looks at the files on disk, so a template that a test made in memory does not count as
        // one.
        const std::string root = engine::Runtime::Current().AssetsRoot() + "/Prefabs/Soldiers/";
        for (const auto& m : EnumMembers(SoldierType{})) {
            // These two enum values name no soldier.
            if (m.value == SoldierType::Invalid || m.value == SoldierType::MaxCount) continue;
            const std::string name(m.name);
            if (!std::filesystem::exists(root + "Player/" + name + ".json") &&
                !std::filesystem::exists(root + "Enemy/" + name + ".json"))
                return name;
        }
        // Reached when each type has a file. The test then fails with this message instead of a
        // puzzling one later on.
        ADD_FAILURE() << "every soldier type has a template";
        return "";
    }
    std::vector<std::string> Placed(BattleCamp camp) {
        std::vector<std::string> ids;
        // Keeps the group's order, which the tests compare with the order of the army.
        for (const auto& s : Group(camp)->soldiers) ids.push_back(EnumExtension::GetName(s->soldierType));
        return ids;
    }
    void SaveLastFormation(int epoch, const GroupSerializeData& army) {
        // A reference to the manager's own record, which its last-formation methods then work
        // from.
        LastFromationData& data = mgr->lastFromationData();
        data.saveEcoph = epoch;
        data.groupSerializeData = army.ToJson();
    }
};

// The two bad entries sit between good ones, so the test sees that spawning goes on after a
// failure and that the answer still reports it.
TEST_F(BattleSpawn, AnArenaArmyWithAnUnknownIdSpawnsTheRestAndAnswersFalse) {
    Template("A1");
    Template("A2");
    const std::string none = Untemplated();
    GroupSerializeData army;
    army.soldierDatas = {Entry("A1", "1,0,2", 50, 500, std::numeric_limits<double>::quiet_NaN()),
                         Entry("Nobody", "0,0,0"), Entry(none, "0,0,0"), Entry("A2", "-1,0,3", 40, 300, 1.5)};
    EXPECT_FALSE(mgr->GenerateSoldiersByGroupData(BattleCamp::AI, army));
    EXPECT_TRUE(
        engine::Debug::CaptureContains("找不到士兵对应的资源，士兵ID是 Nobody", engine::LogType::Error));
    EXPECT_TRUE(
        engine::Debug::CaptureContains("找不到士兵对应的资源，士兵ID是 " + none, engine::LogType::Error));

    SoldierGroup* enemies = Group(BattleCamp::AI);
    // The army's order survives and failed entries leave no gap: A2 was fourth in the list and is
    // second here.
    EXPECT_EQ(Placed(BattleCamp::AI), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(enemies->transform()->position(), (engine::Vector3{0, 0, 10})) << "the layout's arena position";
    EXPECT_TRUE(engine::Approximately(enemies->transform()->forward(), {0, 0, -1}));
    BaseSoldier* first = enemies->soldiers[0].get();
    // Army positions are local to the group, which itself stands at z 10; the forward checked next
    // is a world direction.
    EXPECT_TRUE(engine::Approximately(first->transform()->localPosition(), {1, 0, 2}));
    EXPECT_TRUE(engine::Approximately(first->transform()->forward(), {0, 0, -1}));
    EXPECT_EQ(first->soldierCamp, BattleCamp::AI);
    EXPECT_EQ(first->soldierLevel(), 7);
    EXPECT_EQ(first->soldierProperty->Attack, BigNumber(50)) << "the enemy keeps the army's stats";
    EXPECT_EQ(first->soldierProperty->CurHealth(), BigNumber(500));
    EXPECT_FLOAT_EQ(first->soldierProperty->AtkSpdModRate, 1) << "a rate that is no number reads as 1";
    EXPECT_FLOAT_EQ(enemies->soldiers[1]->soldierProperty->AtkSpdModRate, 1.5f);
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 0) << "enemies take no population";

    // The same army on the player's side takes the player's own stats and population.
    army.soldierDatas = {Entry("A1", "1,0,2"), Entry("A2", "-1,0,3")};
    EXPECT_TRUE(mgr->GenerateSoldiersByGroupData(BattleCamp::PC, army));
    BaseSoldier* mine = Group(BattleCamp::PC)->soldiers[0].get();
    // The entry says attack 50 and level 7, but the player's A1 gets the attack that the tables
    // give for level 1.
    EXPECT_EQ(mine->soldierProperty->BaseAttack,
              BigNumber(MilitaryManager::Instance()->GetSoldierAttackByLevel("A1", 1)));
    EXPECT_EQ(mine->soldierLevel(), 1);
    EXPECT_FLOAT_EQ(mine->soldierProperty->AtkSpdModRate, 1) << "the player's rate, so the unit attacks";
    EXPECT_TRUE(engine::Approximately(mine->transform()->forward(), {0, 0, 1}));
    // Two soldiers at a cost of 1 each; the enemies spawned before still count for nothing.
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 2);
}

TEST_F(BattleSpawn, EnemiesFromAnArmyConfigurationTakeTheLevelTimesTheRate) {
    Template("A1", SoldierAssetType::Enemy);
    // The rate of 3 multiplies the attack and health of level 5, and the level itself stays 5. The
    // second vector is the facing.
    BaseSoldier* s = mgr->GenerateSoldier_AI_ByBattleEnemy("A1", {2, 0, 1}, {1, 0, 0}, 5, BigNumber(3));
    ASSERT_NE(s, nullptr);
    MilitaryManager* military = MilitaryManager::Instance();
    EXPECT_EQ(s->soldierProperty->Attack,
              BigNumber(3) * BigNumber(military->GetSoldierAttackByLevel("A1", 5)));
    EXPECT_EQ(s->soldierProperty->CurHealth(),
              BigNumber(3) * BigNumber(military->GetSoldierHpByLevel("A1", 5)));
    EXPECT_EQ(s->soldierLevel(), 5);
    EXPECT_EQ(s->soldierCamp, BattleCamp::AI);
    EXPECT_TRUE(engine::Approximately(s->transform()->localPosition(), {2, 0, 1}));
    EXPECT_TRUE(engine::Approximately(s->transform()->forward(), {1, 0, 0}));
    const std::string none = Untemplated();
    EXPECT_EQ(mgr->GenerateSoldier_AI_ByBattleEnemy(none, {}, {0, 0, -1}, 1, BigNumber(1)), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到士兵对应的资源，士兵ID是 " + none));

    // An army name without a configuration is answered with false.
    mgr->CurEnemyGroup = "NoSuchArmy";
    EXPECT_FALSE(mgr->GenerateSoldierAll_AI_PVE());
    mgr->CurEnemyGroup = "Ecoph1_1";
    // A1 has had its enemy template since the top of the test; these are the further ones for the
    // campaign army.
    for (const char* id : {"A2", "B1", "B2", "B3", "B4"}) Template(id, SoldierAssetType::Enemy);
    // The soldier spawned above still stands in the group, so the growth is checked and not the
    // total.
    const size_t before = Group(BattleCamp::AI)->soldiers.size();
    EXPECT_TRUE(mgr->GenerateSoldierAll_AI_PVE());
    EXPECT_GT(Group(BattleCamp::AI)->soldiers.size(), before);
}

TEST_F(BattleSpawn, APlacedSoldierStandsOnTheGround) {
    Template("A1");
    // The point asked for lies at height 5; the soldier ends at y 0 and keeps x and z.
    BaseSoldier* s = mgr->GenerateSoldier_PC("A1", {3, 5, -8}, 4, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(engine::Approximately(s->transform()->position(), {3, 0, -8}));
    EXPECT_FLOAT_EQ(s->transform()->localPosition().y, 0);
    EXPECT_EQ(s->soldierLevel(), 4);
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 1);
    EXPECT_EQ(mgr->GenerateSoldier_PC(Untemplated(), {}, 1, true), nullptr) << "no template";
    // The last argument decides whether the soldier gets its stats. Without them it takes no
    // population either, so the count stays at 1 with two soldiers placed.
    BaseSoldier* bare = mgr->GenerateSoldier_PC("A1", {}, 4, false);
    EXPECT_EQ(bare->soldierLevel(), 0) << "no stats without setProperty";
    EXPECT_EQ(FormationManager::Instance()->CurPopulation, 1);
}

TEST_F(BattleSpawn, ReplacingMovesThePopulationByEachCost) {
    Template("A1");
    Template("B3");  // costs 2, of class 3
    FormationManager* fm = FormationManager::Instance();
    // The places left are set up before any soldier is placed, because placing takes from them. A1
    // starts with 12 and B3 with 15.
    fm->InitSoldierRemainPopulationDict(1, {"A1"}, false);
    fm->InitSoldierRemainPopulationDict(3, {"B3"}, false);
    std::vector<BaseSoldier*> placed;
    for (int i = 0; i < 3; ++i)
        placed.push_back(mgr->GenerateSoldier_PC("A1", {static_cast<float>(i), 0, -9}, 1, true));
    // Three A1 at 1 each put 3 in use and leave 12 - 3 = 9.
    EXPECT_EQ(fm->CurPopulation, 3);
    EXPECT_EQ(fm->GetRemainPopulation("A1"), 9);

    std::vector<BaseSoldier*> fresh = mgr->ReplaceSoldiers(placed, "A1", "B3", 1);
    ASSERT_EQ(fresh.size(), 3u);
    // The old soldiers give back 3 and the new ones take 3 * 2, so 3 - 3 + 6 = 6 are in use, and
    // A1 has its 12 places again.
    EXPECT_EQ(fm->CurPopulation, 6);
    EXPECT_EQ(fm->GetRemainPopulation("A1"), 12);
    EXPECT_EQ(fm->GetRemainPopulation("B3"), 15 - 6);
    EXPECT_EQ(Placed(BattleCamp::PC), (std::vector<std::string>{"B3", "B3", "B3"}));
    // A new soldier stands where the old one of the same index stood.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(engine::Approximately(fresh[i]->transform()->position(), {static_cast<float>(i), 0, -9}));
    // An empty selection is allowed and gives an empty list.
    EXPECT_TRUE(mgr->ReplaceSoldiers({}, "A1", "B3", 1).empty());

    // Clearing the side has to give the population back along with the soldiers, or the next
    // placement would start with too few places.
    mgr->CollectPCSoldierAsset();
    EXPECT_EQ(fm->CurPopulation, 0);
    EXPECT_TRUE(Group(BattleCamp::PC)->soldiers.empty());
    for (BaseSoldier* s : fresh) EXPECT_FALSE(s->gameObject()->activeSelf()) << "back in its pool";
}

TEST_F(BattleSpawn, ALastFormationIsBroughtToThePresent) {
    root->PlayerData->epoch = 3;
    auto military = MilitaryData::Current();
    // The formation below is saved in epoch 2 and the player is in epoch 3, so its B types have to
    // become C types. The record names types 1 and 2 but not 3, so B3 depends on the fallback to
    // the player's epoch.
    military->soldierTypeEpochDict = {{"1", 3}, {"2", 3}};
    for (const char* id : {"C11", "C21", "C31", "_VizoreRod"}) Template(id);
    GroupSerializeData army;
    army.soldierDatas = {Entry("B1", "0,0,1"), Entry("B1", "1,0,1"), Entry("B2", "2,0,1"),
                         Entry("B3", "3,0,1"), Entry("_VizoreRod", "0,0,-2")};
    SaveLastFormation(2, army);
    EXPECT_TRUE(mgr->CanUseLastFormation());

    GroupSerializeData synced = army;
    EXPECT_EQ(mgr->SyncLastGroupData(2, synced), (std::vector<std::string>{"C11", "C21", "C31"}))
        << "heroes and repeats are not offered; an epoch the record lacks is the player's";

    mgr->LoadLastFormationData();
    // Unlike the offered ids, the placement keeps repeats and heroes, in the army's order: both B1
    // become C11, B2 becomes C21, B3 becomes C31, and the hero keeps its id.
    EXPECT_EQ(Placed(BattleCamp::PC), (std::vector<std::string>{"C11", "C11", "C21", "C31", "_VizoreRod"}));
    // The hero came last in the army and so stands last in the group, at its saved position.
    BaseSoldier* hero = Group(BattleCamp::PC)->soldiers[4].get();
    EXPECT_TRUE(engine::Approximately(hero->transform()->localPosition(), {0, 0, -2}));
    EXPECT_TRUE(hero->isHero);

    // From epoch 5 a formation of epochs A to D is no longer offered.
    root->PlayerData->epoch = 5;
    EXPECT_FALSE(mgr->CanUseLastFormation());
}

TEST_F(BattleSpawn, ALastFormationIsOfferedOnlyWhereItCanStand) {
    Template("A1");
    EXPECT_FALSE(mgr->CanUseLastFormation()) << "nothing saved";
    // One soldier already stands, so a load with nothing saved can be seen to leave the side alone
    // instead of clearing it.
    mgr->GenerateSoldier_PC("A1", {0, 0, -9}, 1, true);
    mgr->LoadLastFormationData();
    EXPECT_EQ(Group(BattleCamp::PC)->soldiers.size(), 1u) << "nothing saved: the placement stays";
    GroupSerializeData army;
    army.inSea = true;
    army.soldierDatas = {Entry("A1", "0,0,0")};
    // The saved epoch equals the player's, so the refusal that follows comes from the sea flag.
    SaveLastFormation(1, army);
    mgr->inSea = false;
    EXPECT_FALSE(mgr->CanUseLastFormation()) << "a sea formation on land";
    mgr->inSea = true;
    // The record is the same as before; the manager's flag alone turns the answer.
    EXPECT_TRUE(mgr->CanUseLastFormation());
    // The sea flags still agree, so the empty list is the reason for this refusal.
    army.soldierDatas.clear();
    SaveLastFormation(1, army);
    EXPECT_FALSE(mgr->CanUseLastFormation()) << "an empty army";
}

TEST_F(BattleSpawn, AWinRemembersTheArmyOfTheBattlesStart) {
    Template("A1");
    mgr->GenerateSoldier_PC("A1", {0, 0, -9}, 1, true);
    // Filled by hand, as this test starts no battle; the update saves the army from here.
    mgr->lastPlayerBattleGroup = Group(BattleCamp::PC)->SerializeData(true);
    // Raised after the snapshot: the epoch saved below is the player's at the time of the update,
    // 2.
    root->PlayerData->epoch = 2;
    mgr->CurBattleMode = BattleMode::CRUSADE;
    mgr->UpdateLastFromationData();
    // -1 marks a record that no win has filled yet.
    EXPECT_EQ(mgr->lastFromationData().saveEcoph, -1) << "only campaign and arena wins";
    mgr->CurBattleMode = BattleMode::PVE;
    mgr->UpdateLastFromationData();
    // Read through the save manager and not through BattleManager, to check the record that is
    // kept for the player.
    auto record = SaveDataMgr::Instance()->LoadPlayerData<LastFormationSave>();
    EXPECT_EQ(record->formationData.saveEcoph, 2);
    EXPECT_EQ(record->formationData.poplation, 1);
    GroupSerializeData saved;
    // The army is stored as JSON text and has to parse back before its soldiers can be looked at.
    ASSERT_TRUE(GroupSerializeData::FromJson(record->formationData.groupSerializeData, saved));
    ASSERT_EQ(saved.soldierDatas.size(), 1u);
    EXPECT_EQ(saved.soldierDatas[0].soliderID, "A1");
}

}  // namespace battle_spawn_test
