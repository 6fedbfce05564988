#include "hub/DailyMissionData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(DailyMissionData)
