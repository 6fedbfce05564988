// The enemies of each epoch, with their boss and sea flags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Reflect.h"

struct EnemyEcophData {
    std::string name;
    int Ecoph = 0;
    std::vector<std::string> EmemyList;
    std::vector<bool> EnemyIsBoss;  ///< parallel to EmemyList
    std::vector<bool> InSea;        ///< parallel to EmemyList
    ENGINE_FIELDS(name, Ecoph, EmemyList, EnemyIsBoss, InSea)
};

struct EnemyEcophCollection {
    static constexpr const char* AssetPath = "Config/EnemyEcophCollection";

    int MaxEnemyCount = 84;
    std::vector<EnemyEcophData> EnemyEcophMap;

    // The enemies of the first entry of that epoch, or none.
    const std::vector<std::string>* GetEnemyByEcoph(int ecoph) const;
    const EnemyEcophData* GetEnemyEcophData(int ecoph) const;
    // The flag at the enemy's position; false when the epoch or the name is missing (inSea also
    // logs a missing epoch).
    bool isBoss(int ecoph, std::string_view enemyName) const;
    bool inSea(int ecoph, std::string_view enemyName) const;

    ENGINE_FIELDS(MaxEnemyCount, EnemyEcophMap)
};
