// The crusade's enemy level offsets: per difficulty, per epoch, one offset per stage.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct CrusadeEcophLevel {
    std::string name;
    int ecoph = 0;
    std::vector<int> enemyLevels;  ///< offset by stage, stage 1 first
    ENGINE_FIELDS(name, ecoph, enemyLevels)
};

struct CrusadeLevelDiffculty {
    std::string name;
    int diffculty = 0;
    std::vector<CrusadeEcophLevel> crusadeEnemyLevels;

    // The first entry of that epoch, or none.
    const CrusadeEcophLevel* FindCrusadeEcophLevel(int ecoph) const;

    ENGINE_FIELDS(name, diffculty, crusadeEnemyLevels)
};

struct CrusadeLevelConfig {
    static constexpr const char* AssetPath = "Config/Expedition/CrusadeLevelConfig";

    std::vector<CrusadeLevelDiffculty> crusadeLevelDiffculties;

    // The offset for stage `stageIndex` (from 1); 0 when the difficulty, epoch or stage is missing.
    int GetCrusadeEnemyLevelEx(int diffculty, int ecoph, int stageIndex) const;
    // The first entry of that difficulty, or none.
    const CrusadeLevelDiffculty* GetCrusadeLevelDiffculty(int diffculty) const;

    ENGINE_FIELDS(crusadeLevelDiffculties)
};
