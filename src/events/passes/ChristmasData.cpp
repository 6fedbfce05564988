/*
 * Places the JSON save definitions of ChristmasData in one translation unit.
 */
#include "events/passes/ChristmasData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(ChristmasData)
