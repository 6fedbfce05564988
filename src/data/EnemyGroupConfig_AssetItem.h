// An enemy group layout ("Config/EnemyGroup/" + name): the battle code reads only `isBoss`,
// for names that have no BattleEnemyConfig.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleSceneType.h"
#include "battle/SoldierType.h"
#include "engine/base/Reflect.h"

struct EachEnemyGroup {
    SoldierType id = SoldierType::Invalid;
    int count = 0;
    ENGINE_FIELDS(id, count)
};

struct EnemyGroupConfig_AssetItem {
    static constexpr const char* Folder = "Config/EnemyGroup/";

    std::string battleScene = "Ecoph1_2";
    BattleSceneType battleSceneType = BattleSceneType::PLAIN;
    int formationCount = 0;
    std::vector<EachEnemyGroup> formation_left, formation_mid, formation_right;
    std::string enemyGIF_fileName = "enemy1_idle";
    bool isBoss = false;

    ENGINE_FIELDS(battleScene, battleSceneType, formationCount, formation_left, formation_mid,
                  formation_right, enemyGIF_fileName, isBoss)
};
