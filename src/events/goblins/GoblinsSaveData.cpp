#include "events/goblins/GoblinsSaveData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(GoblinsSaveData)

void GoblinsSaveData::ResetDaily() {}
