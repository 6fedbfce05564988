// The military tests' runtime: a game root with a player record and a fresh military record, the
// military manager reset with a small hand-made soldier table, card effects seeded straight into
// the card manager's containers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/AdditionData.h"
#include "cards/CardManager.h"
#include "data/MilitaryLevelLimit.h"
#include "data/player/GameTest.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"

namespace militarytest {

// Epoch 7 holds each type's army pair, then its navy pair.
inline const char* kTable =
    "id,epoch,name,preSoldier,maxLevel,attack_base,attack_coe1,attack_coe2,hp_base,hp_coe1,hp_coe2,"
    "upgrade_base,upgrade_coe,repPopulation,type,populationLimit,belongType,isNavy,atkSpeed\n"
    "caption line\n"
    "A1,1,a1,0,50,10,1.1,2,100,1.1,5,10,2.5,1,1,12,Player,0,1\n"
    "A2,1,a2,0,50,10,1.1,2,100,1.1,5,101,0,1,2,12,Player,0,0.5\n"
    "B1,2,b1,A1,100,20,1.1,2,200,1.1,5,300,60,1,1,18,Player,0,1\n"
    "B2,2,b2,A2,100,20,1.1,2,200,1.1,5,300,60,1,2,18,Player,0,1\n"
    "B3,2,b3,0,100,20,1.1,2,200,1.1,5,300,60,2,3,15,Player,0,1\n"
    "B4,2,b4,0,100,20,1.1,2,200,1.1,5,300,60,4,4,12,Player,0,1\n"
    "Z1,2,boss,0,100,99,1.1,2,999,1.1,5,0,0,0,5,0,Enemy,0,1\n"
    "C11,3,c11,B1,150,30,1.1,2,300,1.1,5,900,180,1,1,24,Player,0,1\n"
    "F11,6,f11,C11,400,60,1.1,2,600,1.1,5,900,180,1,1,42,Player,0,1\n"
    "F21,6,f21,B2,400,60,1.1,2,600,1.1,5,900,180,1,2,42,Player,0,1\n"
    "F22,6,f22,B2,400,60,1.1,2,600,1.1,5,900,180,1,2,42,Player,0,1\n"
    "G11,7,g11,F11,500,70,1.1,2,700,1.1,5,900,180,1,1,48,Player,0,1\n"
    "G12,7,g12,F11,500,70,1.1,2,700,1.1,5,900,180,1,1,48,Player,0,1\n"
    "G51,7,g51,F11,500,70,1.1,2,700,1.1,5,900,180,1,1,48,Player,1,1\n"
    "G52,7,g52,F11,500,70,1.1,2,700,1.1,5,900,180,1,1,48,Player,1,1\n";

inline AdditionData Effect(std::vector<int> targets, std::vector<double> coe, std::string giantId = "g") {
    AdditionData e;
    e.fixedCoe = std::move(targets);
    e.coe = std::move(coe);
    e.giantId = std::move(giantId);
    return e;
}

class MilitaryTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ::MilitaryManager::ResetForTests();
        MakeRoot();
        root->MilitaryData = std::make_shared<::MilitaryData>();
    }
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        GameTest::TearDown();
    }
    // The hand-made table, its conditions, a level limit of 100 per type and the start-up's
    // type epochs and navy choices.
    void UseTable(const std::string& conditions = "") {
        military().ReadSoldierTable(kTable);
        // A record no level reaches stands in for none, so that the shipped table stays out.
        military().ReadSoldierUpgradeConditionTable("level\ncaption\n" + conditions +
                                                    "10000,1,1,1,1,1,1,1,1\n");
        military().MilitaryLevelLimit = std::make_shared<::MilitaryLevelLimit>();
        military().MilitaryLevelLimit->LimitList = {100, 100, 100, 100};
        military().InitSoldierTypeEpochDict();
        military().InitSelectNavyStateMap();
    }
    ::MilitaryManager& military() { return *::MilitaryManager::Instance(); }
    ::MilitaryData& data() { return *root->MilitaryData; }
    void Level(const std::string& id, int level) { data().soldierLevelDict[id] = level; }
    void Epoch(int type, int epoch) { data().soldierTypeEpochDict[std::to_string(type)] = epoch; }
    void Cards(int type, std::vector<AdditionData> entries) {
        CardManager::Instance()->addition[std::to_string(type)] = std::move(entries);
    }
};

}  // namespace militarytest
