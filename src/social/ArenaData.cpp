#include "social/ArenaData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(ArenaData)

void ArenaData::ResetCache() {}
