/*
 * Registers the enemy group layout as an asset type.
 */
#include "data/EnemyGroupConfig_AssetItem.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(EnemyGroupConfig_AssetItem);
