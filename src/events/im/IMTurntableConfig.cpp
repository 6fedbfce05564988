/*
 * Registers the turntable's sector table with the engine's asset system.
 */
#include "events/im/IMTurntableConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(IMTurntableConfig);
