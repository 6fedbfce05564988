/*
 * Places the JSON save definitions of FestivalData in one translation unit.
 */
#include "events/passes/FestivalData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(FestivalData)
