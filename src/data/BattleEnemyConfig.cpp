/*
 * Registers the enemy army asset type and loads armies by name from their folder.
 */
#include "data/BattleEnemyConfig.h"

#include "data/Vector3Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(BattleEnemyConfig);

std::shared_ptr<BattleEnemyConfig> BattleEnemyConfig::Load(std::string_view name) {
    auto config = engine::Resources::Load<BattleEnemyConfig>(std::string(Folder) + std::string(name));
    // Changes the loaded object itself, replacing whatever icon name the asset carried. A failed
    // load passes through as null.
    if (config && !config->isBoss && config->inSea) config->enemyIconName = "enemy2";
    return config;
}
