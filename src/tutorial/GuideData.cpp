#include "tutorial/GuideData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(GuideData)
