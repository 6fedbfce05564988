/*
 * Finds an enemy level offset by two linear searches, difficulty first and then epoch, followed by
 * an index into the stage list. A miss at any step ends in 0, which reads the same as a stored 0.
 */
#include "data/CrusadeLevelConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(CrusadeLevelConfig);

const CrusadeEcophLevel* CrusadeLevelDiffculty::FindCrusadeEcophLevel(int ecoph) const {
    for (const CrusadeEcophLevel& e : crusadeEnemyLevels)
        if (e.ecoph == ecoph) return &e;
    return nullptr;
}

const CrusadeLevelDiffculty* CrusadeLevelConfig::GetCrusadeLevelDiffculty(int diffculty) const {
    for (const CrusadeLevelDiffculty& d : crusadeLevelDiffculties)
        if (d.diffculty == diffculty) return &d;
    return nullptr;
}

int CrusadeLevelConfig::GetCrusadeEnemyLevelEx(int diffculty, int ecoph, int stageIndex) const {
    const CrusadeLevelDiffculty* d = GetCrusadeLevelDiffculty(diffculty);
    if (!d) return 0;
    const CrusadeEcophLevel* e = d->FindCrusadeEcophLevel(ecoph);
    // Stage 0 needs the lower bound: it would pass the size test and index at -1.
    if (!e || stageIndex < 1 || static_cast<size_t>(stageIndex) > e->enemyLevels.size()) return 0;
    return e->enemyLevels[static_cast<size_t>(stageIndex - 1)];
}
