#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "military/MilitaryManager.h"
#include "support/EngineFixture.h"

namespace military_manager_test {

constexpr const char* kHeader =
    "id,epoch,name,preSoldier,maxLevel,attack_base,attack_coe1,attack_coe2,hp_base,hp_coe1,hp_coe2,upgrade_"
    "base,"
    "upgrade_coe,repPopulation,type,populationLimit,belongType,isNavy,atkSpeed\n"
    "caption line\n";

class MilitaryManager : public testsupport::EngineTest {
protected:
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        EngineTest::TearDown();
    }
    ::MilitaryManager table;
};

TEST_F(MilitaryManager, TheSoldierTableReadsItsRowsByPosition) {
    engine::Debug::ClearCapture();
    table.ReadSoldierTable(std::string(kHeader) +
                           "A1,1,a,0,49,10,1.1,2,100,1.1,5,100,20,1,1,12,Player,1,1\r\n"
                           "B2,2,b,A2,99,10,1.1,2,100,1.1,5,100,20,1,2,12,Player,1 ,1\n"
                           "\n"
                           "E11,5,e,0,299,50,2,4,100,1.5,3,1,1,1,1,30,Enemy,true,1\n"
                           "C11,3,short\n"
                           "C12,3,c,0,x,1,1,1,1,1,1,1,1,1,1,1,Player,0,1\n"
                           "C21,3,c,0,1,1,1,1,1,1,1,1,1,1,1,1,Nobody,0,1\n"
                           "A1,1,again,0,49,10,1.1,2,100,1.1,5,100,20,1,1,12,Player,0,1\n");
    ASSERT_EQ(table.soldierConfigDict.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& [id, row] : table.soldierConfigDict) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"A1", "B2", "E11"})) << "row order";
    EXPECT_TRUE(table.GetSoldierCsvConfigById("A1")->isNavy) << "\"1\" with a carriage return dropped";
    EXPECT_FALSE(table.GetSoldierCsvConfigById("B2")->isNavy) << "\"1 \" is no navy";
    EXPECT_FALSE(table.GetSoldierCsvConfigById("E11")->isNavy);
    EXPECT_EQ(table.GetSoldierCsvConfigById("E11")->belongType, SoldierBelongType::Enemy);
    EXPECT_EQ(table.GetSoldierCsvConfigById("B2")->preSoldier, "A2");
    EXPECT_EQ(table.GetSoldierCsvConfigById("C11"), nullptr);
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 4u)
        << "short, a bad number, a bad side, a repeat";

    // Epoch 2's first level (50) gives exponent 0; 52 gives 2.
    EXPECT_FLOAT_EQ(table.GetSoldierHpByLevel("B2", 50), 100);
    EXPECT_FLOAT_EQ(table.GetSoldierHpByLevel("B2", 52), 1.21f * 100 + 2 * 5);
    // Epoch 5 starts at level 200; one below gives base / coe1 - coe2.
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("E11", 200), 50);
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("E11", 199), 50.0f / 2 - 4);
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("A1", 0), 10 / 1.1f - 2)
        << "level 0 of epoch 1: exponent -1";
    EXPECT_FLOAT_EQ(table.GetSoldierAttackByLevel("Nobody", 10), 0);

    EXPECT_EQ(table.GetIdList(1, 1), (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(table.GetIdList(1, 5).empty()) << "enemy rows are left out";
}

TEST_F(MilitaryManager, TheShippedTableFitsTheEpochs) {
    auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    configs->ReadEpochConfig();
    table.ReadSoldierConfig();
    EXPECT_EQ(table.soldierConfigDict.size(), 47u);
    for (int epoch = 1; epoch <= 7; ++epoch) {
        const int cap = configs->epochConfig.at(static_cast<size_t>(epoch - 1)).population;
        for (int type = 1; type <= 4; ++type)
            for (const std::string& id : table.GetIdList(type, epoch)) {
                const EachSoldierConfig_CSV* row = table.GetSoldierCsvConfigById(id);
                EXPECT_EQ(row->type, type) << id;
                EXPECT_LE(row->populationLimit, cap) << id;
                EXPECT_LE(row->repPopulation, row->populationLimit) << id;
                const int first = table.GetSoliderRealLevelById(id);
                EXPECT_FLOAT_EQ(table.GetSoldierHpByLevel(id, first), static_cast<float>(row->hp_base)) << id;
                EXPECT_GT(table.GetSoldierAttackByLevel(id, first), 0) << id;
            }
        EXPECT_FALSE(table.GetIdList(1, epoch).empty()) << "epoch " << epoch;
        const std::vector<int> firstLevels{1, 50, 100, 150, 200, 300, 400};
        EXPECT_EQ(table.GetSoliderRealLevelById(table.GetIdList(1, epoch).front()),
                  firstLevels.at(static_cast<size_t>(epoch - 1)));
    }
}

TEST_F(MilitaryManager, AHeroFollowsThePlayersEpochAndNeverFallsBelowOne) {
    auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    root->PlayerData->epoch = 2;
    auto hero = configs->GetHeroConfig(SoldierType::_VizoreRod);
    ASSERT_NE(hero, nullptr);
    const HeroPropData* prop = hero->GetProp(Ecoph::Ecoph2);
    ASSERT_NE(prop, nullptr);
    // Epoch 2 starts at level 50: levels below it give exponent 0.
    EXPECT_FLOAT_EQ(table.GetHeroHpByLevel(SoldierType::_VizoreRod, 10), std::max(prop->hp_v, 1.0f));
    EXPECT_FLOAT_EQ(table.GetHeroAtkByLevel(SoldierType::_VizoreRod, 50), std::max(prop->atk_v, 1.0f));
    EXPECT_GE(table.GetHeroAtkByLevel(SoldierType::_VizoreRod, 60),
              table.GetHeroAtkByLevel(SoldierType::_VizoreRod, 50));
    EXPECT_FLOAT_EQ(table.GetHeroHpByLevel(SoldierType::A1, 10), 1) << "no hero configuration";
}

}  // namespace military_manager_test
