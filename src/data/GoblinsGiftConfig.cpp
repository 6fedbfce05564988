/*
 * Registers the gift table as an asset type with the engine.
 */
#include "data/GoblinsGiftConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(GoblinsGiftConfig);
