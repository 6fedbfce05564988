// One enemy army of the campaign and the events ("Config/BattleEnemy/" + name): its epoch,
// terrain, icon, boss and sea flags, and every unit with its place and facing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleSceneType.h"
#include "battle/SoldierType.h"
#include "data/Vector3Json.h"  // its fields travel in the asset
#include "engine/base/Reflect.h"

// The ten epochs, 1 to 10.
enum class Ecoph {
    Ecoph1 = 1,
    Ecoph2,
    Ecoph3,
    Ecoph4,
    Ecoph5,
    Ecoph6,
    Ecoph7,
    Ecoph8,
    Ecoph9,
    Ecoph10,
    Max = 11
};

struct SoldierInfo {
    SoldierType soldierType = SoldierType::Invalid;
    engine::Vector3 soldierPosition;
    engine::Vector3 soldierToward;
    ENGINE_FIELDS(soldierType, soldierPosition, soldierToward)
};

struct BattleEnemyConfig {
    static constexpr const char* Folder = "Config/BattleEnemy/";

    Ecoph enemyEcoph = Ecoph::Ecoph1;
    BattleSceneType battleSceneType = BattleSceneType::PLAIN;
    std::string enemyIconName;
    bool isBoss = false;
    bool inSea = false;
    std::vector<SoldierInfo> soldiersInfo;

    // The army `name`, or none. A loaded army that is at sea and no boss shows the icon "enemy2".
    static std::shared_ptr<BattleEnemyConfig> Load(std::string_view name);

    ENGINE_FIELDS(enemyEcoph, battleSceneType, enemyIconName, isBoss, inSea, soldiersInfo)
};
